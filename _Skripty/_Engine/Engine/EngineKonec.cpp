// Game over and restart: the run ends once, shows its result panel, counts where the run
// counts, and every new run starts from a reload of the scene behind a short fade.
#include <algorithm>
#include <string>

#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"
#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Scena/NactiScenu.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Engine/EngineAdaptery.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvorBocniho.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Engine/EngineSkore.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// The English texts, shown when a table is missing or has no entry for the language.
const std::string kSkore = "SCORE";
const std::string kIncreaseDifficulty = "INCREASE\nTHE DIFFICULTY\nTO COMPARE\nRESULTS";
const std::string kDeactivateCustom = "DEACTIVATE\nCUSTOMIZE\nTO COMPARE\nRESULTS";

// Units of speed lost per real second while the body glides to a stop.
constexpr float kBrzdeni = 10;
constexpr float kZatmivani = 0.5f;

void ZahrajZvuk(EngineZvuky::ZvukNastaveni EngineZvuky::*zvuk) {
    if (EngineZvuky::instance) EngineZvuky::instance->ProvedOneShot(EngineZvuky::instance->*zvuk);
}

std::string ZebricekKonec() {
    if (!EngineSkore::instance) return {};
    EngineSkore::instance->UlozNejlepsiSkoreKonec();
    return EngineSkore::instance->NejlepsiHraciKonec();
}

std::string JmenoLitatka() {
    if (!Engine::soucasneLitatko) return {};
    std::string jmeno = Engine::soucasneLitatko->gameObject().name();
    for (auto at = jmeno.find("Litatko "); at != std::string::npos; at = jmeno.find("Litatko ")) jmeno.erase(at, 8);
    return jmeno;
}

std::string RadekSkore(const std::string& skore, int velikost, int hodnota) {
    return "\n<size=" + std::to_string(velikost) + ">" + skore + "</size> " + std::to_string(hodnota);
}

}  // namespace

const char* Engine::JmenoModu(Mode m) {
    static constexpr const char* kJmena[] = {"Explorer", "Madness", "Destroyer", "Attacker", "Cannoneer",
                                              "Horizon",  "Defender", "KOTH",      "MOS"};
    int i = int(m);
    return i >= 0 && i < int(std::size(kJmena)) ? kJmena[i] : "Explorer";
}

// A second call in the same run (a crash after a completed mission) changes nothing.
void Engine::KonecHryMetoda() {
    if (konecHry) return;
    ZastavLitatko();
    if (VR_System::MamVR()) {
        if (UI.maska) UI.maska->SetActive(true);
        if (UI.maskaImage) UI.maskaImage->SetEnabled(true);
    }
    if (prostredi.menSvetlo) prostredi.menSvetlo(false);
    ZastavTelo();
    startHry = false;
    if (VR_System::MamMergeCube() && soucasneLitatko) soucasneLitatko->transform().SetParent(nullptr, true);
    konecHry = true;
    if (EngineEvent::HrajuEvent()) VysledekEventu();
    else if (EngineMise::hrajuMise) VysledekMise();
    else VysledekArkady();
    ZastavHru();
}

void Engine::ZastavLitatko() {
    Litatko* l = soucasneLitatko.get();
    if (!l) return;
    if (l->komponenty.schopnosti) l->komponenty.schopnosti->UkonciZpomaleniPauza();
    eng::GameObject* partikly = l->komponenty.partikly.get();
    bool grafika = KvalitaSystem::instance && KvalitaSystem::instance->StupenGrafiky() > 0;
    if (partikly && grafika && !partikly->activeSelf()) partikly->SetActive(true);
}

// In VR a glide would sway the player's view, so the body stops at once.
void Engine::ZastavTelo() {
    if (!VR_System::MamVR()) {
        StartRoutine(ZastavujPomalu());
        return;
    }
    if (komponenty.rigidBody) komponenty.rigidBody->SetVelocity({0, 0, 0});
}

// Real time: the glide goes on while a panel holds the game.
eng::Routine Engine::ZastavujPomalu() {
    while (eng::Rigidbody* rb = komponenty.rigidBody.get()) {
        float v = rb->velocity().z - kBrzdeni * float(eng::Time::unscaledDeltaTime());
        if (v <= 0) {
            rb->SetVelocity({0, 0, 0});
            co_return;
        }
        rb->SetVelocity({0, 0, v});
        co_await eng::NextFrame{};
    }
}

void Engine::VysledekEventu() {
    ZahrajZvuk(&EngineZvuky::konecHry);
    ZobrazPanel("Konec hry EVENT");
    std::string text = ZebricekKonec() + RadekSkore(GUILokalizaceText::Preloz(lokalizace.skore.get(), kSkore), 30, skore);
    EngineEvent* e = EngineEvent::instance;
    if (e && e->textNaKonci) e->textNaKonci->SetText(text);
    PosliAnalytiku("Konec hry EVENT");
}

// The mission sound plays whether the mission was completed or not.
void Engine::VysledekMise() {
    ZahrajZvuk(&EngineZvuky::miseSplnena);
    ZobrazPanel("Konec hry Mise");
    if (EngineMise::instance) EngineMise::instance->LevelNesplnenTest();
}

// Only a run at full difficulty in the generated world is compared with others.
void Engine::VysledekArkady() {
    ZahrajZvuk(&EngineZvuky::konecHry);
    ZobrazPanel("Konec hry");
    eng::Text* text = UI.textStatistika.get();
    if (VlastniProstredi()) {
        if (text) text->SetText(GUILokalizaceText::Preloz(lokalizace.deactivateCustom.get(), kDeactivateCustom));
    } else if (ObtiznostSnizena()) {
        if (text) text->SetText(GUILokalizaceText::Preloz(lokalizace.increaseDifficulty.get(), kIncreaseDifficulty));
    } else {
        VysledekSkore(ZebricekKonec());
        PosliAnalytiku(std::string("Konec hry ") + JmenoModu(mode));
        adaptery::SkoreArkady(skore);
    }
}

// Without a ladder summary the score stands alone, large and on one line.
void Engine::VysledekSkore(const std::string& zebricek) {
    eng::Text* text = UI.textStatistika.get();
    if (!text) return;
    std::string vysledek = zebricek + RadekSkore(GUILokalizaceText::Preloz(lokalizace.skore.get(), kSkore), zebricek.empty() ? 60 : 30, skore);
    if (zebricek.empty()) text->SetFontSize(60);
    if (std::count(vysledek.begin(), vysledek.end(), '\n') <= 1) {
        text->SetAlignment(eng::TextAnchor::MiddleCenter);
        std::erase(vysledek, '\n');
    }
    text->SetText(vysledek);
}

void Engine::PosliAnalytiku(const std::string& udalost) {
    if (OzmoAnalyticsManager::instance)
        OzmoAnalyticsManager::instance->Udalost(udalost, "Litatko", JmenoLitatka(), "Skore", skore);
}

// Enemies already in the corridor keep flying; only the spawning stops.
void Engine::ZastavHru() {
    eng::ParticleSystem* partikly = komponenty.partiklyRychlost.get();
    if (partikly && partikly->isPlaying()) partikly->Stop();
    if (EnemyVytvor::instance) EnemyVytvor::instance->VytvarejEnemyKonec();
    for (EnemyVytvorBocniho* bocni : eng::FindObjectsOfType<EnemyVytvorBocniho>()) bocni->StopAllRoutines();
    adaptery::RunSkoncil(skore);
    ChovaniKamery::kameraKabina = false;
    if (ChovaniKamery::instance) ChovaniKamery::instance->KonecTilt();
    if (EngineProstredi::instance) EngineProstredi::instance->KonecHry();
    eng::Log("Konec hry");
}

void Engine::KonecHryNasilne() {
    eng::Time::SetTimeScale(1);
    if (soucasneLitatko) soucasneLitatko->UkonciHru();
}

void Engine::PlayAgain() {
    playAgainArcade = true;
    RestartSceny();
}

// A second press starts the fade over instead of queueing a second reload.
void Engine::RestartSceny() {
    StopRoutine(restart_);
    restart_ = StartRoutine(Restart());
}

eng::Routine Engine::Restart() {
    if (VR_System::MamVR()) {
        co_await eng::NextFrame{};
    } else {
        if (eng::Animator* pruhy = UI.zatmivackaPruhy.get()) {
            pruhy->gameObject().SetActive(true);
            pruhy->SetTrigger("Zatmivacka");
        }
        co_await eng::WaitRealSeconds(kZatmivani);
    }
    if (komponenty.restartSceny) komponenty.restartSceny->Proved();
}

}  // namespace hra
