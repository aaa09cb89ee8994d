/*
 * Start looks up the stored mark and either switches the object off or calls Zobraz, which may
 * pause time, switches the companions and starts the hiding routines. Those meet in Schovej, which
 * leaves the work to Skryj. If the object is switched off from outside, OnDisable gives the time
 * scale back and Update finishes the hiding once the object is active again. zobrazuje_, pauzuje_
 * and preruseno_ carry the state between these paths.
 */
#include "_Skripty/GUI/Zobrazeni/GUIZobrazJednou.h"

#include "_Skripty/GUI/Zobrazeni/ZobrazenoJednou.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/touch.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// Without a control-scheme holder the devices are read directly.
bool StiskBezSchematu() {
    // A null device is absent and is passed over.
    const eng::Keyboard* k = eng::Keyboard::current();
    if (k && k->anyDown()) return true;
    if (const eng::Gamepad* pad = eng::Gamepad::current()) {
        using B = eng::GamepadButton;
        for (B b : {B::South, B::East, B::West, B::North, B::DpadUp, B::DpadDown, B::DpadLeft, B::DpadRight,
                    B::LeftShoulder, B::RightShoulder})
            if (pad->down(b)) return true;
    }
    const eng::Touchscreen* t = eng::Touchscreen::current();
    return t && !t->activeTouches().empty();
}

}  // namespace

// The key rests on the object's name, so two hints of the same name share one mark unless the
// scene name or postfix tells them apart. Object "Sipka" in scene "Menu" with postfix "_2" gives
// "guiZobrazJednou_SipkaMenu_2" when jmenoSceny is set.
std::string GUIZobrazJednou::Klic() const {
    std::string klic = kKlic + gameObject().name();
    if (jmenoSceny) klic += eng::SceneManager::GetActiveScene().name;
    return klic + postfix;
}

void GUIZobrazJednou::NastavByloZobrazeno() { eng::Prefs::SetInt(Klic(), 1); }

void GUIZobrazJednou::Start() {
    debug.zobraz = false;
    objekt_ = &gameObject();
    if (eng::Prefs::GetInt(Klic()) != 0 || VseUzZobrazeno()) {
        objekt_->SetActive(false);
        return;
    }
    Zobraz();
}

void GUIZobrazJednou::Zobraz() {
    zobrazuje_ = true;
    zobrazene_.push_back(objekt_->name());
    // The mark is written on showing, so a hint cut short by quitting still counts as seen. With
    // the switch off, NastavByloZobrazeno has to be called for the hint not to return.
    if (automatickyNastavByloZobrazeno) NastavByloZobrazeno();
    if (zapauzuj) {
        // Read before time is stopped, or hiding would restore zero.
        meritkoPredPauzou_ = eng::Time::timeScale();
        pauzuje_ = true;
        eng::Time::SetTimeScale(0);
    }
    // Tagged sets are filled before Pomocne runs and kept for the hiding. The search finds active
    // objects only, so companions switched off here could not be found again later.
    for (PomocneObjekty& sada : pomocneObjekty) {
        if (sada.hledejPodleTagu) {
            sada.objekty.clear();
            for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(sada.hledanyTag))
                sada.objekty.emplace_back(go);
        }
    }
    Pomocne(true);
    if (automatickySchovej) StartRoutine(CasoveSchovani());
    if (schovejInterakci) StartRoutine(SchovaniInterakci());
}

void GUIZobrazJednou::Pomocne(bool zobrazeni) {
    using Z = PomocneObjekty::Zobrazeni;
    for (const PomocneObjekty& sada : pomocneObjekty) {
        const bool aktivni = (zobrazeni ? sada.priZobrazeni : sada.priSchovani) == Z::Zobraz;
        for (const auto& o : sada.objekty)
            if (o) o->SetActive(aktivni);
    }
}

eng::Routine GUIZobrazJednou::CasoveSchovani() {
    // Real seconds, because a hint that pauses the game would otherwise never time out.
    co_await eng::WaitRealSeconds(casSchovani);
    StartRoutine(Schovej());
}

eng::Routine GUIZobrazJednou::SchovaniInterakci() {
    // Presses during the minimum time are not remembered; waiting for one starts afterwards.
    co_await eng::WaitRealSeconds(minimalniCas);
    co_await eng::WaitUntil([this] { return Stisk(); });
    StartRoutine(Schovej());
}

bool GUIZobrazJednou::Stisk() const {
    const KonfigurujJoystickyNastaveni* schema = KonfigurujJoystickyNastaveni::instance;
    const bool stisk = schema ? schema->TestStiskuTlacitka() || schema->TestDotyku() : StiskBezSchematu();
    const eng::Mouse* mys = eng::Mouse::current();
    // The left mouse button counts with a control scheme too.
    if (stisk || (mys && mys->down(eng::MouseButton::Left))) return true;
    return VR_System::MamVR() && VR_Kamera::instance && VR_Kamera::instance->StisknutiVRTlacitkaDolu();
}

eng::Routine GUIZobrazJednou::Schovej() {
    // Both routes may ask in the same frame; the first one hides.
    if (schovava_) co_return;
    schovava_ = true;
    // The rest of this frame still runs with the hint up and the game paused.
    co_await eng::EndOfFrame{};
    Skryj();
}

void GUIZobrazJednou::Skryj() {
    VratMeritkoCasu();
    Pomocne(false);
    eng::Logf("Schovavam: {}", objekt_->name());
    // Cleared before the object goes off: OnDisable copies this flag into preruseno_, and a hint
    // left marked as shown would be hidden a second time at its next activation.
    zobrazuje_ = false;
    objekt_->SetActive(false);
}

void GUIZobrazJednou::VratMeritkoCasu() {
    // Skryj and the OnDisable it causes both come here. Only the first call restores the scale, so
    // a value set in between is not overwritten.
    if (!pauzuje_) return;
    pauzuje_ = false;
    eng::Time::SetTimeScale(meritkoPredPauzou_);
}

// Switched off from outside while shown (its panel left): the game runs on at once, and the hint,
// whose routines ended, goes as soon as it is back.
void GUIZobrazJednou::OnDisable() {
    VratMeritkoCasu();
    preruseno_ = zobrazuje_;
}

void GUIZobrazJednou::Update() {
    // Runs only on an active object, so this is the first frame after the return. Time already
    // runs again; what remains is to switch the companions and the hint itself.
    if (!preruseno_) return;
    preruseno_ = false;
    Skryj();
}

}  // namespace hra
