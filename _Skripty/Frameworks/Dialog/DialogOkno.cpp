/*
 * Runs one pop-up window from opening to destruction. Zobraz fills in the text, adapts it for VR
 * and either opens at once or waits in Fronta until the shared muzuDalsiDialog is free. Opening
 * starts a scale animation and AutoSchovani, which watches input and the display time and ends in
 * SchovejOkno. A queued window holds the shared flag until OnDestroy gives it back, so the next
 * one appears only after this one is gone; windows shown at once neither wait for the flag nor
 * take it.
 */
#include "_Skripty/Frameworks/Dialog/DialogOkno.h"

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Scena/NactiScenuInit.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch.h"
#include "engine/ui/event_system.h"

namespace hra {
namespace {

// Scale change per second, so a full opening or closing takes about 1/8 = 0.125 s.
constexpr float kRychlostAnimace = 8;
constexpr double kPrvniSekunda = 1;
// Must outlast the closing animation, or the window would vanish partway through it.
constexpr double kZniceniPoSchovani = 2;
constexpr float kVRFont = 0.7f;
constexpr float kVROknoKReticle = 0.2f;

// The control scheme's press tests, read the way the scheme holder defines them: a face
// button, d-pad or shoulder held, or a stick or trigger past half way.
bool StiskGamepadu() {
    const eng::Gamepad* pad = eng::Gamepad::current();
    if (!pad) return false;
    using B = eng::GamepadButton;
    for (B b : {B::South, B::East, B::West, B::North, B::DpadUp, B::DpadDown, B::DpadLeft, B::DpadRight,
                B::LeftShoulder, B::RightShoulder})
        if (pad->held(b)) return true;
    // The stick's length is tested, not its axes, so a diagonal of 0.4 and 0.4 counts: its length
    // is about 0.57.
    return eng::Magnitude(eng::Vector3(pad->leftStick(), 0)) > 0.5f ||
           eng::Magnitude(eng::Vector3(pad->rightStick(), 0)) > 0.5f || pad->leftTrigger() > 0.5f ||
           pad->rightTrigger() > 0.5f;
}

bool StiskTlacitka() {
    const eng::Keyboard* klavesnice = eng::Keyboard::current();
    if (klavesnice && klavesnice->anyDown()) return true;
    return StiskGamepadu();
}

bool Dotyk() {
    const eng::Touchscreen* obrazovka = eng::Touchscreen::current();
    return obrazovka && !obrazovka->activeTouches().empty();
}

}  // namespace

void DialogOkno::Awake() {
    if (!rectTransform) rectTransform = eng::RectOf(*this);
}

void DialogOkno::OnDestroy() {
    // Only the window that took the queue may free it; one destroyed while waiting, or shown at
    // once, would otherwise let a second queued window in.
    if (!drzimFrontu_) return;
    drzimFrontu_ = false;
    muzuDalsiDialog = true;
}

void DialogOkno::Zobraz(const std::string& text, bool okamzite) {
    if (okDialog && KonfigurujJoystickyNastaveni::MamTlacitkoveOvladani()) VyberOK();
    if (dialogText) dialogText->SetText(text);
    if (VR_System::MamVR()) UpravProVR();
    if (okamzite) ZacniZobrazeni();
    else fronta_.handle = StartRoutine(Fronta());
}

// A gamepad confirms at once; the previous selection comes back when the window closes.
void DialogOkno::VyberOK() {
    eng::EventSystem* udalosti = eng::EventSystem::current();
    if (!udalosti || !dialogOKButton) return;
    // Remembered before the selection moves to the OK button, since VratVyber has no other source
    // for it.
    guiVybranePredtim_ = udalosti->currentSelectedGameObject();
    udalosti->SetSelectedGameObject(dialogOKButton);
}

void DialogOkno::VratVyber() {
    if (eng::EventSystem* udalosti = eng::EventSystem::current()) udalosti->SetSelectedGameObject(guiVybranePredtim_);
}

void DialogOkno::UpravProVR() {
    const std::string scena = eng::SceneManager::GetActiveScene().name;
    bool prvniScena = scena == (NactiScenuInit::instance ? NactiScenuInit::instance->scena.init : "Init");
    bool vyberVR = scena == (VR_System::instance ? VR_System::instance->nastaveni.scena : "InitVR");
    if (dialogText && !prvniScena && !vyberVR) dialogText->SetFontSize(int(float(dialogText->fontSize()) * kVRFont));
    if (!rectTransform) return;
    const VR_Kamera* rig = VR_Kamera::instance;
    if (rig && rig->reticle.aktivni && rig->reticle.canvas) {
        // Between the reticle and the player, facing the player.
        const eng::Vector3 hrac = rig->transform().position();
        // The factor counts from the reticle: with the player 10 units away the window stands 2
        // from the reticle and 8 from the player.
        rectTransform->SetPosition(eng::Lerp(rig->reticle.canvas->position(), hrac, kVROknoKReticle));
        rectTransform->LookAt(hrac, eng::kUp);
        // LookAt turns the forward axis to the player; the half turn points it away, so that the
        // text is not seen mirrored.
        rectTransform->Rotate({0, 180, 0}, eng::Space::Self);
        return;
    }
    eng::Vector3 p = rectTransform->anchoredPosition3D();
    rectTransform->SetAnchoredPosition3D({p.x, p.y, p.z - 1});
}

void DialogOkno::ZacniZobrazeni() {
    SpustAnimaci(kRychlostAnimace);
    autoSchovani_.handle = StartRoutine(AutoSchovani());
}

eng::Routine DialogOkno::Fronta() {
    cekamVeFronte_ = true;
    // The window is already active, so zero scale is what hides it while it waits.
    NastavMeritko(0);
    co_await eng::WaitUntil([] { return muzuDalsiDialog; });
    cekamVeFronte_ = false;
    // Taken right after waking, with no co_await between, so two waiting windows cannot both find
    // the queue free.
    muzuDalsiDialog = false;
    drzimFrontu_ = true;
    ZacniZobrazeni();
}

void DialogOkno::SpustAnimaci(float rychlost) {
    // Two animations at once would both write the scale, so closing replaces an opening still
    // under way.
    StopRoutine(animace_.handle);
    animace_.handle = StartRoutine(Animace(rychlost));
}

eng::Routine DialogOkno::Animace(float rychlost) {
    float meritko = rychlost > 0 ? 0.f : 1.f;
    NastavMeritko(meritko);
    while (true) {
        co_await eng::NextFrame{};
        // Unscaled time keeps windows moving while the game is paused. At 60 frames a second each
        // step is about 0.133, so the eighth passes 1 and ends the loop, with the scale clamped to
        // 1.
        meritko += rychlost * eng::Time::unscaledDeltaTime();
        NastavMeritko(eng::Clamp01(meritko));
        if (meritko > 1 || meritko < 0) co_return;
    }
}

void DialogOkno::NastavMeritko(float meritko) {
    eng::Transform& t = rectTransform ? *rectTransform : transform();
    t.SetLocalScale(eng::Vector3(meritko));
}

eng::Routine DialogOkno::AutoSchovani() {
    // Input is ignored for the first second, so the press that opened the window cannot also close
    // it. The display time is counted only afterwards: a 2 s message stays for about 3 s.
    co_await eng::WaitRealSeconds(kPrvniSekunda);
    while (true) {
        pocitadlo_ += eng::Time::unscaledDeltaTime();
        Zavreni zavreni = ZavreniVstupem();
        // Input wins over the timeout in the same frame; running out of time still runs the
        // callback.
        if (zavreni == Zavreni::Zadne && autoSchovej && pocitadlo_ > delkaTrvaniZobrazeni) zavreni = Zavreni::SMetodou;
        if (zavreni != Zavreni::Zadne) {
            SchovejOkno(false, zavreni == Zavreni::SMetodou);
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

// Escape and B dismiss without the callback and come first, so a general press that runs the
// callback is any other press.
DialogOkno::Zavreni DialogOkno::ZavreniVstupem() const {
    const eng::Keyboard* klavesnice = eng::Keyboard::current();
    if (klavesnice && klavesnice->down(eng::Key::Escape)) return Zavreni::BezMetody;
    const eng::Gamepad* pad = eng::Gamepad::current();
    if (schovejInterakci && pad && pad->down(eng::GamepadButton::East)) return Zavreni::BezMetody;
    if (!schovejInterakci || !KonfigurujJoystickyNastaveni::instance) return Zavreni::Zadne;
    // A touch anywhere closes a plain message, but not an OK window, where the finger may be on
    // its way to the button.
    if (StiskTlacitka() || (!okDialog && Dotyk())) return Zavreni::SMetodou;
    return Zavreni::Zadne;
}

void DialogOkno::SchovejOkno(bool okamzite, bool provedMetodu) {
    // A second gentle close is ignored, while an immediate one still gets through to destroy a
    // window that is already closing.
    if (zaviram_ && !okamzite) return;
    if (!zaviram_) {
        // Set before the callback, so a callback that closes windows again cannot run itself a
        // second time.
        zaviram_ = true;
        if (okDialog && guiVybranePredtim_ && KonfigurujJoystickyNastaveni::MamTlacitkoveOvladani()) VratVyber();
        if (provedMetodu && metodaOkDialog) metodaOkDialog();
    }
    StopRoutine(autoSchovani_.handle);
    // Stopped here so that a waiting window can no longer wake up and take the queue while it is
    // being removed.
    StopRoutine(fronta_.handle);
    // A window still waiting in the queue was never seen: it goes at once.
    if (okamzite || cekamVeFronte_) {
        eng::Destroy(&gameObject());
        return;
    }
    if (!gameObject().activeInHierarchy()) return;
    SpustAnimaci(-kRychlostAnimace);
    StartRoutine(ZnicPo(kZniceniPoSchovani));
}

eng::Routine DialogOkno::ZnicPo(double sekundy) {
    co_await eng::WaitRealSeconds(sekundy);
    eng::Destroy(&gameObject());
}

}  // namespace hra
