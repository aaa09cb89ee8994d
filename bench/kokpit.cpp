// The cockpit display's own work in frames of a flying run of the real game: the pause test,
// the speed text, the score text and rung test and its remaining-score counter counting toward
// the score, climbing a ladder of a rung every 25 points. The display is timed on its own (the
// world's frame runs untimed with the display switched off, then the display's frame is run);
// frames that pass a rung (record message, blink) are counted apart from the steady ones,
// which must make no heap allocation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/EngineSkore.h"
#include "bench/support/allocation_counter.h"
#include "bench/support/menu_run.h"

namespace {

void Zebricek(hra::EngineKokpit& kokpit) {
    auto& l = hra::EngineSkore::instance->trizenySeznamSkore;
    l.clear();
    for (int i = 1; i <= 400; ++i) l.push_back({"RIVAL " + std::to_string(i), 25 * i, nullptr});
    kokpit.indexSoucasnehoSkore = 0;
    kokpit.NastavDalsiMetu();
}

void BM_KokpitFrame(benchmark::State& state) {
    std::unique_ptr<eng::World> world;
    if (const char* chyba = bench::StartRun(world)) {
        state.SkipWithError(chyba);
        return;
    }
    hra::EngineKokpit* kokpit = hra::EngineKokpit::instance;
    hra::GUIZvetsujHodnotu* zbyva = kokpit ? kokpit->arkady.zbyvaskore.get() : nullptr;
    if (!zbyva || !hra::EngineSkore::instance) {
        state.SkipWithError("the run has no cockpit display with its counter");
        return;
    }
    Zebricek(*kokpit);
    kokpit->SetEnabled(false);
    zbyva->SetEnabled(false);
    for (int i = 0; i < 2 * 90; ++i) world->Frame(bench::kFrame);

    std::vector<double> ms;
    ms.reserve(std::size_t(state.max_iterations));
    long steady = 0, rungAllocations = 0;
    int rungFrames = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        world->Frame(bench::kFrame);
        const int rung = kokpit->indexSoucasnehoSkore;
        const long before = bench::HeapAllocations();
        const auto t0 = Clock::now();
        kokpit->Update();
        zbyva->Update();
        const auto t1 = Clock::now();
        const long made = bench::HeapAllocations() - before;
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (kokpit->indexSoucasnehoSkore != rung) {
            ++rungFrames;
            rungAllocations += made;
        } else {
            steady += made;
        }
    }
    const int steadyFrames = int(state.iterations()) - rungFrames;
    state.counters["p50_ms"] = bench::Percentile(ms, 0.50);
    state.counters["p99_ms"] = bench::Percentile(ms, 0.99);
    state.counters["steady_allocations_per_frame"] = steadyFrames ? double(steady) / steadyFrames : 0;
    state.counters["rung_frames"] = rungFrames;
    state.counters["allocations_per_rung_frame"] = rungFrames ? double(rungAllocations) / rungFrames : 0;
    state.counters["score"] = hra::Engine::instance ? hra::Engine::instance->skore : 0;
    if (steady > 0) {
        static std::string zprava;
        zprava = std::to_string(steady) + " allocations in " + std::to_string(steadyFrames) + " steady frames";
        state.SkipWithError(zprava.c_str());
    }
}
// 20 s of flight.
BENCHMARK(BM_KokpitFrame)->Iterations(20 * 90)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
