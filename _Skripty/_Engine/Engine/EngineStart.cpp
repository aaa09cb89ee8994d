// Scene start: the first panel chosen from the statics kept over the reload, the fade-in and
// the unlocks; and the machines' unlock operations.
#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/GUI/Animace/GUIAnimaceZobrazeni.h"
#include "_Skripty/GUI/Komponenty/GUIDrag.h"
#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Level/LevelSystem.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Reklama/ReklamaManager.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "_Skripty/_Engine/Engine/EngineGarage.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "_Skripty/_Engine/Litatko/LitatkoKoupeni.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {
// A named constant rather than a literal at the call: Odmena binds a reference to what Preloz
// answers, and should that be the fallback itself, a temporary string would be gone before the
// dialog used it.
const std::string kNoveLitatko = "YOU HAVE A NEW MACHINE NOW!";
}  // namespace

void Engine::Awake() {
    instance = this;
    litatka.clear();
    for (Litatko* l : eng::FindObjectsOfType<Litatko>(true)) litatka.emplace_back(l);
    tr = &transform();
    if (!komponenty.rigidBody) komponenty.rigidBody = GetComponent<eng::Rigidbody>();
    if (ReklamaRewardManager::instance) ReklamaRewardManager::instance->ingameReward = false;
    // A replayed arcade run skips the menus: the in-game panel becomes the panel manager's first
    // panel and is shown already in Awake.
    if (playAgainArcade && UI.panelManager) {
        eng::GameObject* ingame = UI.panelManager->NajdiPanelPodleJmena("Ingame");
        UI.panelManager->prvniPanel = ingame;
        UI.panelManager->ZobrazPanel(ingame);
    }
}

void Engine::Start() {
    if (ReklamaManager::instance && ReklamaManager::instance->JazykDeaktivace())
        ReklamaManager::instance->SetDeaktivace(true);
    if (VR_System::MamVR() && UI.gradientSpodeni) UI.gradientSpodeni->SetActive(false);
    StartRoutine(Roztmivacka());
    // Captures no this. The instance is looked up when the reward arrives, so after a scene reload
    // the call reaches the Engine whose Awake ran last.
    if (ReklamaRewardManager::instance) ReklamaRewardManager::instance->metodaReward = [] {
        if (instance) instance->Odmena();
    };
    VyberPrvniPanel();
    // Must follow VyberPrvniPanel, which still reads this flag through DoMenu. Cleared earlier, a
    // return to the mission menu would be taken for a mission about to be played, and the panels
    // would be hidden.
    if (LevelSystem::instance) LevelSystem::instance->SetDoMenu(false);
    if (!playAgainArcade && EngineGarage::instance) EngineGarage::instance->StartRoutine(EngineGarage::instance->PosouvejPopisky());
    StartRoutine(OdemkniLitatkaPoDohrani());
}

// The first case that holds wins.
void Engine::VyberPrvniPanel() {
    if (EngineEvent::KOTHAktivni) {
        if (EngineEvent::instance) EngineEvent::instance->ProvedKOTH();
    } else if (EngineEvent::MoSAktivni) {
        if (EngineEvent::instance) EngineEvent::instance->ProvedMoS();
    } else if (EngineMise::hrajuMise && LevelSystem::instance && LevelSystem::instance->DoMenu() == true) {
        ZobrazPanel("Mise");
        SchovejUkazatele();
        if (EngineMise::instance) EngineMise::instance->ZobrazLitatka(false);
    } else if (EngineMise::hrajuMise) {
        if (UI.panelManager) UI.panelManager->SchovejPanely();
        SchovejOffsetPopisku();
        if (UI.animatorTmaveKraje) UI.animatorTmaveKraje->gameObject().SetActive(false);
    } else if (EngineArkady::garaz) {
        // The request is used up here; left true, it would open the garage again at the next scene
        // start. The menu flag below is handled the same way.
        EngineArkady::garaz = false;
        ZobrazPanel("Garaz");
        ZobrazUkazatele(true);
    } else if (EngineArkady::menu) {
        EngineArkady::menu = false;
        ZobrazPanel("Mise nebo Arkady");
        ZobrazUkazatele(false);
    } else {
        // No static asks for a panel, so the panel manager is left as it is and only the garage's
        // labels and pointers are hidden.
        SchovejOffsetPopisku();
        SchovejUkazatele();
    }
}

void Engine::ZobrazPanel(const char* jmeno) {
    if (UI.panelManager) UI.panelManager->ZobrazPanel(std::string(jmeno));
}

void Engine::SchovejOffsetPopisku() {
    EngineGarage* g = EngineGarage::instance;
    if (g && g->popisky.offset) g->popisky.offset->gameObject().SetActive(false);
}

// The opposite animation is brought to its end first, so that the two do not work against each
// other: for true, zobrazeniOUT is finished and zobrazeniIN starts, for false the reverse.
void Engine::ZobrazUkazatele(bool zobraz) {
    EngineGarage* g = EngineGarage::instance;
    if (!g) return;
    GUIAnimaceZobrazeni* dokonci = zobraz ? g->popisky.zobrazeniOUT.get() : g->popisky.zobrazeniIN.get();
    GUIAnimaceZobrazeni* spust = zobraz ? g->popisky.zobrazeniIN.get() : g->popisky.zobrazeniOUT.get();
    if (dokonci) dokonci->ProvadeniNaKonec();
    if (spust) spust->Proved();
}

// Jumps to the end of the hiding animation instead of playing it.
void Engine::SchovejUkazatele() {
    EngineGarage* g = EngineGarage::instance;
    if (g && g->popisky.zobrazeniOUT) g->popisky.zobrazeniOUT->ProvadeniNaKonec();
}

// Real time: the fade runs while a panel holds the time scale at 0.
eng::Routine Engine::Roztmivacka() {
    bool zobrazit = !VR_System::MamVR();
    eng::Animator* pruhy = UI.zatmivackaPruhy.get();
    if (zobrazit && pruhy) {
        pruhy->gameObject().SetActive(true);
        pruhy->SetTrigger("Roztmivacka");
        // Speed 0 holds the bars on their first frame for the first half second; then they get
        // another half second to play before being switched off. In VR nothing is played, and the
        // bars are switched off after the first wait.
        pruhy->SetSpeed(0);
    }
    co_await eng::WaitRealSeconds(0.5);
    if (zobrazit) {
        // The reference is read again after the wait; pruhy is not used past it.
        if (UI.zatmivackaPruhy) UI.zatmivackaPruhy->SetSpeed(1);
        co_await eng::WaitRealSeconds(0.5);
    }
    if (UI.zatmivackaPruhy) UI.zatmivackaPruhy->gameObject().SetActive(false);
}

eng::Routine Engine::OdemkniLitatkaPoDohrani() {
    // vseSplneno is read only once the level manager reports that it is initialised.
    co_await eng::WaitUntil([] { return LevelManager::instance && LevelManager::instance->init; });
    if (LevelManager::instance->vseSplneno) OdemkniLitatka();
}

// Goes over the purchase components without asking which machines are already owned.
void Engine::OdemkniLitatka() {
    for (LitatkoKoupeni* k : eng::FindObjectsOfType<LitatkoKoupeni>(true)) k->ZiskejLitatko();
}

void Engine::UzamkniLitatka() {
    for (LitatkoKoupeni* k : eng::FindObjectsOfType<LitatkoKoupeni>(true)) k->UzamkniLitatko();
}

// klicZiskavanehoLitatka must hold the chosen machine's key before the reward arrives, because the
// unlock is stored under it. The store is written before the buttons are refreshed and the message
// is shown.
void Engine::Odmena() {
    eng::ProtectedPrefs::SetInt(klicZiskavanehoLitatka, 1);
    for (LitatkoKoupeni* k : eng::FindObjectsOfType<LitatkoKoupeni>(true)) k->NastavTlacitkoZiskani();
    const std::string& zprava = GUILokalizaceText::Preloz(lokalizace.youHaveNewMachineNow.get(), kNoveLitatko);
    if (VR_System::MamVR()) DialogManager::Zobraz(zprava, 3.f);
    else DialogManager::ZobrazOk(zprava);
}

void Engine::ZmenaLitatka() {
    eng::Log("Engine: ZmenaLitatka");
    if (EngineGarage::instance) EngineGarage::instance->ZmenaLitatka();
}

void Engine::GamepadPosunLevy() {
    eng::Log("Engine: GamepadPosunLevy");
    if (EngineGarage::instance) EngineGarage::instance->GamepadPosunLevy();
}

void Engine::GamepadPosunPravy() {
    eng::Log("Engine: GamepadPosunPravy");
    if (EngineGarage::instance) EngineGarage::instance->GamepadPosunPravy();
}

// The same control serves dragging between machines and tapping to start, so only a tap gets
// through. The result is reset before Play, so one tap cannot start the game twice.
void Engine::PlayNaZmeneLitatka() {
    GUIDrag* drag = UI.GUIDragVyberLitatka.get();
    if (!muzuStart || !drag || drag->vyslednaStrana != GUIDrag::VyslednaStrana::Tap) return;
    drag->ResetVysledku();
    Play();
}

}  // namespace hra
