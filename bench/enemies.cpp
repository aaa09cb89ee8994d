// The spawner's search for a free place ahead, in the real menu scene's corridor during a run:
// a typical search, and one whose every try is blocked.
#include <benchmark/benchmark.h>

#include "bench/support/menu_run.h"

#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "engine/physics/collider.h"

namespace {

// One run for the process: the start-up hands over to the menu only once per process, and the
// benchmark library calls each benchmark several times.
std::unique_ptr<eng::World> world;

hra::EnemyVytvor* SpawnerInFlight(benchmark::State& state) {
    static const char* chyba = [] {
        const char* e = bench::StartRun(world);
        // Into the corridor, with the first enemies and pick-ups about.
        if (!e) {
            for (int i = 0; i < 6 * 90; ++i) world->Frame(bench::kFrame);
            hra::EnemyVytvor::instance->VytvarejEnemyKonec();
        }
        return e;
    }();
    if (chyba) state.SkipWithError(chyba);
    return chyba ? nullptr : hra::EnemyVytvor::instance;
}

void BM_SearchInTheCorridor(benchmark::State& state) {
    hra::EnemyVytvor* spawner = SpawnerInFlight(state);
    if (!spawner) return;
    for (auto _ : state) benchmark::DoNotOptimize(spawner->HledejPozici());
}
BENCHMARK(BM_SearchInTheCorridor)->Unit(benchmark::kMicrosecond);

void BM_SearchAllTriesBlocked(benchmark::State& state) {
    hra::EnemyVytvor* spawner = SpawnerInFlight(state);
    if (!spawner) return;
    static eng::GameObject* zed = [&] {
        eng::GameObject* z = eng::GameObject::Create("Zed");
        z->AddComponent<eng::BoxCollider>()->SetSize({200, 200, 2});
        return z;
    }();
    zed->transform().SetPosition(spawner->transform().position() - eng::Vector3(0, 0, 40));
    // Settled, as the corridor's blocks are: Bullet keeps still colliders in a tree of their own.
    for (int i = 0; i < 3; ++i) world->Frame(bench::kFrame);
    for (auto _ : state) benchmark::DoNotOptimize(spawner->HledejPozici());
}
BENCHMARK(BM_SearchAllTriesBlocked)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
