// The headset's share of a run: a whole run frame through the rig with two hand controllers,
// the tilt steering and its readers (p50, p99, steady allocations), and reading the two hand
// controllers on their own.
#include <benchmark/benchmark.h>

#include <memory>

#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "bench/support/allocation_counter.h"
#include "bench/support/menu_run.h"
#include "engine/xr/xr.h"

namespace {

using eng::xr::XR;

// Two hand controllers, the right one tilted to steer and its stick pushed.
void DrziOvladace() {
    XR::Connect("Left", eng::xr::kHandController | eng::xr::Left);
    const int pravy = XR::Connect("Right", eng::xr::kHandController | eng::xr::Right).id;
    XR::SetFeature(pravy, eng::xr::QuaternionFeature::DeviceRotation, eng::Euler(-30, 8, 0));
    XR::SetFeature(pravy, eng::xr::Vector2Feature::Primary2DAxis, {0.2f, 0});
    XR::SetFeature(pravy, eng::xr::BoolFeature::TriggerButton, true);
    if (hra::VR_Ovladani::instance) hra::VR_Ovladani::instance->kontroler.thumbstick.aktivniVzdy = true;
}

void BM_VRRunFrame(benchmark::State& state) {
    std::unique_ptr<eng::World> world;
    if (const char* e = bench::StartRun(world, DrziOvladace)) {
        state.SkipWithError(e);
        return;
    }
    if (!hra::VR_Nastaveni::instance || !hra::VR_Nastaveni::instance->Init() || !hra::VR_Kontroler::instance) {
        state.SkipWithError("the run is not seen through the headset rig");
        return;
    }
    bench::MeasureFrames(state, *world);
    const eng::Vector3 v = hra::VR_Ovladani::instance ? hra::VR_Ovladani::instance->vysledekJoysticku : eng::Vector3(0.f);
    state.counters["vr_steering_x"] = v.x;
}
// 30 s of flight: long enough to pass a world shift.
BENCHMARK(BM_VRRunFrame)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

// The two readers' per-frame work: buttons, analog values, stick and pose of both hands.
void BM_ReadTwoControllers(benchmark::State& state) {
    eng::World world;
    XR::Connect("Left", eng::xr::kHandController | eng::xr::Left);
    XR::Connect("Right", eng::xr::kHandController | eng::xr::Right);
    eng::GameObject* go = eng::GameObject::Create("Ovladace");
    auto* levy = go->AddComponent<hra::XR_Ovladac>();
    levy->vlastnosti = eng::xr::kHandController | eng::xr::Left;
    levy->PripojeneZarizeni({});
    auto* pravy = go->AddComponent<hra::XR_Ovladac>();
    pravy->vlastnosti = eng::xr::kHandController | eng::xr::Right;
    pravy->PripojeneZarizeni({});
    long before = bench::HeapAllocations();
    for (auto _ : state) {
        levy->Update();
        pravy->Update();
        benchmark::DoNotOptimize(levy->trigger.hodnota + pravy->trigger.hodnota);
    }
    state.counters["allocations_per_read"] = double(bench::HeapAllocations() - before) / double(state.iterations());
}
BENCHMARK(BM_ReadTwoControllers)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
