/*
 * Runs the turbo and the slow motion as routines that take turns. InitSchopnosti starts one loop,
 * VlastnostiAktivni, which waits for the run, polls the input and awaits Cyklus through the effect
 * and its recharge. The turbo changes only turboNasobic, which the machine's speed is multiplied
 * by, while the slow motion changes the global time scale, the music's pitch and the physics step.
 * A pausing panel can cut the slow motion short through the hook set in NastavPauzu.
 */
#include "_Skripty/_Engine/Litatko/LitatkoSchopnosti.h"

#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/EngineSchopnosti.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"

namespace hra {
namespace {

using Stisk = VR_Kontroler::TypStisknuti;

bool RunBezi() { return Engine::instance && Engine::instance->startHry; }
bool RunSkoncil() { return Engine::instance && Engine::instance->konecHry; }

// Takes a pointer to the member, so the sound is looked up only after the instance is known to
// exist. Nothing plays once the run has ended.
void Zvuk(EngineZvuky::ZvukNastaveni EngineZvuky::*zvuk) {
    if (EngineZvuky::instance && !RunSkoncil()) EngineZvuky::instance->ProvedOneShot(EngineZvuky::instance->*zvuk);
}

void Zobraz(const eng::Ref<eng::GameObject>& go, bool stav) {
    if (go) go->SetActive(stav);
}

EngineKokpit::VlastnostiNastaveni* Kokpit() { return EngineKokpit::instance ? &EngineKokpit::instance->vlastnosti : nullptr; }

void ProgressViditelny(bool stav) {
    if (auto* k = Kokpit(); k && k->progress) k->progress->gameObject().SetActive(stav);
}

bool Grip(const XR_Ovladac* o) { return o && o->grip.hodnota > 0.5f; }

}  // namespace

void LitatkoSchopnosti::Start() {
    // Kept before any slow motion changes it; later steps are scaled from this value and restored
    // to it.
    puvodniFixedDeltaTime = eng::Time::fixedDeltaTime();
    StartRoutine(NastavPauzu());
}

// Only the machine that flies ends the slow motion when a panel pauses.
eng::Routine LitatkoSchopnosti::NastavPauzu() {
    co_await eng::WaitUntil([] { return RunBezi(); });
    Litatko* l = Engine::soucasneLitatko.get();
    if (!l || l->komponenty.schopnosti.get() != this) co_return;
    // Engine::instance needs no check here, since the wait above ends only when it exists.
    if (PanelManager* p = Engine::instance->UI.panelManager.get()) p->metodaPauzaAktivace = [this] { UkonciZpomaleniPauza(); };
}

void LitatkoSchopnosti::InitSchopnosti() {
    // Sent before the early return, so a machine with neither ability still reports both as off.
    if (EngineSchopnosti::instance) EngineSchopnosti::instance->NastavSchopnosti(turbo.aktivni, zpomaleni.aktivni);
    if (!turbo.aktivni && !zpomaleni.aktivni) return;
    StopRoutine(smycka_);
    smycka_ = StartRoutine(VlastnostiAktivni());
}

// True only when VR_Kontroler exists as well, which is why callers use its instance without a
// check.
bool LitatkoSchopnosti::Ovladace() {
    bool zarizeni = (VR_System::instance && VR_System::instance->MamKontroler()) ||
                    (KonfigurujJoystickyNastaveni::instance && KonfigurujJoystickyNastaveni::instance->PouzivamGamepad());
    return zarizeni && VR_Kontroler::instance;
}

bool LitatkoSchopnosti::ChciZpomaleni(eng::Vector2 swipe) const {
    if (EngineSchopnosti::instance && EngineSchopnosti::instance->zpomaleniTouch) return true;
    if (!Ovladace()) return false;
    const VR_Kontroler::XROvladacNastaveni& ruce = VR_Kontroler::instance->XROvladac;
    // A swipe above 0.5 asks for slow motion and one below -0.5 for the turbo; exactly 0.5 does
    // neither.
    return swipe.y > swipeAktivace || VR_Kontroler::GamepadX(Stisk::Dolu) || Grip(ruce.levy.get()) || Grip(ruce.pravy.get());
}

bool LitatkoSchopnosti::ChciTurbo(eng::Vector2 swipe) const {
    if (EngineSchopnosti::instance && EngineSchopnosti::instance->turboTouch) return true;
    if (!Ovladace()) return false;
    return VR_Kontroler::instance->StisknutiHlavniTlacitkoDolu() || swipe.y < -swipeAktivace ||
           VR_Kontroler::GamepadA(Stisk::Dolu);
}

eng::Routine LitatkoSchopnosti::VlastnostiAktivni() {
    co_await eng::WaitUntil([] { return RunBezi(); });
    while (true) {
        // The swipe eases on every read, so one read a frame serves both tests.
        eng::Vector2 swipe = Ovladace() ? VR_Kontroler::instance->VratSwipe() : eng::Vector2(0);
        if (zpomaleni.aktivni && ChciZpomaleni(swipe)) co_await Cyklus(true);
        if (turbo.aktivni && ChciTurbo(swipe)) {
            co_await Cyklus(false);
            co_await eng::NextFrame{};
        }
        co_await eng::NextFrame{};
    }
}

// One ability's run, then its recharge; both abilities are hidden until it is over.
eng::Routine LitatkoSchopnosti::Cyklus(bool jeZpomaleni) {
    pripraveno_ = false;
    Zvuk(jeZpomaleni ? &EngineZvuky::zpomaleni : &EngineZvuky::turbo);
    ProgressViditelny(true);
    if (EngineSchopnosti::instance) EngineSchopnosti::instance->NastavSchopnosti(false, false);
    if (jeZpomaleni) {
        // Started under its own handle so that UkonciZpomaleniPauza can stop it from outside.
        zpomaleni_ = StartRoutine(ZpomaleniProvadeni());
        co_await zpomaleni_;
    } else {
        co_await TurboProvadeni();
    }
    StopRoutine(nejdou_);
    // Answers presses with the refusal sound during the recharge only, not while the effect itself
    // runs.
    nejdou_ = StartRoutine(VlastnostiNejdou());
    // ProgressKokpit holds its finished mark for two more seconds, so a recharge of 15 keeps the
    // abilities locked for about 17.
    co_await ProgressKokpit(jeZpomaleni ? zpomaleni.nabijeni : turbo.nabijeni, 0, 1);
    StopRoutine(nejdou_);
    ProgressViditelny(false);
    if (EngineSchopnosti::instance) EngineSchopnosti::instance->NastavSchopnosti(turbo.aktivni, zpomaleni.aktivni);
    pripraveno_ = true;
}

eng::Routine LitatkoSchopnosti::TurboProvadeni() {
    // Not awaited, so the bar empties beside the turbo, over 0.9 seconds with the default times.
    StartRoutine(ProgressKokpit(TurboSoucet(), 1, 0));
    while (true) {
        // With 0.25 s to climb, a 0.02 s frame adds 0.08. The thirteenth frame reaches 2.04, and
        // that small excess is held for the whole plateau.
        turboNasobic += eng::Time::deltaTime() / turbo.zrychleni;
        if (turboNasobic >= 2) break;
        co_await eng::NextFrame{};
    }
    co_await eng::WaitSeconds(turbo.trvani);
    while (true) {
        turboNasobic -= eng::Time::deltaTime() / turbo.zpomaleni;
        if (turboNasobic <= 1) break;
        co_await eng::NextFrame{};
    }
    // The descent can end slightly below 1, and the factor is read outside the turbo too, so it is
    // set back exactly.
    turboNasobic = 1;
}

void LitatkoSchopnosti::NastavCas(float meritko, float puvodniKrok) {
    eng::Time::SetTimeScale(meritko);
    if (HudbaManager::instance && HudbaManager::instance->audioSource) HudbaManager::instance->audioSource->SetPitch(meritko);
    // The physics step shrinks with time, which keeps the number of steps per real second: at 0.3
    // a step of 0.02 becomes 0.006.
    eng::Time::SetFixedDeltaTime(meritko * puvodniKrok);
}

eng::Routine LitatkoSchopnosti::ZpomaleniProvadeni() {
    // Paused: counts as used, the recharge runs.
    if (eng::Time::timeScale() == 0) {
        co_await eng::NextFrame{};
        co_return;
    }
    StartRoutine(ProgressKokpit(zpomaleni.zpomaleni + zpomaleni.trvani + zpomaleni.zrychleni, 1, 0));
    while (true) {
        float s = eng::Time::timeScale();
        // Each frame closes part of the remaining gap: from 1, a 0.02 s frame with 0.25 s easing
        // gives 0.944. The frame time is itself scaled, so the easing slows down as time does.
        NastavCas(s + (kCilZpomaleni - s) * eng::Clamp01(eng::Time::deltaTime() / zpomaleni.zpomaleni), puvodniFixedDeltaTime);
        // The easing only creeps towards its goal, so it stops within 0.01 and the exact value is
        // set afterwards.
        if (eng::Time::timeScale() <= 0.31f) break;
        co_await eng::NextFrame{};
    }
    eng::Time::SetTimeScale(kCilZpomaleni);
    // The wait runs in game time, so one second at 0.3 lasts about 3.3 real seconds.
    co_await eng::WaitSeconds(zpomaleni.trvani);
    while (true) {
        float s = eng::Time::timeScale();
        NastavCas(s + (1 - s) * eng::Clamp01(eng::Time::deltaTime() / zpomaleni.zrychleni), puvodniFixedDeltaTime);
        if (eng::Time::timeScale() >= 0.99f) break;
        co_await eng::NextFrame{};
    }
    // The pitch and the physics step keep the last step's values.
    eng::Time::SetTimeScale(1);
}

// Has no end of its own; Cyklus stops it when the recharge is over.
eng::Routine LitatkoSchopnosti::VlastnostiNejdou() {
    while (true) {
        VR_Kontroler* k = VR_Kontroler::instance;
        bool stisk = k && (k->StisknutiHlavniTlacitkoDolu() || VR_Kontroler::GamepadA(Stisk::Dolu) ||
                           VR_Kontroler::GamepadX(Stisk::Dolu));
        if (stisk) Zvuk(&EngineZvuky::turboNejde);
        co_await eng::NextFrame{};
    }
}

eng::Routine LitatkoSchopnosti::ProgressKokpit(float delka, float a, float b) {
    if (auto* k = Kokpit()) Zobraz(k->progressDokoncen, false);
    float t = 0;
    // A length of zero skips the loop and so never divides by it. The cockpit is looked up again
    // each frame because it may be gone after a wait.
    while (t < delka) {
        if (auto* k = Kokpit(); k && k->progress) k->progress->SetFillAmount(a + eng::Clamp01(t / delka) * (b - a));
        t += eng::Time::deltaTime();
        co_await eng::NextFrame{};
    }
    if (auto* k = Kokpit()) Zobraz(k->progressDokoncen, true);
    co_await eng::WaitSeconds(2);
    if (auto* k = Kokpit()) Zobraz(k->progressDokoncen, false);
}

void LitatkoSchopnosti::UkonciZpomaleniPauza() {
    // The routine must stop first, or its next step would overwrite the values restored below.
    StopRoutine(zpomaleni_);
    if (HudbaManager::instance && HudbaManager::instance->audioSource) HudbaManager::instance->audioSource->SetPitch(1);
    eng::Time::SetTimeScale(1);
    eng::Time::SetFixedDeltaTime(puvodniFixedDeltaTime);
}

}  // namespace hra
