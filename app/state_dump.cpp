#include "app/state_dump.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace app {
namespace {

// Lent from their pools and not destroyed.
int LivePooledObjects() {
    if (!hra::PollSystem::instance) return 0;
    int n = 0;
    for (const auto& o : hra::PollSystem::instance->SeznamPollObjektu()) n += o && !o->VPollu();
    return n;
}

void DumpRun(nlohmann::json& state) {
    state["mode"] = int(hra::Engine::mode);
    hra::Engine* engine = hra::Engine::instance;
    state["muzuStart"] = engine && engine->muzuStart;
    state["startHry"] = engine && engine->startHry;
    state["konecHry"] = engine && engine->konecHry;
    state["skore"] = engine ? engine->skore : 0;
    state["pooledObjects"] = LivePooledObjects();
    state["segments"] = hra::EngineProstredi::instance ? hra::EngineProstredi::instance->PocetSegmentu() : 0;
    state["litatko"] = hra::Engine::soucasneLitatko ? hra::Engine::soucasneLitatko->gameObject().name() : std::string();
    eng::Text* vysledek = engine ? engine->UI.textStatistika.get() : nullptr;
    state["vysledek"] = vysledek ? vysledek->text() : std::string();
}

// The speed gates of the run: the base speed they raise, gates entered and their sounds.
void DumpSpeedGates(nlohmann::json& state) {
    hra::Litatko* litatko = hra::Engine::soucasneLitatko.get();
    state["rychlostZakladni"] = litatko ? litatko->RychlostLetuZakladni() : 0.f;
    state["brany"] = hra::EngineProstredi::instance ? hra::EngineProstredi::instance->pocetBran : 0;
    state["zrychleni"] = hra::EngineZvuky::instance ? hra::EngineZvuky::instance->zrychleni.prehrano : 0;
}

// The current mode's best-score keeper: its stored best, its result label and its send flag.
void DumpNejlepsiSkore(nlohmann::json& state) {
    hra::Engine* engine = hra::Engine::instance;
    hra::NejlepsiSkoreManager_V2* nsm = engine ? engine->NSM.Pro(hra::Engine::mode) : nullptr;
    eng::Text* text = nsm ? nsm->nejlepsiSkore.dohrano.text.get() : nullptr;
    state["nejlepsiSkore"] = nsm ? nsm->VratNejlepsiSkore() : 0.f;
    state["nejlepsiText"] = text ? text->text() : std::string();
    state["odesli"] = nsm ? eng::Prefs::GetInt(nsm->zapamet.klic + "_odesli") : 0;
}

// The music playing (collection "null" when stopped), the listener's volume and the graphics step.
void DumpAudioQuality(nlohmann::json& state) {
    hra::HudbaManager* hudba = hra::HudbaManager::instance;
    eng::AudioSource* zdroj = hudba ? hudba->audioSource.get() : nullptr;
    state["music"] = {{"collection", hudba ? hudba->PosledniKolekce() : std::string("null")},
                      {"volume", zdroj ? zdroj->volume() : 0.f},
                      {"pitch", zdroj ? zdroj->pitch() : 1.f},
                      {"playing", zdroj && zdroj->isPlaying()}};
    state["listenerVolume"] = eng::AudioListener::volume();
    hra::KvalitaSystem* kvalita = hra::KvalitaSystem::instance;
    state["quality"] = {{"step", kvalita ? kvalita->StupenGrafiky() : 0},
                        {"level", eng::QualitySettings::GetQualityLevel()},
                        {"fog", eng::RenderSettings::fog()},
                        {"renderScale", eng::QualitySettings::renderScale()},
                        {"antiAliasing", eng::QualitySettings::antiAliasing()}};
}

// A button's or toggle's label is named by its control.
std::string JmenoPopisku(const eng::Text& t) {
    const std::string& jmeno = t.gameObject().name();
    eng::Transform* rodic = t.transform().parent();
    return (jmeno == "Text" || jmeno == "Label") && rodic ? rodic->gameObject().name() : jmeno;
}

// The language and the shown texts of the current panel, by object name.
void DumpLocalisation(nlohmann::json& state) {
    state["language"] = eng::LanguageName(hra::GUILokalizaceManager::soucasnyJazyk);
    nlohmann::json labels = nlohmann::json::object();
    hra::PanelManager* pm = hra::PanelManager::instance;
    hra::PanelManager::Panely* panel = pm ? pm->SoucasnyPanel() : nullptr;
    if (panel && panel->panel)
        for (const eng::Text* t : panel->panel->GetComponentsInChildren<eng::Text>())
            if (!t->text().empty()) labels[JmenoPopisku(*t)] = t->text();
    state["labels"] = std::move(labels);
}

// What the last run start read from the settings controls.
void DumpSettings(nlohmann::json& state) {
    hra::Engine* engine = hra::Engine::instance;
    state["citlivost"] = engine ? engine->citlivost : 0.f;
    state["obtiznost"] = engine ? engine->obtiznost : 0.f;
    state["invertControl"] = engine ? engine->invertControl : 0.f;
}

}  // namespace

bool WriteStateDump(const std::string& path) {
    nlohmann::json state;
    state["activeScene"] = eng::SceneManager::GetActiveScene().name;
    state["frameCount"] = eng::Time::frameCount();
    hra::PanelManager* pm = hra::PanelManager::instance;
    hra::PanelManager::Panely* panel = pm ? pm->SoucasnyPanel() : nullptr;
    state["panel"] = panel ? panel->JmenoPanelu() : std::string();
    state["timeScale"] = eng::Time::timeScale();
    state["dialogs"] = int(eng::FindObjectsOfType<hra::DialogOkno>().size());
    DumpRun(state);
    DumpLocalisation(state);
    DumpSettings(state);
    DumpSpeedGates(state);
    DumpNejlepsiSkore(state);
    DumpAudioQuality(state);
    std::ofstream out(path, std::ios::trunc);
    out << state.dump(2) << '\n';
    if (!out) {
        eng::LogErrorf("State dump \"{}\" cannot be written", path);
        return false;
    }
    return true;
}

}  // namespace app
