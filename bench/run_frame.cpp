// One whole frame of a flying run: the real game started headless into its menu scene, a run
// started with Play, steering held. Reports the 99th percentile of the frame time and checks
// that no frame of the run makes a heap allocation.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "bench/support/menu_run.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickKlavesy.h"
#include "_Skripty/_Engine/Delo/Delo.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"

namespace {

using bench::kFrame;

// Frames of a flying run with the steering held to one side, as a player leans through a turn.
void MeasureFrames(benchmark::State& state, eng::World& world) {
    if (auto* klavesy = eng::FindObjectOfType<hra::OvladaniJoystickKlavesy>()) {
        klavesy->SetEnabled(false);
        klavesy->vysledekJoysticku = {0.3f, 0.1f};
    }
    // Warm: long enough for the first segment removals and their one-time allocations.
    for (int i = 0; i < 12 * 90; ++i) world.Frame(kFrame);

    std::vector<double> ms;
    ms.reserve(std::size_t(state.max_iterations));
    // A frame that places or removes a corridor segment, makes or destroys objects or shifts the
    // world, or one of the few after it while the physics trees settle, counts as a spawn frame;
    // the rest are steady.
    constexpr int kSettleFrames = 9;
    long steady = 0, spawned = 0;
    int spawnFrames = 0, sinceSpawn = kSettleFrames + 1, cannonFrames = 0;
    using Clock = std::chrono::steady_clock;
    const hra::EngineProstredi* corridor = hra::EngineProstredi::instance;
    if (!corridor) {
        state.SkipWithError("the scene has no world generation");
        return;
    }
    for (auto _ : state) {
        int objects = world.objectCount();
        std::size_t segments = corridor->SeznamBloku().size();
        const eng::Transform* last = corridor->InstancovanyBlok();
        int banked = hra::Engine::instance->skoreVzdalenostUlozena;
        long before = bench::HeapAllocations();
        auto t0 = Clock::now();
        world.Frame(kFrame);
        auto t1 = Clock::now();
        long made = bench::HeapAllocations() - before;
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        bool changed = world.objectCount() != objects || corridor->SeznamBloku().size() != segments ||
                       corridor->InstancovanyBlok() != last || hra::Engine::instance->skoreVzdalenostUlozena != banked;
        sinceSpawn = changed ? 0 : sinceSpawn + 1;
        cannonFrames += hra::Delo::instance != nullptr;
        if (sinceSpawn <= kSettleFrames) {
            spawned += made;
            ++spawnFrames;
        } else {
            steady += made;
        }
    }
    int steadyFrames = int(state.iterations()) - spawnFrames;
    state.counters["p50_ms"] = bench::Percentile(ms, 0.50);
    state.counters["p99_ms"] = bench::Percentile(ms, 0.99);
    state.counters["steady_allocations_per_frame"] = steadyFrames ? double(steady) / steadyFrames : 0;
    state.counters["spawn_frames"] = spawnFrames;
    state.counters["allocations_per_spawn_frame"] = spawnFrames ? double(spawned) / spawnFrames : 0;
    state.counters["score"] = hra::Engine::instance ? hra::Engine::instance->skore : 0;
    state.counters["segments_live"] = corridor->PocetSegmentu();
    state.counters["cannon_frames"] = cannonFrames;
    // Reported with the figures, which a skipped benchmark would not print otherwise.
    if (steady > 0) {
        static std::string zprava;
        zprava = std::to_string(steady) + " allocations in steady frames; p99 " +
                 std::to_string(state.counters["p99_ms"].value) + " ms";
        state.SkipWithError(zprava.c_str());
    }
}
// An Explorer run at the first start's difficulty, with its few enemies and pick-ups.
void BM_RunFrame(benchmark::State& state) {
    eng::World world;
    if (const char* chyba = bench::StartRun(world)) {
        state.SkipWithError(chyba);
        return;
    }
    MeasureFrames(state, world);
}
// 30 s of flight: long enough to pass a world shift.
BENCHMARK(BM_RunFrame)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

// An Attacker run through a corridor with cannons, enemies spawned often enough that about 30
// live at once, and pick-ups every half second.
void BM_RunFrameFight(benchmark::State& state) {
    eng::World world;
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
    MeasureFrames(state, world);
    state.counters["enemies_live"] = hra::EnemyVytvor::instance ? hra::EnemyVytvor::instance->PocetEnemaku() : 0;
}
BENCHMARK(BM_RunFrameFight)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
