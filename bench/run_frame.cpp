// One whole frame of a flying run: the real game started headless into its menu scene, a run
// started with Play, steering held. Reports the 99th percentile of the frame time and checks
// that no frame of the run makes a heap allocation.
#include <benchmark/benchmark.h>

#include "bench/support/menu_run.h"

namespace {

// An Explorer run at the first start's difficulty, with its few enemies and pick-ups.
void BM_RunFrame(benchmark::State& state) {
    std::unique_ptr<eng::World> world;
    if (const char* chyba = bench::StartRun(world)) {
        state.SkipWithError(chyba);
        return;
    }
    bench::MeasureFrames(state, *world);
}
// 30 s of flight: long enough to pass a world shift.
BENCHMARK(BM_RunFrame)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
