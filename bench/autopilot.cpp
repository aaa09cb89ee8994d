// What the autopilot probes cost a run's frame: the real game's run measured as BM_RunFrame
// measures it, once with the probe set following the body and once with it switched off; the
// difference of the two p99 figures is the probes' share, and the steady frames of both make
// no heap allocation.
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

}  // namespace

BENCHMARK_MAIN();
