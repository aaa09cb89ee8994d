// Animation per frame: 1,000 objects each played by its animation controller, a looping clip
// of three curves (position, turn and scale); an interface panel of 20 items sliding, fading,
// turning and scaling on looping curves in groups of five; and the animation step of a flying
// run with its own controllers live (the machine's lean, the camera, the garage and the
// screen's edges), which is what they add to the run's frame. Each checks that a steady frame
// or step makes no heap allocation.
#include <benchmark/benchmark.h>

#include <string>

#include "_Skripty/GUI/Animace/GUIAnimace.h"
#include "bench/support/allocation_counter.h"
#include "bench/support/game_world.h"
#include "bench/support/menu_run.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"

namespace {

using bench::kFrame;

// Warm frames first, then the measured ones; a steady frame that allocates fails the benchmark.
void MeasureSteadyFrames(benchmark::State& state, eng::World& world) {
    for (int i = 0; i < 90; ++i) world.Frame(kFrame);
    long before = bench::HeapAllocations();
    for (auto _ : state) world.Frame(kFrame);
    long made = bench::HeapAllocations() - before;
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a steady frame allocated on the heap");
}

eng::ControllerPtr ThreeCurves() {
    using P = eng::AnimatedProperty;
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = "Tri krivky";
    c->AddState("Kmit", eng::LinearClip("Kmit", 1.5f, {{"", P::PositionY, 0, 2}, {"", P::RotationZ, 0, 90}, {"", P::ScaleX, 1, 1.5f}}, true));
    return c;
}

void BM_ThousandControllersOfThreeCurves(benchmark::State& state) {
    eng::SetConsoleLog(false);
    eng::World world;
    eng::RenderServer::Get().UseBackend(nullptr);
    eng::ControllerPtr controller = ThreeCurves();
    for (int i = 0; i < 1000; ++i) {
        eng::GameObject* o = eng::GameObject::Create("Animovany " + std::to_string(i));
        o->AddComponent<eng::Animator>()->SetController(controller);
    }
    MeasureSteadyFrames(state, world);
    state.counters["animators"] = eng::AnimationSystem::Get().count();
}
BENCHMARK(BM_ThousandControllersOfThreeCurves)->Iterations(900)->Unit(benchmark::kMicrosecond);

// Every channel on, looping, so the items never come to rest while they are measured.
void LoopEveryChannel(hra::GUIAnimace& a) {
    a.pruhlednost = {true, eng::AnimationCurve::Linear(0, 0, 1, 1), 1, true, false};
    a.pozice.aktivni = a.rotace.aktivni = true;
    a.pozice.krivky.x = eng::AnimationCurve::EaseInOut(0, -300, 1, 0);
    a.pozice.cyklovani = a.rotace.cyklovani = true;
    a.rotace.krivky.z = eng::AnimationCurve::Linear(0, -20, 1, 0);
    a.velikost.aktivni = a.velikost.cyklovani = true;
    a.velikost.krivka = eng::AnimationCurve::EaseInOut(0, 0.5f, 1, 1);
}

void BM_PanelOfTwentyAnimatedItems(benchmark::State& state) {
    eng::SetConsoleLog(false);
    eng::World world;
    eng::RenderServer::Get().UseBackend(nullptr);
    eng::Transform* panel = &eng::DefaultControls::CreateCanvas("Panel")->transform();
    auto* a = eng::GameObject::Create("Animace", panel)->AddComponent<hra::GUIAnimace>();
    LoopEveryChannel(*a);
    a->zobraz = {true, 0};
    for (int skupina = 0; skupina < 4; ++skupina) {
        hra::GUIAnimace::GUINastaveni g;
        g.cas = 0.1f;
        for (int i = 0; i < 5; ++i) {
            eng::Image* polozka = eng::DefaultControls::CreateImage(panel, "Polozka " + std::to_string(skupina * 5 + i));
            g.Pridej(&polozka->transform());
        }
        a->GUI.push_back(std::move(g));
    }
    a->Proved();
    MeasureSteadyFrames(state, world);
}
BENCHMARK(BM_PanelOfTwentyAnimatedItems)->Iterations(900)->Unit(benchmark::kMicrosecond);

void BM_AnimationStepOfARun(benchmark::State& state) {
    eng::World world;
    if (const char* chyba = bench::FlyRun(world)) {
        state.SkipWithError(chyba);
        return;
    }
    bench::SteerAndWarm(world);
    eng::AnimationSystem& animace = eng::AnimationSystem::Get();
    long before = bench::HeapAllocations();
    for (auto _ : state) animace.Step();
    long made = bench::HeapAllocations() - before;
    state.counters["animators"] = animace.count();
    state.counters["allocations_per_step"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a step of the run's controllers allocated on the heap");
}
BENCHMARK(BM_AnimationStepOfARun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
