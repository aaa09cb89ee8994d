// The headset platform's costs: the overlay pause and its restore in a full corridor, a local
// leaderboard write with a 10-row read, and the idle platform and web pumps (no allocation).
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "bench/support/game_world.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/Oculus/OculusManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/core/world.h"
#include "engine/net/web_request.h"
#include "engine/platform/application.h"
#include "engine/platform/headset_platform.h"
#include "engine/util/log.h"

namespace {

using bench::kFrame;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The real game, a run flying for 10 s so the corridor is full; each iteration pauses for the
// overlay from "Ingame" and restores.
void BM_OverlayPauseAndRestore(benchmark::State& state) {
    eng::World world;
    if (!bench::StartGameInMenu(world)) {
        state.SkipWithError("the menu scene did not load");
        return;
    }
    hra::Engine::instance->Play();
    for (int i = 0; i < 10 * 90; ++i) world.Frame(kFrame);
    hra::OculusManager* om = hra::OculusManager::instance;
    hra::PanelManager* pm = hra::PanelManager::instance;
    if (!om || !pm) {
        state.SkipWithError("no platform bridge in the game scene");
        return;
    }
    double pause = 0, restore = 0, worstPause = 0, worstRestore = 0;
    std::size_t off = 0;
    for (auto _ : state) {
        pm->ZobrazPanel(std::string("Ingame"));
        eng::Application::SetFocused(false);
        auto t0 = Clock::now();
        om->TestujDash();
        auto t1 = Clock::now();
        off = om->renderery.size() + om->canvasy.size();
        eng::Application::SetFocused(true);
        auto t2 = Clock::now();
        om->TestujDash();
        auto t3 = Clock::now();
        pause += Ms(t0, t1);
        restore += Ms(t2, t3);
        worstPause = std::max(worstPause, Ms(t0, t1));
        worstRestore = std::max(worstRestore, Ms(t2, t3));
    }
    const double n = double(state.iterations());
    state.counters["pause_ms"] = pause / n;
    state.counters["restore_ms"] = restore / n;
    state.counters["pause_worst_ms"] = worstPause;
    state.counters["restore_worst_ms"] = worstRestore;
    state.counters["switched_off"] = double(off);
    state.counters["objects"] = world.objectCount();
}
BENCHMARK(BM_OverlayPauseAndRestore)->Iterations(200)->Unit(benchmark::kMicrosecond);

// A board of 500 entries in a file in WAL mode, as the game keeps it.
void BM_LocalWriteAndTenRowRead(benchmark::State& state) {
    eng::SetConsoleLog(false);
    const std::string path = (std::filesystem::temp_directory_path() / ("litatko-bench-boards-" + std::to_string(getpid()) + ".db")).string();
    {
        eng::LocalLeaderboards boards(path);
        for (int i = 0; i < 500; ++i) boards.Write("Explorer", {"P" + std::to_string(i), "", ""}, i * 3);
        eng::LocalLeaderboards& b = boards;
        std::vector<eng::LeaderboardEntry> rows;
        std::int64_t score = 0;
        for (auto _ : state) {
            b.Write("Explorer", {"PILOT", "", ""}, ++score);
            b.Read("Explorer", 10, eng::LeaderboardFilter::None, eng::LeaderboardStart::CenteredOnViewerOrTop, "PILOT", rows);
            benchmark::DoNotOptimize(rows.data());
        }
        state.counters["rows"] = double(rows.size());
    }
    for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path + s);
}
BENCHMARK(BM_LocalWriteAndTenRowRead)->Unit(benchmark::kMicrosecond);

// Frames of an otherwise empty world whose platform and web services exist and have nothing to do.
void BM_IdlePlatformAndWebPumps(benchmark::State& state) {
    eng::SetConsoleLog(false);
    eng::World world;
    eng::HeadsetPlatform::Install(std::make_unique<eng::LocalHeadsetPlatform>(eng::LocalPlatformOptions{}));
    auto refused = eng::WebRequest::GetText("file:///nothing");
    for (int i = 0; i < 10; ++i) world.Frame(kFrame);
    long allocations = 0;
    for (auto _ : state) {
        long before = bench::HeapAllocations();
        world.Frame(kFrame);
        allocations += bench::HeapAllocations() - before;
    }
    state.counters["allocations_per_frame"] = double(allocations) / double(state.iterations());
    if (allocations > 0) state.SkipWithError("an idle pump allocated");
}
BENCHMARK(BM_IdlePlatformAndWebPumps)->Iterations(10000);

}  // namespace

BENCHMARK_MAIN();
