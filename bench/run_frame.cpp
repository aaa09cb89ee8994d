// One whole frame of a flying run: the real game started into its menu scene, a run started
// with Play, steering held. BM_RunFrame runs headless, reports the median, 99th percentile and
// worst frame time and checks that no steady frame of the run makes a heap allocation, in five
// forms: as the game plays it (its animation controllers live, its music on), with every
// animation controller switched off, with a sound of the run's table played every 30th frame
// on top, silent (music stopped), and with its render frame read each frame (so built as a
// window run builds it, though nothing draws it); and on a phone (the headset mode switched
// off, as a failed XR start does) steered by keys or by a finger held on the touch stick,
// whose cost is the difference of the two (BM_StickShare measures that difference within one
// run). BM_RenderedRunFrame draws every frame with the GL
// backend at 1280 x 720 under SDL's offscreen driver (set unless SDL_VIDEODRIVER is given),
// the corridor and the run's panel as a player sees them, waiting each frame for the device to
// finish, and reports the game's own processor time per frame beside it (the backend's drawing
// and waiting left out).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch_V2.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "bench/support/menu_run.h"
#include "bench/support/offscreen_gl.h"
#include "engine/anim/animator.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_system.h"

namespace {

using bench::kFrame;
using bench::StepUntil;

enum class Form { AsPlayed, ControllersOff, WithSounds, Silent, FrameBuilt };

// On a phone the menu comes again, in the touch scheme with the stick shown. Returns an error
// text, or null.
const char* NaTelefon(eng::World& world) {
    hra::VR_System::instance->StopXR(true);
    for (int i = 0; i < 3; ++i) world.Frame(kFrame);
    if (!StepUntil(world, [] { return hra::Engine::instance && eng::SceneManager::GetActiveScene().name == "Menu"; }, 10) ||
        hra::VR_System::MamVR())
        return "the phone's menu did not load";
    return nullptr;
}

const char* DrzPrst(eng::World& world) {
    eng::Vector2 stred;
    if (!eng::UiSystem::Get().ScreenCentreOf("Rozsah", stred)) return "the touch stick is not shown";
    eng::Touchscreen& obrazovka = eng::InputSystem::Find()->touchscreen();
    obrazovka.SetPresent(true);
    obrazovka.Begin(0, stred);
    world.Frame(kFrame);
    obrazovka.Move(0, stred + eng::Vector2(33, 11));
    return nullptr;
}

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
    // Once read, the frame is built in every frame from then on (the warming ones among them).
    if (form == Form::FrameBuilt) benchmark::DoNotOptimize(eng::RenderServer::Get().stats().visibleRenderers);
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
BENCHMARK_CAPTURE(BM_RunFrame, frame_built, Form::FrameBuilt)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

// A phone's run steered by the keys held to one side, or by a finger held on the touch stick.
void BM_RunFramePhone(benchmark::State& state, bool prst) {
    eng::World world;
    const char* chyba = nullptr;
    const char* start = bench::FlyRun(world, [&] { chyba = NaTelefon(world); });
    if (!chyba) chyba = start;
    if (!chyba && prst) chyba = DrzPrst(world);
    if (chyba) {
        state.SkipWithError(chyba);
        return;
    }
    bench::MeasureFrames(state, world, {}, prst ? eng::Vector2(0) : bench::kLeanedSteering);
    if (auto* s = eng::FindObjectOfType<hra::OvladaniJoystickTouch_V2>(); s && prst) state.counters["stick_x"] = s->vysledek.lerp.x;
}
BENCHMARK_CAPTURE(BM_RunFramePhone, keys, false)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RunFramePhone, touch_stick, true)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

// The stick's share of a phone run's frame. Two separate runs on a shared machine drift apart by
// more than the stick costs, so this flies one run with the finger on the stick for half of its
// seconds (the keys holding the lean in the others), comparing the two halves' frames as
// BM_ProbeShare does: `p99_delta_us` is the stick's share of the 99th percentile.
void BM_StickShare(benchmark::State& state) {
    eng::World world;
    const char* chyba = nullptr;
    const char* start = bench::FlyRun(world, [&] { chyba = NaTelefon(world); });
    if (!chyba) chyba = start;
    eng::Vector2 stred;
    if (!chyba && !eng::UiSystem::Get().ScreenCentreOf("Rozsah", stred)) chyba = "the touch stick is not shown";
    if (chyba) {
        state.SkipWithError(chyba);
        return;
    }
    bench::SteerAndWarm(world);
    auto* klavesy = eng::FindObjectOfType<hra::OvladaniJoystickKlavesy>(true);
    eng::Touchscreen& obrazovka = eng::InputSystem::Find()->touchscreen();
    obrazovka.SetPresent(true);
    const eng::Vector2 tah = stred + eng::Vector2(33, 11);
    bool drzi = false;
    auto prepni = [&](bool prst, int inSecond) {
        if (inSecond == 0 && prst != drzi) {
            if (prst) obrazovka.Begin(0, stred);
            else obrazovka.End(0, tah);
            if (klavesy) klavesy->vysledekJoysticku = prst ? eng::Vector2(0) : bench::kLeanedSteering;
            drzi = prst;
        } else if (inSecond == 1 && prst) {
            obrazovka.Move(0, tah);
        }
    };
    bench::MeasureShare(state, world, prepni, "p99_stick_ms", "p99_keys_ms");
}
// 180 s of flight, half of it with the finger on the stick (see BM_ProbeShare).
BENCHMARK(BM_StickShare)->Iterations(180 * 90)->Unit(benchmark::kMicrosecond);

void BM_RenderedRunFrame(benchmark::State& state) {
    eng::World world;
    bench::TimedBackend* backend = bench::UseTimedOffscreenGl(state);
    if (!backend) return;
    if (const char* chyba = bench::FlyRun(world, {}, false)) {
        state.SkipWithError(chyba);
        return;
    }
    bench::SteerAndWarm(world);
    eng::RenderServer& server = eng::RenderServer::Get();
    server.backend().WaitIdle();

    // The game's share: the main thread's processor time in the frame outside the backend.
    std::vector<double> ms, gameMs;
    ms.reserve(std::size_t(state.max_iterations));
    gameMs.reserve(std::size_t(state.max_iterations));
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        double cpu0 = bench::ThreadMs(), inBackend0 = backend->cpuMs();
        auto t0 = Clock::now();
        world.Frame(kFrame);
        server.backend().WaitIdle();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        gameMs.push_back(bench::ThreadMs() - cpu0 - (backend->cpuMs() - inBackend0));
    }
    bench::ReportTimes(state, ms);
    double total = 0;
    for (double g : gameMs) total += g;
    state.counters["game_cpu_mean_ms"] = gameMs.empty() ? 0 : total / double(gameMs.size());
    state.counters["game_cpu_p50_ms"] = bench::Percentile(gameMs, 0.50);
    state.counters["game_cpu_p99_ms"] = bench::Percentile(gameMs, 0.99);
    state.counters["visible_renderers"] = server.stats().visibleRenderers;
    state.counters["score"] = hra::Engine::instance ? hra::Engine::instance->skore : 0;
}
// 20 s of flight, a world shift among them.
BENCHMARK(BM_RenderedRunFrame)->Iterations(20 * 90)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
