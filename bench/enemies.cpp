// The spawner's search for a free place ahead, in the real menu scene's corridor during a run:
// a typical search, and one whose every try is blocked.
#include <benchmark/benchmark.h>

#include "bench/support/menu_run.h"

#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "engine/physics/collider.h"

namespace {

hra::EnemyVytvor* SpawnerInFlight(benchmark::State& state, eng::World& world) {
    if (const char* chyba = bench::StartRun(world)) {
        state.SkipWithError(chyba);
        return nullptr;
    }
    // Into the corridor, with the first enemies and pick-ups about.
    for (int i = 0; i < 6 * 90; ++i) world.Frame(bench::kFrame);
    hra::EnemyVytvor::instance->VytvarejEnemyKonec();
    return hra::EnemyVytvor::instance;
}

void BM_SearchInTheCorridor(benchmark::State& state) {
    eng::World world;
    hra::EnemyVytvor* spawner = SpawnerInFlight(state, world);
    if (!spawner) return;
    for (auto _ : state) benchmark::DoNotOptimize(spawner->HledejPozici());
}
BENCHMARK(BM_SearchInTheCorridor)->Unit(benchmark::kMicrosecond);

void BM_SearchAllTriesBlocked(benchmark::State& state) {
    eng::World world;
    hra::EnemyVytvor* spawner = SpawnerInFlight(state, world);
    if (!spawner) return;
    eng::GameObject* zed = eng::GameObject::Create("Zed");
    zed->transform().SetPosition(spawner->transform().position() - eng::Vector3(0, 0, 40));
    zed->AddComponent<eng::BoxCollider>()->SetSize({200, 200, 2});
    world.Frame(bench::kFrame);
    for (auto _ : state) benchmark::DoNotOptimize(spawner->HledejPozici());
}
BENCHMARK(BM_SearchAllTriesBlocked)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
