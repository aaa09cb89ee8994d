// Run start: Play, the new run and its delayed start.
#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/Frameworks/Hudba/HudbaSpoustec.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/GUI/Animace/GUIAnimaceZobrazeni.h"
#include "_Skripty/GUI/Komponenty/GUISliderNastaveni_V3.h"
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"
#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Reklama/ReklamaManager.h"
#include "_Skripty/_Engine/Engine/EngineAdaptery.h"
#include "_Skripty/Scena/NactiScenu.h"
#include "_Skripty/VR/MergeCube/MergeCubeManager.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineAchievementy.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "_Skripty/_Engine/Engine/EngineGarage.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Engine/Hangar.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "_Skripty/_Engine/Litatko/LitatkoKoupeni.h"
#include "engine/store/prefs.h"

namespace hra {
namespace {

const std::string kHrajMise = "PLAY MISSIONS TO UNLOCK";

// What a game mode brings to the run start: the collection and multiplier handed to hudbaSpoustec,
// and the flag handed to the prostredi.menSvetlo callback.
struct HudbaModu {
    const char* kolekce;
    float nasobic;
    bool menSvetlo;
};

// The switch has no default, so a mode value outside the listed ones falls through to the last
// return and gets the Explorer settings. Madness is the one mode that passes false for menSvetlo.
HudbaModu HudbaPodleModu(Engine::Mode mode) {
    using M = Engine::Mode;
    switch (mode) {
        case M::Explorer: return {"Explorer", 0.8f, true};
        case M::Madness: return {"Madness", 0.6f, false};
        case M::Destroyer:
        case M::Attacker:
        case M::Cannoneer: return {"Attacker", 0.6f, true};
        case M::Horizon: return {"Horizon", 0.6f, true};
        case M::Defender: return {"Defender", 0.6f, true};
        case M::KOTH:
        case M::MOS: return {"KOTH", 0.6f, true};
    }
    return {"Explorer", 0.8f, true};
}

}  // namespace

// The garage also calls this from PlayAgainCekej, so it must cope with a repeated or early call.
// After the two gates, a finished run restarts the scene and an unstarted one launches NovaHra.
void Engine::Play() {
    bool eventovyMod = mode == Mode::KOTH || mode == Mode::MOS;
    // A KOTH or MOS machine can be parked in the garage trigger just by stepping along the row, so
    // without a running event the press only shows the dialog, before any setting is read.
    if (eventovyMod && !EngineEvent::HrajuEvent()) {
        EngineEvent* e = EngineEvent::instance;
        if (e && e->dialogNemohuPustit) e->dialogNemohuPustit->Proved();
        return;
    }
    // Must come before NovaHra starts, because PripravSoucasneLitatko multiplies by citlivost. A
    // press refused by muzuStart still refreshes the settings.
    NactiNastaveniHrace();
    // OdlozenyStart clears muzuStart. Between the end of NovaHra and startHry turning true the
    // novaHra_ check alone would let a second run start; this line stops it.
    if (!muzuStart) return;
    if (!startHry) {
        if (konecHry) {
            if (komponenty.restartSceny) komponenty.restartSceny->Proved();
        } else if (!novaHra_.Running()) {
            // A second press while the run waits for its machine must not start another.
            novaHra_ = StartRoutine(NovaHra());
        }
    }
    if (VR_Kontroler::instance) VR_Kontroler::instance->ProvedResetSwipe();
    VR_System::UlozZobrazeniInitVR();
    KvalitaSystem::BezpecnaKvalitaProsla();
}

// Missing controls are tolerated: no invert toggle gives 1, no slider leaves citlivost as it was,
// and an unsaved "Obtiznost" reads as 0.
void Engine::NactiNastaveniHrace() {
    GUIToggleNastaveni* invert = UI.guiToggleInvertY.get();
    invertControl = invert && invert->VratToggleNastaveni() ? -1.f : 1.f;
    if (UI.citlivostSlider) citlivost = UI.citlivostSlider->VratHodnotu();
    adaptery::PlayStisknuto();
    obtiznost = eng::Prefs::GetFloat("Obtiznost", 0);
    OvladaniGyro* gyro = OvladaniJoystick::instance ? OvladaniJoystick::instance->gyroscope.ovladaniGyro.get() : nullptr;
    if (gyro) gyro->NastavGyroOffset();
}

// Missions switch the garage trigger off first and wait for soucasneLitatko to be set after
// SpustMisi. Otherwise the trigger has to stay on until the parked machine has entered it, since
// that is what sets soucasneLitatko.
eng::Routine Engine::NovaHra() {
    if (EngineMise::hrajuMise) {
        // VypniGarazTrigger does nothing without a garage instance, so the garage must exist
        // before it is called.
        co_await eng::WaitUntil([] { return EngineGarage::instance != nullptr; });
        VypniGarazTrigger();
        co_await eng::WaitUntil([] { return LevelManager::instance && LevelManager::instance->init; });
        if (EngineMise::instance) EngineMise::instance->SpustMisi();
        co_await eng::WaitUntil([] { return bool(soucasneLitatko); });
    } else {
        co_await eng::WaitUntil([] { return bool(soucasneLitatko); });
        if (EngineArkady::instance) EngineArkady::instance->SpustArkady();
        // Leaving here keeps the trigger on, the row whole and muzuStart untouched, so the player
        // can go on choosing machines.
        if (!LitatkoZiskano()) co_return;
        VypniGarazTrigger();
    }
    // No wait separates these four steps, so they are done before the delayed start, at least 1 s
    // away, reaches SpustLet. OdstranOstatniLitatka must precede UkazIngame, which clears the
    // playAgainArcade flag it reads.
    SpustMod();
    PripravSoucasneLitatko();
    OdstranOstatniLitatka();
    UkazIngame();
}

// A locked machine starts no run: the headsets point to the missions, elsewhere a rewarded
// advert unlocks it.
bool Engine::LitatkoZiskano() {
    LitatkoKoupeni* koupeni = soucasneLitatko->GetComponent<LitatkoKoupeni>();
    // A machine without a LitatkoKoupeni component counts as owned.
    if (!koupeni || koupeni->ziskano) return true;
    if (VR_System::MamStandaloneVR()) {
        DialogManager::Zobraz(GUILokalizaceText::Preloz(lokalizace.playMissions.get(), kHrajMise));
        return false;
    }
    // The key is stored before the advert is requested. The result is false even if the advert
    // later unlocks the machine, so this NovaHra ends here.
    klicZiskavanehoLitatka = koupeni->klicLitatka;
    if (ReklamaRewardManager::instance) ReklamaRewardManager::instance->ZobrazRewardReklamu();
    return false;
}

// With the trigger off, no other machine passing through it can replace soucasneLitatko and the
// mode during the run.
void Engine::VypniGarazTrigger() {
    EngineGarage* g = EngineGarage::instance;
    if (g && g->collider) g->collider->SetEnabled(false);
}

void Engine::SpustMod() {
    HudbaModu hudba = HudbaPodleModu(mode);
    if (komponenty.hudbaSpoustec) komponenty.hudbaSpoustec->Proved(hudba.kolekce, hudba.nasobic);
    StartRoutine(OdlozenyStart());
    if (prostredi.menSvetlo) prostredi.menSvetlo(hudba.menSvetlo);
    // The turrets aim by tilt, which follows the controller at once.
    if ((mode == Mode::Cannoneer || mode == Mode::Defender) && VR_Ovladani::instance)
        VR_Ovladani::instance->kontroler.naklonVertikalni.lerpRychlost = 1600;
    // The threshold sits just under 1 to tolerate a stored float that is not exact: 0.995 counts
    // as full difficulty, 0.98 does not.
    bool plnaHra = obtiznost >= 0.99f && !VlastniProstredi() && !EngineMise::hrajuMise;
    if (mode == Mode::Explorer && plnaHra && komponenty.engineAchievementy)
        komponenty.engineAchievementy->NoMoveKontrola();
}

void Engine::PripravSoucasneLitatko() {
    Litatko* l = soucasneLitatko.get();
    l->gameObject().SetTag("Player");
    l->SetAktivni(true);
    eng::Vector3 p = l->transform().position();
    l->transform().SetPosition({0, p.y, p.z});
    // Scales the machine's own value in place, so a second call on the same machine would
    // compound: 2 with citlivost 1.5 becomes 3, then 4.5.
    l->rychlost.nabehAnimace *= citlivost;
    // rychlost.let itself stays unscaled, and SpustLet relies on that. The base speed is read back
    // from RychlostLetu, so the scaled speed has to be set first.
    l->SetRychlostLetu(l->rychlost.let * nasobicVelikost);
    l->SetRychlostLetuZakladni(l->RychlostLetu());
    rychlostZataceni = l->rychlost.zataceni * nasobicVelikost;
}

void Engine::OdstranOstatniLitatka() {
    bool hned = playAgainArcade || EngineMise::hrajuMise;
    for (const eng::Ref<Litatko>& ref : litatka) {
        Litatko* l = ref.get();
        if (!l || l == soucasneLitatko.get()) continue;
        // Destruction can be 2 s away, so colliders, including those on inactive children, and the
        // "Player" tag go at once; otherwise a discarded machine could still be hit or taken for
        // the player's.
        for (eng::Collider* c : l->gameObject().GetComponentsInChildren<eng::Collider>(true)) c->SetEnabled(false);
        l->gameObject().SetTag("Untagged");
        l->SetAktivni(false);
        l->transform().SetParent(nullptr, true);
        if (hned) SchovejOffsetPopisku();
        // A replay or a mission removes the row immediately; otherwise it stays 2 s while the
        // garage's "Odjezd" animation is triggered.
        eng::Destroy(&l->gameObject(), hned ? 0.f : 2.f);
    }
}

void Engine::UkazIngame() {
    // Cleared before OdlozenyStart tests it after its wait, so a true value found there means the
    // run ended in the meantime.
    konecHry = false;
    if (eng::Animator* kraje = UI.animatorTmaveKraje.get()) {
        if (VR_System::MamVR()) kraje->gameObject().SetActive(false);
        else kraje->SetTrigger("ZmizeniKraju");
    }
    ZobrazPanel("Ingame");
    if (UI.animatorGaraz) UI.animatorGaraz->SetTrigger("Odjezd");
    adaptery::RunStartuje();
    // Left set, it would make the garage start a run by itself the next time a machine enters the
    // trigger.
    playAgainArcade = false;
    if (ReklamaRewardManager::instance) ReklamaRewardManager::instance->ingameReward = true;
}

// Real time, so a panel that holds the time scale at 0 does not hold the start.
eng::Routine Engine::OdlozenyStart() {
    EngineGarage* g = EngineGarage::instance;
    if (g && g->popisky.zobrazeniOUT) g->popisky.zobrazeniOUT->Proved();
    // Blocks further Play presses and also the garage's ZmenaLitatka, so the row cannot step
    // during the countdown.
    muzuStart = false;
    Hangar* hangar = Hangar::instance;
    if (hangar && VR_System::MamVR() && hangar->zarovani.panel) hangar->zarovani.panel->SetActive(true);
    co_await eng::WaitRealSeconds(EngineMise::hrajuMise ? 2 : 1);
    // At most 4 s more for the player to centre the controller in the hangar.
    for (float zbyva = 4; zbyva > 0 && Hangar::instance && Hangar::instance->ovladacOdchylen;
         zbyva -= eng::Time::unscaledDeltaTime())
        co_await eng::NextFrame{};
    // A run that ended during the wait never takes off: startHry stays false and no enemies are
    // created.
    if (konecHry) co_return;
    SpustLet();
}

void Engine::SpustLet() {
    Litatko* l = soucasneLitatko.get();
    if (ChovaniKamery::instance) ChovaniKamery::instance->NastavPohledKamery(l);
    if (EnemyVytvor::instance) EnemyVytvor::instance->VytvarejEnemy();
    // Compares the unscaled speed, so the threshold of 80 does not shift with nasobicVelikost.
    if (l && l->rychlost.let >= 80 && komponenty.partiklyRychlost) komponenty.partiklyRychlost->Play();
    eng::Transform* kostka = MergeCubeManager::MultiTargetNastaveni::Instance.get();
    if (l && VR_System::MamMergeCube() && kostka) l->transform().SetParent(kostka, false);
    if (prostredi.blokDestroyTest) prostredi.blokDestroyTest();
    if (VR_System::MamVR()) {
        if (UI.maska) UI.maska->SetActive(false);
        if (UI.maskaImage) UI.maskaImage->SetEnabled(false);
    }
    // Set last, so code that waits for startHry, such as the cockpit's Arkady, finds the camera,
    // enemies and parent already in place.
    startHry = true;
}

// An unset callback counts as no custom environment.
bool Engine::VlastniProstredi() const { return prostredi.vlastniProstrediAktivni && prostredi.vlastniProstrediAktivni(); }

}  // namespace hra
