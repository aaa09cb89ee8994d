#include "app/state_dump_pruvodce.h"

#include "_Skripty/GUI/Zobrazeni/GUIZobrazJednou.h"
#include "_Skripty/Tutorial/TutorialManager_V2.h"
#include "_Skripty/_Engine/Autopilot/AutopilotManager.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Engine/EngineProstrediCustom.h"
#include "engine/core/world.h"

namespace app {
namespace {

// The page on screen ("" when none) and whether the tutorial was left since its last start.
void DumpTutorial(nlohmann::json& state) {
    std::string stranka;
    bool opusten = false;
    for (hra::TutorialManager_V2* tm : eng::FindObjectsOfType<hra::TutorialManager_V2>(true)) {
        if (stranka.empty()) stranka = tm->ZobrazenaStranka();
        opusten = opusten || tm->TutorialOpusten();
    }
    state["tutorial"] = stranka;
    state["tutorialOpusten"] = opusten;
    state["hints"] = hra::GUIZobrazJednou::Zobrazene();
}

// Whether the player's own corridor is on and each slot's template index.
void DumpCustom(nlohmann::json& state) {
    const hra::EngineProstrediCustom* custom = hra::EngineProstrediCustom::instance;
    nlohmann::json sloty = nlohmann::json::array();
    if (custom)
        for (const auto& slot : custom->tlacitka)
            if (slot) sloty.push_back(hra::EngineProstrediCustom::UlozenyIndex(slot->indexPozice));
    state["custom"] = {{"aktivni", custom && custom->aktivni}, {"sloty", sloty}};
}

// The template each live segment was copied from.
void DumpSegmentTemplates(nlohmann::json& state) {
    nlohmann::json sablony = nlohmann::json::array();
    if (const hra::EngineProstredi* prostredi = hra::EngineProstredi::instance)
        for (const auto& blok : prostredi->SeznamBloku()) {
            if (!blok) continue;
            std::string jmeno = blok->gameObject().name();
            if (const auto konec = jmeno.rfind("(Clone)"); konec != std::string::npos) jmeno.erase(konec);
            sablony.push_back(jmeno);
        }
    state["segmentTemplates"] = sablony;
}

}  // namespace

void DumpPruvodce(nlohmann::json& state) {
    DumpTutorial(state);
    DumpCustom(state);
    DumpSegmentTemplates(state);
    const hra::AutopilotManager* autopilot = hra::AutopilotManager::instance;
    const eng::Vector2 navrh = autopilot ? autopilot->vysledek : eng::Vector2(0);
    state["autopilot"] = {navrh.x, navrh.y};
}

}  // namespace app
