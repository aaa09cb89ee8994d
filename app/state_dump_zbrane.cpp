#include "app/state_dump_zbrane.h"

#include "_Skripty/Managery/AchievementyManager_V2.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"

namespace app {

void DumpZbrane(nlohmann::json& state) {
    const hra::Litatko* l = hra::Engine::soucasneLitatko.get();
    const hra::LitatkoSchopnosti* schopnosti = l ? l->komponenty.schopnosti.get() : nullptr;
    const hra::LitatkoStrileni* zbran = l ? l->komponenty.strileni.get() : nullptr;
    state["turbo"] = schopnosti ? schopnosti->TurboNasobic() : 1.f;
    state["abilitiesReady"] = schopnosti && schopnosti->Pripraveno();
    state["heat"] = zbran ? zbran->strileniCas : 0.f;
    state["overheated"] = zbran && zbran->prehrato;
    const hra::EngineKokpit* k = hra::EngineKokpit::instance;
    state["gunPanel"] = k && k->strileni.panel && k->strileni.panel->activeInHierarchy();
    state["overheatedSign"] = k && k->strileni.prehrato && k->strileni.prehrato->activeInHierarchy();
    nlohmann::json splnene = nlohmann::json::array();
    if (const hra::AchievementyManager_V2* am = hra::AchievementyManager_V2::instance)
        for (const auto& a : am->achievement)
            if (a.Stav()) splnene.push_back(a.nazev);
    state["achievements"] = splnene;
}

}  // namespace app
