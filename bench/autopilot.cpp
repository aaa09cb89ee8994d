// What the autopilot probes cost a run's frame. BM_RunFrameProbes measures the real game's run
// as BM_RunFrame does, once with the probe set following the body and once with it switched
// off, steady frames checked for heap allocations. On a shared machine two separate runs drift
// apart by more than the probes cost, so BM_ProbeShare flies one run with the probe set on for
// half of its seconds, comparing the two halves' frames: `p99_delta_us` is the probes'
// share of the 99th percentile.
#include <benchmark/benchmark.h>


#include "_Skripty/_Engine/Autopilot/AutopilotManager.h"
#include "bench/support/menu_run.h"

namespace {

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

}  // namespace

BENCHMARK_MAIN();
