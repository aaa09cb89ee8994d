// One whole frame of a flying run: the real game started into its menu scene, a run started
// with Play, steering held. BM_RunFrame runs headless, reports the median, 99th percentile and
// worst frame time and checks that no steady frame of the run makes a heap allocation;
// BM_RenderedRunFrame draws every frame with the GL backend at 1280 x 720 under SDL's offscreen
// driver (set unless SDL_VIDEODRIVER is given), the corridor and the run's panel as a player
// sees them, waiting each frame for the device to finish.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "bench/support/game_world.h"
#include "bench/support/offscreen_gl.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickKlavesy.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch_V2.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/Scena/NactiScenuInit.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics.h"
#include "engine/render/render_server.h"
#include "engine/ui/ui_system.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "scenes/register.h"

namespace {

using bench::kFrame;
using bench::StepUntil;

// The bench measures frames of a run, not its end: the body and its machine meet nothing of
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

void MakeGhost(eng::GameObject& body) {
    eng::Physics::IgnoreLayerCollision(Pilot::kVrstva, 0);
    for (eng::Collider* c : body.GetComponentsInChildren<eng::Collider>(true)) c->gameObject().SetLayer(Pilot::kVrstva);
    body.AddComponent<Pilot>();
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::size_t i = std::min(values.size() - 1, std::size_t(p * double(values.size())));
    std::nth_element(values.begin(), values.begin() + long(i), values.end());
    return values[i];
}

// How the run is steered: keys held to one side in the headset mode of every start, the same
// on a phone (the headset mode switched off as a failed XR start does), or a finger held on
// the phone's touch stick.
enum class Rizeni { Klavesy, TelefonKlavesy, TelefonPrst };

// On a phone the menu comes again, in the touch scheme with the stick shown.
bool NaTelefon(benchmark::State& state, eng::World& world) {
    hra::VR_System::instance->StopXR(true);
    for (int i = 0; i < 3; ++i) world.Frame(kFrame);
    if (!StepUntil(world, [] { return hra::Engine::instance && eng::SceneManager::GetActiveScene().name == "Menu"; }, 10) ||
        hra::VR_System::MamVR()) {
        state.SkipWithError("the phone's menu did not load");
        return false;
    }
    return true;
}

bool DrzPrst(benchmark::State& state, eng::World& world) {
    eng::Vector2 stred;
    if (!eng::UiSystem::Get().ScreenCentreOf("Rozsah", stred)) {
        state.SkipWithError("the touch stick is not shown");
        return false;
    }
    eng::Touchscreen& obrazovka = eng::InputSystem::Find()->touchscreen();
    obrazovka.SetPresent(true);
    obrazovka.Begin(0, stred);
    world.Frame(kFrame);
    obrazovka.Move(0, stred + eng::Vector2(33, 11));
    return true;
}

// The game from its first scene to a run flying for 12 s; false, with the reason given to the
// benchmark, when it does not get there.
bool StartFlyingRun(benchmark::State& state, eng::World& world, Rizeni rizeni = Rizeni::Klavesy) {
    eng::InputSystem::Install();
    eng::AudioSystem::Get();
    scenes::RegisterGameScenes(world.scenes());
    world.scenes().QueueLoad(0, eng::LoadSceneMode::Single);
    if (!StepUntil(world, [] { return hra::Engine::instance && eng::SceneManager::GetActiveScene().name == "Menu"; }, 10)) {
        state.SkipWithError("the menu scene did not load");
        return false;
    }
    if (rizeni != Rizeni::Klavesy && !NaTelefon(state, world)) return false;
    hra::Engine::instance->Play();
    if (!StepUntil(world, [] { return hra::Engine::instance->startHry; }, 5)) {
        state.SkipWithError("the run did not start");
        return false;
    }
    // Steering held to one side, as a player leans through a turn.
    if (auto* klavesy = eng::FindObjectOfType<hra::OvladaniJoystickKlavesy>()) {
        klavesy->SetEnabled(false);
        klavesy->vysledekJoysticku = rizeni == Rizeni::TelefonPrst ? eng::Vector2(0) : eng::Vector2(0.3f, 0.1f);
    }
    if (rizeni == Rizeni::TelefonPrst && !DrzPrst(state, world)) return false;
    MakeGhost(hra::Engine::instance->gameObject());
    // Warm: long enough for the first segment removals and their one-time allocations.
    for (int i = 0; i < 12 * 90; ++i) world.Frame(kFrame);
    if (!hra::EngineProstredi::instance) {
        state.SkipWithError("the scene has no world generation");
        return false;
    }
    return true;
}

void ReportTimes(benchmark::State& state, const std::vector<double>& ms) {
    state.counters["p50_ms"] = Percentile(ms, 0.50);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["worst_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
}

// Each benchmark starts the game as a new process would.
void UseSettings() {
    hra::NactiScenuInit::init = false;
    eng::SetConsoleLog(false);
    eng::Prefs::Use(std::make_unique<eng::MemoryPrefsStore>());
    eng::ProtectedPrefs::UseProcessKey();
    eng::Random::InitState(7);
}

// Frame times of the flying run and its heap allocations in steady frames.
void MeasureRunFrames(benchmark::State& state, Rizeni rizeni) {
    UseSettings();
    eng::World world;
    eng::RenderServer::Get().UseBackend(nullptr);
    if (!StartFlyingRun(state, world, rizeni)) return;

    std::vector<double> ms;
    ms.reserve(std::size_t(state.max_iterations));
    // A frame that places or removes a corridor segment, makes or destroys objects or shifts the
    // world, or one of the few after it while the physics trees settle, counts as a spawn frame;
    // the rest are steady.
    constexpr int kSettleFrames = 9;
    long steady = 0, spawned = 0;
    int spawnFrames = 0, sinceSpawn = kSettleFrames + 1;
    using Clock = std::chrono::steady_clock;
    const hra::EngineProstredi* corridor = hra::EngineProstredi::instance;
    for (auto _ : state) {
        int objects = world.objectCount();
        std::size_t segments = corridor->SeznamBloku().size();
        const eng::Transform* last = corridor->InstancovanyBlok();
        int banked = hra::Engine::instance->skoreVzdalenostUlozena;
        long before = bench::HeapAllocations();
        auto t0 = Clock::now();
        world.Frame(kFrame);
        auto t1 = Clock::now();
        long made = bench::HeapAllocations() - before;
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        bool changed = world.objectCount() != objects || corridor->SeznamBloku().size() != segments ||
                       corridor->InstancovanyBlok() != last || hra::Engine::instance->skoreVzdalenostUlozena != banked;
        sinceSpawn = changed ? 0 : sinceSpawn + 1;
        if (sinceSpawn <= kSettleFrames) {
            spawned += made;
            ++spawnFrames;
        } else {
            steady += made;
        }
    }
    int steadyFrames = int(state.iterations()) - spawnFrames;
    ReportTimes(state, ms);
    state.counters["steady_allocations_per_frame"] = steadyFrames ? double(steady) / steadyFrames : 0;
    state.counters["spawn_frames"] = spawnFrames;
    state.counters["allocations_per_spawn_frame"] = spawnFrames ? double(spawned) / spawnFrames : 0;
    state.counters["score"] = hra::Engine::instance ? hra::Engine::instance->skore : 0;
    state.counters["segments_live"] = corridor->PocetSegmentu();
    if (auto* s = eng::FindObjectOfType<hra::OvladaniJoystickTouch_V2>(); s && rizeni == Rizeni::TelefonPrst)
        state.counters["stick_x"] = s->vysledek.lerp.x;
    // Reported with the figures, which a skipped benchmark would not print otherwise.
    if (steady > 0) {
        static std::string zprava;
        zprava = std::to_string(steady) + " allocations in steady frames; p99 " +
                 std::to_string(state.counters["p99_ms"].value) + " ms";
        state.SkipWithError(zprava.c_str());
    }
}

void BM_RunFrame(benchmark::State& state) { MeasureRunFrames(state, Rizeni::Klavesy); }
// 30 s of flight: long enough to pass a world shift.
BENCHMARK(BM_RunFrame)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

// A phone's run steered by keys, and by a finger held on the touch stick: the stick's cost is
// the difference of the two.
void BM_RunFramePhoneKeys(benchmark::State& state) { MeasureRunFrames(state, Rizeni::TelefonKlavesy); }
BENCHMARK(BM_RunFramePhoneKeys)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);
void BM_RunFrameTouchStick(benchmark::State& state) { MeasureRunFrames(state, Rizeni::TelefonPrst); }
BENCHMARK(BM_RunFrameTouchStick)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

void BM_RenderedRunFrame(benchmark::State& state) {
    UseSettings();
    eng::World world;
    if (!bench::UseOffscreenGl(state) || !StartFlyingRun(state, world)) return;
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
    ReportTimes(state, ms);
    state.counters["visible_renderers"] = server.stats().visibleRenderers;
    state.counters["score"] = hra::Engine::instance ? hra::Engine::instance->skore : 0;
}
// 20 s of flight, a world shift among them.
BENCHMARK(BM_RenderedRunFrame)->Iterations(20 * 90)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
