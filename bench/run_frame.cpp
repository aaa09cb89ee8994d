// One whole frame of a flying run: the real game started into its menu scene, a run started
// with Play, steering held. BM_RunFrame runs headless, reports the median, 99th percentile and
// worst frame time and checks that no steady frame of the run makes a heap allocation, in four
// forms: as the game plays it (its animation controllers live, its music on), with every
// animation controller switched off, with a sound of the run's table played every 30th frame
// on top, and silent (music stopped). BM_RenderedRunFrame draws every frame with the GL
// backend at 1280 x 720 under SDL's offscreen driver (set unless SDL_VIDEODRIVER is given),
// the corridor and the run's panel as a player sees them, waiting each frame for the device to
// finish.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "bench/support/menu_run.h"
#include "bench/support/offscreen_gl.h"
#include "engine/anim/animator.h"

namespace {

using bench::kFrame;

enum class Form { AsPlayed, ControllersOff, WithSounds, Silent };

// The music's source, playing; null when the start-up's music manager is missing.
const eng::AudioSource* Music() {
    hra::HudbaManager* hudba = hra::HudbaManager::instance;
    return hudba && hudba->audioSource ? hudba->audioSource.get() : nullptr;
}

void BM_RunFrame(benchmark::State& state, Form form) {
    eng::World world;
    if (const char* chyba = bench::FlyRun(world)) {
        state.SkipWithError(chyba);
        return;
    }
    int animators = 0;
    for (eng::Animator* a : eng::FindObjectsOfType<eng::Animator>()) {
        animators += a->enabled();
        if (form == Form::ControllersOff) a->SetEnabled(false);
    }
    if (form == Form::Silent && hra::HudbaManager::instance) hra::HudbaManager::instance->ZastavHudbu();
    hra::EngineZvuky* zvuky = hra::EngineZvuky::instance;
    if (form == Form::WithSounds && !zvuky) {
        state.SkipWithError("the run has no sound table");
        return;
    }
    auto eachFrame = [&](int frame) {
        if (form == Form::WithSounds && frame % 30 == 0) zvuky->ProvedOneShot(zvuky->meta);
    };
    bench::MeasureFrames(state, world, eachFrame);
    state.counters["animators_live"] = form == Form::ControllersOff ? 0 : animators;
    state.counters["music_playing"] = Music() && Music()->isPlaying();
}
// 30 s of flight: long enough to pass a world shift.
BENCHMARK_CAPTURE(BM_RunFrame, as_played, Form::AsPlayed)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RunFrame, controllers_off, Form::ControllersOff)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RunFrame, with_sounds, Form::WithSounds)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RunFrame, silent, Form::Silent)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

void BM_RenderedRunFrame(benchmark::State& state) {
    eng::World world;
    if (!bench::UseOffscreenGl(state)) return;
    if (const char* chyba = bench::FlyRun(world, {}, false)) {
        state.SkipWithError(chyba);
        return;
    }
    bench::SteerAndWarm(world);
    eng::RenderServer& server = eng::RenderServer::Get();
    server.backend().WaitIdle();

    std::vector<double> ms;
    ms.reserve(std::size_t(state.max_iterations));
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        world.Frame(kFrame);
        server.backend().WaitIdle();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    bench::ReportTimes(state, ms);
    state.counters["visible_renderers"] = server.stats().visibleRenderers;
    state.counters["score"] = hra::Engine::instance ? hra::Engine::instance->skore : 0;
}
// 20 s of flight, a world shift among them.
BENCHMARK(BM_RenderedRunFrame)->Iterations(20 * 90)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
