// What the autopilot probes cost a run's frame. BM_RunFrameProbes measures the real game's run
// as BM_RunFrame does, once with the probe set following the body and once with it switched
// off, steady frames checked for heap allocations. On a shared machine two separate runs drift
// apart by more than the probes cost, so BM_ProbeShare flies one run with the probe set on for
// half of its seconds, comparing the two halves' frames: `p99_delta_us` is the probes'
// share of the 99th percentile. BM_ProbeShareMatched flies the same run repeatedly with and
// without the probes and compares each frame's best times, which the host's noise moves less.
#include <benchmark/benchmark.h>


#include "_Skripty/_Engine/Autopilot/AutopilotManager.h"
#include "bench/support/menu_run.h"
#include "engine/util/random.h"

namespace {

constexpr uint32_t kSeed = 90;

void BM_RunFrameProbes(benchmark::State& state, bool sondy) {
    eng::World world;
    if (const char* chyba = bench::FlyRun(world)) {
        state.SkipWithError(chyba);
        return;
    }
    hra::AutopilotManager* autopilot = hra::AutopilotManager::instance;
    if (!autopilot) {
        state.SkipWithError("the run has no autopilot probes");
        return;
    }
    if (!sondy) autopilot->transform().root().gameObject().SetActive(false);
    bench::MeasureFrames(state, world);
    state.counters["probes"] = sondy;
}
BENCHMARK_CAPTURE(BM_RunFrameProbes, probes_on, true)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RunFrameProbes, probes_off, false)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

void BM_ProbeShare(benchmark::State& state) {
    eng::World world;
    if (const char* chyba = bench::FlyRun(world)) {
        state.SkipWithError(chyba);
        return;
    }
    hra::AutopilotManager* autopilot = hra::AutopilotManager::instance;
    if (!autopilot) {
        state.SkipWithError("the run has no autopilot probes");
        return;
    }
    eng::GameObject& sada = autopilot->transform().root().gameObject();
    bench::SteerAndWarm(world);
    bench::MeasureShare(
        state, world, [&](bool on, int inSecond) { if (inSecond == 0) sada.SetActive(on); }, "p99_on_ms", "p99_off_ms");
}
// 180 s of flight, half of it with the probes: a shorter run leaves the two tails apart by
// more than the probes cost.
BENCHMARK(BM_ProbeShare)->Iterations(180 * 90)->Unit(benchmark::kMicrosecond);

// The same 180 s flown five times with the probes and five times without, frame by frame.
void BM_ProbeShareMatched(benchmark::State& state) {
    auto start = [](eng::World& world, bool on) -> const char* {
        eng::Random::InitState(kSeed);
        if (const char* chyba = bench::FlyRun(world)) return chyba;
        hra::AutopilotManager* autopilot = hra::AutopilotManager::instance;
        if (!autopilot) return "the run has no autopilot probes";
        autopilot->transform().root().gameObject().SetActive(on);
        bench::SteerAndWarm(world);
        return nullptr;
    };
    bench::MeasureMatchedShare(state, 5, 180 * 90, start, "p99_on_ms", "p99_off_ms");
}
BENCHMARK(BM_ProbeShareMatched)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
