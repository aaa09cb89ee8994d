// A run frame in a fight: an Attacker run through a corridor with cannons, enemies spawned
// often enough that about 30 live at once, and pick-ups every half second. Reports the 99th
// percentile of the frame time and checks that no steady frame makes a heap allocation.
#include <benchmark/benchmark.h>

#include "bench/support/menu_run.h"

#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"

namespace {

void BM_RunFrameFight(benchmark::State& state) {
    std::unique_ptr<eng::World> world;
    // Set before Play: the machine the garage would park, and the mode's settings.
    auto boj = [] {
        hra::Engine::mode = hra::Engine::Mode::Attacker;
        hra::Engine::soucasneLitatko = eng::GameObject::Find("Engine/Litatka/Attacker")->GetComponent<hra::Litatko>();
        eng::Prefs::SetFloat("Obtiznost", 1);
        hra::EngineArkady::instance->attacker.enemakCekani = 0.09f;
        hra::EngineArkady::instance->attacker.pastCekani = 0.5f;
        hra::EngineArkady::instance->attacker.sbiraniCekani = 0.5f;
    };
    if (const char* chyba = bench::StartRun(world, boj)) {
        state.SkipWithError(chyba);
        return;
    }
    // Enemies and pick-ups about, the pools grown to what the fight needs.
    for (int i = 0; i < 20 * 90; ++i) world->Frame(bench::kFrame);
    bench::MeasureFrames(state, *world);
    state.counters["enemies_live"] = hra::EnemyVytvor::instance ? hra::EnemyVytvor::instance->PocetEnemaku() : 0;
}
BENCHMARK(BM_RunFrameFight)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
