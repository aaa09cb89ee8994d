// The spawner's search for a free place ahead, in the real menu scene's corridor during a run:
// a typical search, one of its line casts alone and in a batch, and a search whose every try
// is blocked.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/support/menu_run.h"

#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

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

// One of the search's lines back toward the body, from a random place of the search: cast alone,
// and in a batch made once for many lines as the search makes it.
eng::Vector3 SearchLineStart(const hra::EnemyVytvor& spawner, std::mt19937& random) {
    constexpr float u = hra::Engine::nasobicVelikost;
    std::uniform_real_distribution<float> across(-5 * u, 5 * u);
    eng::Vector3 s = spawner.transform().position();
    return {s.x + across(random), s.y + across(random), s.z};
}

const eng::Vector3 kBack(0, 0, -hra::EnemyVytvor::delkaTestu * hra::Engine::nasobicVelikost);

void BM_LinecastInTheCorridor(benchmark::State& state) {
    hra::EnemyVytvor* spawner = SpawnerInFlight(state);
    if (!spawner) return;
    std::mt19937 random(3);
    for (auto _ : state) {
        eng::Vector3 b = SearchLineStart(*spawner, random);
        benchmark::DoNotOptimize(eng::Physics::Linecast(b, b + kBack));
    }
}
BENCHMARK(BM_LinecastInTheCorridor);

void BM_LinecastInABatchInTheCorridor(benchmark::State& state) {
    hra::EnemyVytvor* spawner = SpawnerInFlight(state);
    if (!spawner) return;
    constexpr float u = hra::Engine::nasobicVelikost;
    eng::Vector3 s = spawner->transform().position();
    eng::LinecastBatch batch(s + kBack - eng::Vector3(6 * u, 5 * u, 0), s + eng::Vector3(6 * u, 6 * u, 0));
    std::mt19937 random(3);
    for (auto _ : state) {
        eng::Vector3 b = SearchLineStart(*spawner, random);
        benchmark::DoNotOptimize(batch.Linecast(b, b + kBack));
    }
}
BENCHMARK(BM_LinecastInABatchInTheCorridor);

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
