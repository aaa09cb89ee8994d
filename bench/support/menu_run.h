#pragma once
// A run of the real game for the benchmarks: headless into its menu scene, a run started with
// Play, the body and its machine made ghosts that a pilot keeps on the corridor's line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickKlavesy.h"
#include "_Skripty/_Engine/Delo/Delo.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "bench/support/allocation_counter.h"
#include "bench/support/game_world.h"
#include "engine/physics/physics.h"

namespace bench {

// The benchmarks measure frames of a run, not its end: the body and its machine meet nothing of
// the corridor (their colliders on a layer of their own), and this keeps the body on the line of
// the segment it flies through, as a player keeps inside the corridor.
class Pilot : public eng::Component {
public:
    static constexpr int kVrstva = 2;

    void FixedUpdate() override {
        const hra::EngineProstredi* corridor = hra::EngineProstredi::instance;
        if (!corridor) return;
        eng::Vector3 p = transform().position();
        for (const eng::Ref<hra::Blok>& segment : corridor->SeznamBloku()) {
            if (!segment) continue;
            eng::Vector3 s = segment->transform().position();
            float konec = s.z - segment->delka * hra::Engine::nasobicVelikost;
            if (p.z <= s.z && p.z > konec) transform().SetPosition({s.x, s.y, p.z});
        }
    }
};

inline void MakeGhost(eng::GameObject& body) {
    eng::Physics::IgnoreLayerCollision(Pilot::kVrstva, 0);
    for (eng::Collider* c : body.GetComponentsInChildren<eng::Collider>(true)) c->gameObject().SetLayer(Pilot::kVrstva);
    body.AddComponent<Pilot>();
}

// The thread's own processor time: on a shared machine the wall clock also counts the time
// other processes hold the core.
inline double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

inline double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::size_t i = std::min(values.size() - 1, std::size_t(p * double(values.size())));
    std::nth_element(values.begin(), values.begin() + long(i), values.end());
    return values[i];
}

inline constexpr float kEnemyPeriod = 3;

// In the world's menu, plays a run of the parked machine; `beforePlay` may set up the mode.
// Returns an error text, or null once the run flies.
inline const char* FlyRun(eng::World& world, const std::function<void()>& beforePlay = {}, bool headless = true) {
    if (!StartGameInMenu(world, nullptr, headless)) return "the menu scene did not load";
    // The calm Explorer sends no enemies; the measured run has them at the pace of the other
    // calm modes, so its frames carry the whole game.
    if (hra::EngineArkady* arkady = hra::EngineArkady::instance) arkady->explorer.enemakCekani = kEnemyPeriod;
    if (beforePlay) beforePlay();
    hra::Engine::instance->Play();
    if (!StepUntil(world, [] { return hra::Engine::instance->startHry; }, 5)) return "the run did not start";
    MakeGhost(hra::Engine::instance->gameObject());
    return nullptr;
}

// Makes the world and loads the menu. Returns an error text, or null once the menu is up.
inline const char* StartMenu(std::unique_ptr<eng::World>& out) {
    out = std::make_unique<eng::World>();
    return StartGameInMenu(*out) ? nullptr : "the menu scene did not load";
}

// Makes the world, loads the menu and flies a run, as FlyRun.
inline const char* StartRun(std::unique_ptr<eng::World>& out, const std::function<void()>& beforePlay = {}) {
    out = std::make_unique<eng::World>();
    return FlyRun(*out, beforePlay);
}

inline constexpr eng::Vector2 kLeanedSteering{0.3f, 0.1f};

// The keys' steering held (to one side by default, as a player leans through a turn), and
// frames enough for the first segment removals and their one-time allocations.
inline void SteerAndWarm(eng::World& world, eng::Vector2 keys = kLeanedSteering) {
    if (auto* klavesy = eng::FindObjectOfType<hra::OvladaniJoystickKlavesy>()) {
        klavesy->SetEnabled(false);
        klavesy->vysledekJoysticku = keys;
    }
    for (int i = 0; i < 12 * 90; ++i) world.Frame(kFrame);
}

inline void ReportTimes(benchmark::State& state, const std::vector<double>& ms) {
    state.counters["p50_ms"] = Percentile(ms, 0.50);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["worst_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
}

// Frames of a flying run, steered and warmed first. `eachFrame` runs before every measured
// frame (a sound the run plays, say) and counts in its time; `keys` is the keys' held steering.
inline void MeasureFrames(benchmark::State& state, eng::World& world, const std::function<void(int)>& eachFrame = {},
                          eng::Vector2 keys = kLeanedSteering) {
    SteerAndWarm(world, keys);
    std::vector<double> ms, cpuMs;
    ms.reserve(std::size_t(state.max_iterations));
    cpuMs.reserve(std::size_t(state.max_iterations));
    // A frame that places or removes a corridor segment, breaks a block into its pieces (the
    // pieces' first break gives them their physics bodies), makes or destroys objects or shifts
    // the world, or one of the few after it while the physics trees settle, counts as a spawn
    // frame; the rest are steady.
    constexpr int kSettleFrames = 9;
    long steady = 0, spawned = 0;
    int spawnFrames = 0, sinceSpawn = kSettleFrames + 1, cannonFrames = 0, frame = 0;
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
        int broken = hra::Engine::instance->statistika.objekty;
        long before = HeapAllocations();
        double cpu0 = ThreadMs();
        auto t0 = Clock::now();
        if (eachFrame) eachFrame(frame++);
        world.Frame(kFrame);
        auto t1 = Clock::now();
        cpuMs.push_back(ThreadMs() - cpu0);
        long made = HeapAllocations() - before;
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        bool changed = world.objectCount() != objects || corridor->SeznamBloku().size() != segments ||
                       corridor->InstancovanyBlok() != last || hra::Engine::instance->skoreVzdalenostUlozena != banked ||
                       hra::Engine::instance->statistika.objekty != broken;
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
    ReportTimes(state, ms);
    state.counters["p50_cpu_ms"] = Percentile(cpuMs, 0.50);
    state.counters["p99_cpu_ms"] = Percentile(cpuMs, 0.99);
    state.counters["steady_allocations_per_frame"] = steadyFrames ? double(steady) / steadyFrames : 0;
    state.counters["spawn_frames"] = spawnFrames;
    state.counters["allocations_per_spawn_frame"] = spawnFrames ? double(spawned) / spawnFrames : 0;
    state.counters["score"] = hra::Engine::instance ? hra::Engine::instance->skore : 0;
    state.counters["segments_live"] = corridor->PocetSegmentu();
    state.counters["cannon_frames"] = cannonFrames;
    // Reported with the figures, which a skipped benchmark would not print otherwise.
    if (steady > 0) {
        static std::string zprava;
        zprava = std::to_string(steady) + " allocations in " + std::to_string(steadyFrames) + " steady frames; p50 " +
                 std::to_string(state.counters["p50_ms"].value) + " ms, p99 " +
                 std::to_string(state.counters["p99_ms"].value) + " ms";
        state.SkipWithError(zprava.c_str());
    }
}

// One run measured in two halves, to tell what a feature adds to a frame. Which seconds have it
// on follows the Thue-Morse sequence, so the corridor's periodic segment frames fall into both
// halves alike; `apply(on, frameInSecond)` switches it before each frame. A few frames after each
// second's start let things settle; they count for neither half. Reports p99 of each half as
// `onName`/`offName` and the p50 and p99 differences.
inline void MeasureShare(benchmark::State& state, eng::World& world,
                         const std::function<void(bool on, int frameInSecond)>& apply, const char* onName,
                         const char* offName) {
    std::vector<double> on, off;
    on.reserve(std::size_t(state.max_iterations));
    off.reserve(std::size_t(state.max_iterations));
    int frame = 0;
    for (auto _ : state) {
        const int inSecond = frame % 90;
        const bool isOn = std::popcount(unsigned(frame / 90)) % 2 == 0;
        apply(isOn, inSecond);
        const double t0 = ThreadMs();
        world.Frame(kFrame);
        const double ms = ThreadMs() - t0;
        if (inSecond >= 5) (isOn ? on : off).push_back(ms);
        ++frame;
    }
    state.counters[onName] = Percentile(on, 0.99);
    state.counters[offName] = Percentile(off, 0.99);
    state.counters["p99_delta_us"] = 1000 * (Percentile(on, 0.99) - Percentile(off, 0.99));
    state.counters["p50_delta_us"] = 1000 * (Percentile(on, 0.5) - Percentile(off, 0.5));
}

// What tells two runs apart: the objects, the score, the corridor's segments and where the body is.
inline unsigned long RunFingerprint(const eng::World& world) {
    const eng::Vector3 p = hra::Engine::instance->transform().position();
    unsigned long h = (unsigned long)world.objectCount();
    for (unsigned long v : {(unsigned long)hra::Engine::instance->skore,
                            (unsigned long)hra::EngineProstredi::instance->SeznamBloku().size(),
                            (unsigned long)std::bit_cast<std::uint32_t>(p.x), (unsigned long)std::bit_cast<std::uint32_t>(p.y),
                            (unsigned long)std::bit_cast<std::uint32_t>(p.z)})
        h = h * 0x100000001B3ul ^ v;
    return h;
}

// What a feature adds to the same frames. The same run (the same seed, steering and frames) is
// flown `runs` times with the feature and as often without, alternately, each from its own world
// that `start(world, on)` makes flying; each frame's time is the least over its runs, which drops
// what other processes cost it, so the two series differ by the feature alone. The runs must do
// the same work apart from the feature: a frame whose object count or score differs between them
// fails the benchmark. Reports p99 of each series as `onName`/`offName` and the differences.
inline void MeasureMatchedShare(benchmark::State& state, int runs, int frames,
                                const std::function<const char*(eng::World&, bool on)>& start, const char* onName,
                                const char* offName) {
    std::vector<double> best[2];
    std::vector<unsigned long> fingerprint;
    for (auto _ : state) {
        for (int run = 0; run < 2 * runs; ++run) {
            const bool on = run % 2 == 0;
            eng::World world;
            if (const char* chyba = start(world, on)) return state.SkipWithError(chyba);
            std::vector<double>& ms = best[on];
            ms.resize(std::size_t(frames), 1e9);
            fingerprint.resize(std::size_t(frames));
            for (int frame = 0; frame < frames; ++frame) {
                const double t0 = ThreadMs();
                world.Frame(kFrame);
                ms[std::size_t(frame)] = std::min(ms[std::size_t(frame)], ThreadMs() - t0);
                const unsigned long seen = RunFingerprint(world);
                unsigned long& expected = fingerprint[std::size_t(frame)];
                if (run == 0) expected = seen;
                if (seen != expected) return state.SkipWithError("the runs with and without the feature flew differently");
            }
        }
    }
    state.counters[onName] = Percentile(best[1], 0.99);
    state.counters[offName] = Percentile(best[0], 0.99);
    state.counters["p99_delta_us"] = 1000 * (Percentile(best[1], 0.99) - Percentile(best[0], 0.99));
    state.counters["p50_delta_us"] = 1000 * (Percentile(best[1], 0.5) - Percentile(best[0], 0.5));
}

}  // namespace bench
