// The menu scene's graphics step changed from its settings panel (the manager, every quality
// object and material applied), and a one-shot of the warm sound table, which must make no
// heap allocation.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "bench/support/game_world.h"

#include "_Skripty/Kvalita/KvalitaOvladani.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "scenes/menu/panels.h"

namespace {

using bench::kFrame;

// Fails when the game does not reach the menu or the panel manager is still absent after the first
// 90 frames. Ten more frames follow the panel request, so the benchmarks begin after the switch
// has been processed.
bool Start(eng::World& world) {
    if (!bench::StartGameInMenu(world)) return false;
    for (int i = 0; i < 90; ++i) world.Frame(kFrame);
    if (!hra::PanelManager::instance) return false;
    hra::PanelManager::instance->ZobrazPanel(scenes::panel::kNastaveni);
    for (int i = 0; i < 10; ++i) world.Frame(kFrame);
    return true;
}

eng::World* Menu() { return bench::SharedMenu<Start>(); }

void BM_StepChangeFromThePanel(benchmark::State& state) {
    // Without a world the search is skipped, and both failures end in the same reported error.
    auto* panel = Menu() ? eng::FindObjectOfType<hra::KvalitaOvladani_V2>() : nullptr;
    if (!panel) {
        state.SkipWithError("the settings panel's quality controls are missing");
        return;
    }
    // Alternating the two buttons keeps the presses from all going one way; the first pass calls
    // ProvedTlacitkoDolu.
    bool nahoru = false;
    for (auto _ : state) {
        if ((nahoru = !nahoru)) panel->ProvedTlacitkoDolu();
        else panel->ProvedTlacitkoNahoru();
    }
}
BENCHMARK(BM_StepChangeFromThePanel)->Unit(benchmark::kMicrosecond);

void BM_OneShotFromTheWarmTable(benchmark::State& state) {
    hra::EngineZvuky* z = Menu() ? hra::EngineZvuky::instance : nullptr;
    if (!z) {
        state.SkipWithError("the sound table is missing");
        return;
    }
    // These 100 plays come before the counter is read, so allocations made by first use stay out
    // of the result.
    for (int i = 0; i < 100; ++i) z->ProvedOneShot(z->meta);
    long pred = bench::HeapAllocations();
    for (auto _ : state) z->ProvedOneShot(z->meta);
    // The counter holds the sum over all iterations, not a figure per call.
    state.counters["allocations"] = double(bench::HeapAllocations() - pred);
}
BENCHMARK(BM_OneShotFromTheWarmTable);

}  // namespace

BENCHMARK_MAIN();
