#include "app/state_dump_zbrane.h"

#include "_Skripty/_Engine/Engine/Engine.h"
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
}

}  // namespace app
