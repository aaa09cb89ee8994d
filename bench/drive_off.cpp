// The frames after a run ends: the real game flown for a while, then its machine crashed, and
// every block of the live segments drives off and tumbles until the scene ends. Reports the
// median, 99th percentile and worst frame (wall clock and the thread's processor time), and the
// blocks that move.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "bench/support/menu_run.h"

namespace {

using bench::kFrame;

// The blocks of the live segments that drive off: the segments' cloned children.
int MovingBlocks() {
    int count = 0;
    for (const eng::Ref<hra::Blok>& segment : hra::EngineProstredi::instance->SeznamBloku())
        if (segment)
            for (eng::Transform* child : segment->transform().children())
                count += child->gameObject().name().find("(Clone)") != std::string::npos;
    return count;
}

void BM_DriveOffFrame(benchmark::State& state) {
    eng::World world;
    if (const char* chyba = bench::FlyRun(world)) {
        state.SkipWithError(chyba);
        return;
    }
    if (!hra::KvalitaSystem::instance || hra::KvalitaSystem::instance->StupenGrafiky() == 0) {
        state.SkipWithError("at the lowest graphics step the blocks hide instead of driving off");
        return;
    }
    bench::SteerAndWarm(world);
    hra::Engine::soucasneLitatko->UkonciHru();
    // The crash's own frames (panels, sounds, the camera's shake) are no part of the drive-off.
    for (int i = 0; i < 90; ++i) world.Frame(kFrame);
    if (!hra::Engine::instance->konecHry) {
        state.SkipWithError("the run did not end");
        return;
    }

    std::vector<double> ms, cpuMs;
    ms.reserve(std::size_t(state.max_iterations));
    cpuMs.reserve(std::size_t(state.max_iterations));
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        double cpu0 = bench::ThreadMs();
        auto t0 = Clock::now();
        world.Frame(kFrame);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        cpuMs.push_back(bench::ThreadMs() - cpu0);
    }
    bench::ReportTimes(state, ms);
    state.counters["p50_cpu_ms"] = bench::Percentile(cpuMs, 0.50);
    state.counters["p99_cpu_ms"] = bench::Percentile(cpuMs, 0.99);
    state.counters["moving_blocks"] = MovingBlocks();
}
BENCHMARK(BM_DriveOffFrame)->Iterations(10 * 90)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
