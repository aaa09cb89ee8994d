// Tilt steering: one frame of the sensor source on its own, and a whole run frame steered by a
// turned phone (p50, p99, steady allocations).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"
#include "_Skripty/VR/VR_System.h"
#include "bench/support/allocation_counter.h"
#include "bench/support/menu_run.h"
#include "engine/input/scripted_input.h"
#include "engine/input/sensors.h"
#include "engine/store/prefs.h"

namespace {

// Only the yaw varies; the other two angles stay at 3 and 1, so two calls differ by the turn
// alone: Natoc(0) then Natoc(10) is a 10 degree turn.
void Natoc(float yaw) { eng::ScriptedInput::SetAttitude(eng::RightHandedAttitude(eng::Euler(3, yaw, 1))); }

void BM_GyroSteering(benchmark::State& state) {
    eng::World world;
    std::string chyba;
    eng::ScriptedInput::Install("", chyba);
    Natoc(0);
    world.Frame(bench::kFrame);
    eng::GameObject::Create("OvladaniGyroSystem")->AddComponent<hra::OvladaniGyroSystem>();
    eng::GameObject* go = eng::GameObject::Create("OvladaniGyro");
    auto* g = go->AddComponent<hra::OvladaniGyro>();
    g->gyroObjekt = &eng::GameObject::Create("gyroObjekt", &go->transform())->transform();
    world.Frame(bench::kFrame);
    // Switched on while the phone still reads yaw 0; the turn to 10 comes after, so the measured
    // updates work on a turned phone.
    g->SetAktivni(true);
    Natoc(10);
    world.Frame(bench::kFrame);
    const long before = bench::HeapAllocations();
    for (auto _ : state) {
        // Called directly instead of through a world frame, so the time is this component's alone;
        // the attitude stays fixed throughout the loop.
        g->Update();
        benchmark::DoNotOptimize(g->vysledekJoysticku);
    }
    state.counters["allocations_per_frame"] = double(bench::HeapAllocations() - before) / double(state.iterations());
    state.counters["gyro_x"] = g->vysledekJoysticku.x;
    // A static that outlives this world; cleared so that a later benchmark in the process doesn't
    // inherit it.
    hra::OvladaniGyroSystem::podporovano = false;
}
BENCHMARK(BM_GyroSteering)->Unit(benchmark::kNanosecond);

// A phone: no VR, the sensor switched on and the phone turned 10 degrees to the right.
void NaTelefonu() {
    hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
    std::string chyba;
    eng::ScriptedInput::Install("", chyba);
    Natoc(0);
    hra::OvladaniGyroSystem::podporovano = true;
    eng::Prefs::SetInt("ovladanigyro", 1);
    // There may be no current sensor or no steering instance, so both are checked before use.
    if (eng::AttitudeSensor* s = eng::AttitudeSensor::current()) s->Enable();
    if (hra::OvladaniGyro::instance) hra::OvladaniGyro::instance->SetAktivni(true);
}

void BM_GyroRunFrame(benchmark::State& state) {
    std::unique_ptr<eng::World> world;
    if (const char* e = bench::StartRun(world, NaTelefonu)) {
        state.SkipWithError(e);
        return;
    }
    // Without this check a run with tilt steering off would still yield plausible times, measuring
    // the wrong thing.
    if (!hra::OvladaniGyro::instance || !hra::OvladaniGyro::instance->Aktivni()) {
        state.SkipWithError("tilt steering is not on");
        return;
    }
    // The run started at yaw 0, so this turn holds for all 30 * 90 = 2,700 measured frames.
    Natoc(10);
    bench::MeasureFrames(state, *world);
    state.counters["gyro_x"] = hra::OvladaniGyro::instance ? hra::OvladaniGyro::instance->vysledekJoysticku.x : 0;
    hra::OvladaniGyroSystem::podporovano = false;
}
BENCHMARK(BM_GyroRunFrame)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
