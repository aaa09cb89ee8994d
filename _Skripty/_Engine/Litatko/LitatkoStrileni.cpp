/*
 * Fires the gun, tracks its heat and aims the turret. Strilej reads the input and launches the
 * shots barrel by barrel, while StrileniPrehrivani, which it starts, runs beside it and turns the
 * same firing state into heat. When strileniCas passes prehrati.cas, Prehrati sets prehrato, and
 * Strilej begins no new volley until the penalty is over. DeloUhel stands apart from both loops
 * and turns the steering into angles for the base and barrels.
 */
#include "_Skripty/_Engine/Litatko/LitatkoStrileni.h"

#include <cmath>

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/input/keyboard.h"
#include "engine/util/random.h"

namespace hra {
namespace {

using Mode = Engine::Mode;

bool RunBezi() { return Engine::instance && Engine::instance->startHry; }
// A missing Engine counts as ended here, so both loops finish instead of running on without one.
bool RunSkoncil() { return !Engine::instance || Engine::instance->konecHry; }
bool Grafika() { return KvalitaSystem::instance && KvalitaSystem::instance->StupenGrafiky() > 0; }

bool Spoust(const XR_Ovladac* o) { return o && o->trigger.hodnota > 0.5f; }

void NastavStrileni(bool stav) {
    if (EngineStrileni::instance) EngineStrileni::instance->NastavStrileni(stav);
}

EngineKokpit::StrileniNastaveni* Kokpit() { return EngineKokpit::instance ? &EngineKokpit::instance->strileni : nullptr; }

void Zobraz(const eng::Ref<eng::GameObject>& go, bool stav) {
    if (go) go->SetActive(stav);
}

}  // namespace

// Joins the polled input with the touch button; shots, heat and shaking all ask this, so they
// agree on when the gun fires.
bool LitatkoStrileni::Strileni() const {
    return strileni || (EngineStrileni::instance && EngineStrileni::instance->strileniTouch);
}

bool LitatkoStrileni::VstupStrelby() const {
    VR_Kontroler* k = VR_Kontroler::instance;
    if (VR_System::MamVR() && VR_System::instance && VR_System::instance->MamKontroler() && k &&
        (Spoust(k->XROvladac.levy.get()) || Spoust(k->XROvladac.pravy.get())))
        return true;
    if (KonfigurujJoystickyNastaveni::instance && KonfigurujJoystickyNastaveni::instance->PouzivamGamepad() &&
        (VR_Kontroler::GamepadPrimaryIndex() || VR_Kontroler::GamepadSecondaryIndex() ||
         VR_Kontroler::GamepadPrimaryShoulder() || VR_Kontroler::GamepadSecondaryShoulder()))
        return true;
    // The keyboard works beside the headset and the pad, and may be absent.
    const eng::Keyboard* klavesnice = eng::Keyboard::current();
    return klavesnice && (klavesnice->held(eng::Key::LCtrl) || klavesnice->held(eng::Key::RCtrl));
}

eng::Routine LitatkoStrileni::Strilej() {
    co_await eng::WaitUntil([] { return RunBezi(); });
    StartRoutine(StrileniPrehrivani());
    while (true) {
        // Read once per pass, so a volley that has begun goes through all the barrels even if the
        // trigger is released or the gun overheats midway.
        strileni = VstupStrelby();
        if (Strileni() && !prehrato) {
            for (const eng::Ref<eng::Transform>& hlaven : strely.start) {
                // The wait comes before the shot, so the first one is delayed too: two barrels at
                // 0.1 s make a volley of 0.2 s.
                co_await eng::WaitSeconds(strely.kadence);
                if (hlaven) Vystrel(*hlaven);
            }
        }
        co_await eng::NextFrame{};
        if (RunSkoncil()) co_return;
    }
}

void LitatkoStrileni::Vystrel(eng::Transform& hlaven) {
    EngineStrileni* s = EngineStrileni::instance;
    // The shot gets a fixed rotation, whatever way the barrel points.
    if (s && s->strela.strelaPM) s->strela.strelaPM->InstantiatePoll(hlaven.position(), eng::Quaternion(1, 0, 0, 0));
    if (s && s->strela.playerStrelaHlavenPM && Grafika() && Engine::mode == Mode::Defender) {
        // A random roll about the barrel's own axis varies the muzzle effect from shot to shot.
        eng::Quaternion otoceni = hlaven.rotation() * eng::Euler({0, 0, eng::Random::Range(-360.f, 360.f)});
        s->strela.playerStrelaHlavenPM->InstantiatePoll(hlaven.position(), otoceni, &hlaven);
    }
    if (strely.audioSource) strely.audioSource->Play();
}

eng::Routine LitatkoStrileni::StrileniPrehrivani() {
    // Emptied first, so a new start does not keep smoke from an earlier one in the list.
    dym.clear();
    EngineStrileni* s = EngineStrileni::instance;
    for (const eng::Ref<eng::Transform>& hlaven : strely.start) {
        if (!s || !s->strela.dymPrehrati || !hlaven) continue;
        eng::GameObject* kour = eng::Instantiate(*s->strela.dymPrehrati, hlaven.get());
        kour->transform().SetLocalPosition({0, 0, 0});
        if (auto* ps = kour->GetComponent<eng::ParticleSystem>()) dym.emplace_back(ps);
    }
    while (true) {
        float dt = eng::Time::deltaTime();
        bool strili = Strileni();
        Trepani(strili, dt);
        if (strili) {
            Zahrivani(dt);
            // Awaiting the penalty holds this loop, so heat, shaking and gauges stand still until
            // it is served.
            if (strileniCas > prehrati.cas) co_await Prehrati();
        } else {
            strilelJsem = false;
            // Cooling is twice as fast as heating: one second of fire is gone after half a second
            // of rest. Zobrazeni then keeps the value from falling below 0.
            strileniCas -= 2 * dt;
        }
        Zobrazeni();
        if (RunSkoncil()) co_return;
        co_await eng::NextFrame{};
    }
}

// The first frame of a stretch of fire kicks the heat up a little.
void LitatkoStrileni::Zahrivani(float dt) {
    if (!strilelJsem) {
        strilelJsem = true;
        // With a limit of 4 this adds 0.2 on top of the frame's own time, so each new press costs
        // extra heat.
        strileniCas += prehrati.cas * 0.05f;
    }
    strileniCas += dt;
}

eng::Routine LitatkoStrileni::Prehrati() {
    // Cleared at once, so the gun comes out of the penalty cold.
    strileniCas = 0;
    for (const eng::Ref<eng::ParticleSystem>& ps : dym)
        if (ps) ps->Play();
    if (EngineZvuky::instance) EngineZvuky::instance->ProvedOneShot(EngineZvuky::instance->prehrati);
    NastavStrileni(false);
    prehrato = true;
    // Not awaited, so the panel blinks while the penalty runs.
    StartRoutine(BlikaniPrehrati());
    co_await eng::WaitSeconds(prehrati.trest);
    NastavStrileni(true);
    prehrato = false;
    for (const eng::Ref<eng::ParticleSystem>& ps : dym)
        if (ps) ps->Stop();
}

// Firing shakes the model a little; at rest it settles back.
void LitatkoStrileni::Trepani(bool strili, float dt) {
    Litatko* l = Engine::soucasneLitatko.get();
    eng::Transform* t = l ? l->trepani.trepani.get() : nullptr;
    if (!t) return;
    eng::Vector3 p = t->localPosition();
    if (strili) {
        float h = l->trepani.hodnota;
        // Small random steps add up from frame to frame, and the clamp keeps the model within 0.01
        // of its local zero.
        p.x = eng::Clamp(p.x + eng::Random::Range(-h, h), -0.01f, 0.01f);
        p.y = eng::Clamp(p.y + eng::Random::Range(-h, h), -0.01f, 0.01f);
    } else {
        // At rest a 0.02 s frame removes 2 percent of the offset, so the model settles gradually
        // rather than snapping back.
        p.x += (0 - p.x) * eng::Clamp01(dt);
        p.y += (0 - p.y) * eng::Clamp01(dt);
    }
    t->SetLocalPosition(p);
}

// The shots' colour and the glow's tint show the heat, and so do the cockpit's gauges.
void LitatkoStrileni::Zobrazeni() {
    float a = strileniCas / prehrati.cas;
    if (EngineStrileni* s = EngineStrileni::instance) {
        if (s->strela.strelaMaterial) s->strela.strelaMaterial->SetColor({0.7f * a, 0, 0, 1});
        // Below half heat the tint stays an even 0.5 grey and then moves to red: a heat share of
        // 0.8 gives 0.8, 0.2, 0.2.
        float b = eng::Clamp(a, 0.5f, 1.f);
        if (s->strela.strelaCancourMaterial) s->strela.strelaCancourMaterial->SetColor("_TintColor", {b, 1 - b, 1 - b, 0.5f});
    }
    strileniCas = eng::Clamp(strileniCas, 0.f, 10.f);
    EngineKokpit::StrileniNastaveni* k = Kokpit();
    if (!k) return;
    // Whole percent, rounded down: 1.5 of a limit of 4 shows 37.
    float cil = std::floor(strileniCas / prehrati.cas * 100);
    if (k->strileniLevy) k->strileniLevy->cislo = cil;
    if (k->strileniPravy) k->strileniPravy->cislo = cil;
}

eng::Routine LitatkoStrileni::BlikaniPrehrati() {
    if (EngineKokpit::StrileniNastaveni* k = Kokpit()) Zobraz(k->prehrato, true);
    float pocet = 0;
    while (true) {
        if (EngineKokpit::StrileniNastaveni* k = Kokpit(); k && k->panel) k->panel->SetActive(!k->panel->activeSelf());
        co_await eng::WaitSeconds(0.2);
        // Counts the blink waits and not the extra frames between them.
        pocet += 0.2f;
        if (pocet >= prehrati.trest) break;
        co_await eng::NextFrame{};
    }
    if (EngineKokpit::StrileniNastaveni* k = Kokpit()) {
        // An odd number of toggles would leave the panel hidden, so it is switched on whatever the
        // count.
        Zobraz(k->panel, true);
        Zobraz(k->prehrato, false);
    }
}

void LitatkoStrileni::DeloUhel() {
    const float dt = eng::Time::deltaTime();
    const eng::Vector2 volant = OvladaniJoystick::instance ? OvladaniJoystick::instance->vysledekJoysticku : eng::Vector2(0);
    if (VR_System::MamVR()) {
        const Litatko* l = Engine::soucasneLitatko.get();
        const float krok = (l ? l->rychlost.nabehAnimace : 2.f) * dt;
        // In VR the aim follows the stick's position and returns to the centre when it is
        // released.
        animaceStrana = eng::MoveTowards(animaceStrana, volant.x, krok);
        animaceVyska = eng::MoveTowards(animaceVyska, volant.y, krok);
    } else {
        const float f = Engine::mode == Mode::Cannoneer ? 0.8f : Engine::mode == Mode::Defender ? 0.6f : 1.f;
        const float citlivost = Engine::instance ? Engine::instance->citlivost : 1.f;
        // Outside VR the stick sets a turning rate and the aim stays where it was left. In
        // Cannoneer a full stick at sensitivity 1 moves it by 2.4 a second, so the centre to the
        // edge takes about 0.4 s.
        animaceStrana = eng::Clamp(animaceStrana + volant.x * dt * citlivost * 3 * f, -1.f, 1.f);
        animaceVyska = eng::Clamp(animaceVyska + volant.y * dt * citlivost * 3 * f, -1.f, 1.f);
    }
    // The aim runs from -1 to 1, so the base turns up to 40 degrees each way in Defender and 30
    // elsewhere.
    const float s = Engine::mode == Mode::Defender ? 40.f : 30.f;
    for (const eng::Ref<eng::Transform>& z : delo.zakladna)
        if (z) z->SetLocalEulerAngles({0, 0, s * animaceStrana});
    const bool trese = RunBezi() && Strileni();
    for (std::size_t i = 0; i < delo.kanon.size(); ++i) {
        eng::Transform* t = delo.kanon[i].transform.get();
        if (!t) continue;
        // Each barrel has its own limits on top: an aim of 0.5 in Defender asks for 20 degrees,
        // but limits of -5 and 15 stop it at 15.
        t->SetLocalEulerAngles({eng::Clamp(s * animaceVyska, delo.kanon[i].omezeni.x, delo.kanon[i].omezeni.y), 0, 0});
        if (!trese) continue;
        eng::Vector3 p = t->localPosition();
        // The barrel's index shifts the phase, so neighbouring barrels bounce out of step, by at
        // most 0.03.
        p.y = std::sin(10.f * float(i) + 30.f * float(eng::Time::time())) * 0.03f;
        t->SetLocalPosition(p);
    }
}

}  // namespace hra
