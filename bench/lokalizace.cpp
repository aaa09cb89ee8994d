// The menu scene's translation tables applied as its language manager applies them at load,
// alternating two languages so every text really changes; and a steady frame of the settings
// panel in Czech, which must make no heap allocation.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "bench/support/game_world.h"

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Panely/PanelManager.h"

namespace {

using bench::kFrame;
using J = eng::SystemLanguage;

// The real menu, reached through the start-up with Czech saved.
bool Start(eng::World& world) {
    if (!bench::StartGameInMenu(world, [] { eng::Prefs::SetInt("JazykNastaven", 2); })) return false;
    for (int i = 0; i < 90; ++i) world.Frame(kFrame);
    return hra::GUILokalizaceManager::instance && hra::PanelManager::instance;
}

eng::World* Menu() { return bench::SharedMenu<Start>(); }

void BM_MenuTablesAtLoad(benchmark::State& state) {
    if (!Menu()) {
        state.SkipWithError("the menu scene did not load");
        return;
    }
    const auto& tabulky = hra::GUILokalizaceManager::instance->autoProvedInit;
    bool cesky = false;
    for (auto _ : state) {
        hra::GUILokalizaceManager::soucasnyJazyk = (cesky = !cesky) ? J::Czech : J::Japanese;
        for (const auto& t : tabulky) t->Proved();
    }
    state.counters["tables"] = double(tabulky.size());
    hra::GUILokalizaceManager::soucasnyJazyk = J::Czech;
}
BENCHMARK(BM_MenuTablesAtLoad)->Unit(benchmark::kMicrosecond);

void BM_SettingsPanelFrame(benchmark::State& state) {
    eng::World* world = Menu();
    if (!world) {
        state.SkipWithError("the menu scene did not load");
        return;
    }
    hra::PanelManager::instance->ZobrazPanel("Nastaveni");
    for (int i = 0; i < 90; ++i) world->Frame(kFrame);
    long before = bench::HeapAllocations();
    for (auto _ : state) world->Frame(kFrame);
    long made = bench::HeapAllocations() - before;
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a steady frame of the settings panel allocated on the heap");
}
BENCHMARK(BM_SettingsPanelFrame)->Iterations(900)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
