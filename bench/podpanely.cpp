// A panel of 50 graphics fading (one frame of the running fade routine, the world frame
// around it included) and 8 parallax layers following a turning camera. Reports the CPU time
// per frame and checks that neither allocates on the heap in a steady frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/allocation_counter.h"

#include "_Skripty/Managery/ParalaxManager.h"
#include "_Skripty/Panely/SubPanel_ZobrazSchovej.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "engine/util/log.h"

namespace {

// Seconds per frame at 90 frames a second, about 0.0111.
constexpr double kFrame = 1.0 / 90.0;

void BM_FadeOverFiftyGraphics(benchmark::State& state) {
    eng::SetConsoleLog(false);
    eng::World world;
    eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
    eng::GameObject* panel = &eng::DefaultControls::CreatePanel(&canvas->transform(), "Panel")->gameObject();
    // Counts from 1, so 49 images join the panel, whose own graphic makes the fiftieth; the
    // "graphics" counter reports the number really found.
    for (int i = 1; i < 50; ++i) eng::DefaultControls::CreateImage(&panel->transform(), "Image", {20, 20});
    eng::GameObject* go = eng::GameObject::Create("Prepinac");
    // Stays inactive until the starting state and the panel list are filled in, so the component
    // first becomes active with its settings complete.
    go->SetActive(false);
    auto* z = go->AddComponent<hra::SubPanel_ZobrazSchovej>();
    z->pocatecni = hra::SubPanel_ZobrazSchovej::PocatecniStav::Zobrazeny;
    hra::SubPanel_ZobrazSchovej::PanelNastaveni p;
    p.panel = panel;
    // Slow enough that the fade runs through every measured frame.
    p.viditelnost = {true, 0, {true, 0.0001f}};
    z->panel.push_back(std::move(p));
    go->SetActive(true);
    z->Proved();
    // Ten frames let the fade get going, so whatever its start allocates falls before the count
    // begins.
    for (int i = 0; i < 10; ++i) world.Frame(kFrame);
    long before = bench::HeapAllocations();
    for (auto _ : state) world.Frame(kFrame);
    long made = bench::HeapAllocations() - before;
    // Searched only after the count is closed, so memory taken by the search is not charged to the
    // frames.
    state.counters["graphics"] = double(panel->GetComponentsInChildren<eng::Graphic>().size());
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a frame of the fade allocated on the heap");
    // A panel switched off by now means some measured frames had no fade to run, which would make
    // the time and the zero count meaningless.
    if (!panel->activeSelf()) state.SkipWithError("the fade ended while it was measured");
}
BENCHMARK(BM_FadeOverFiftyGraphics)->Unit(benchmark::kMicrosecond);

// Calls the manager's Update directly instead of running world frames, so the time covers only
// turning the camera and moving the layers.
void BM_ParallaxEightLayers(benchmark::State& state) {
    eng::SetConsoleLog(false);
    eng::World world;
    eng::GameObject* kamera = eng::GameObject::Create("Kamera");
    auto* paralaxa = eng::GameObject::Create("Paralaxa")->AddComponent<hra::ParalaxManager>();
    paralaxa->ridici = &kamera->transform();
    for (int i = 0; i < 8; ++i) {
        hra::ParalaxManager::PlochaNastaveni p;
        // Layers get factors from 0.1 to 0.8, so each one moves by a different amount.
        p.nasobicPosun = 0.1f * float(i + 1);
        p.plocha = &eng::GameObject::Create("Vrstva")->transform();
        paralaxa->plocha.push_back(std::move(p));
    }
    // Gives the new objects their first frame before counting starts.
    world.Frame(kFrame);
    float uhel = 0;
    long before = bench::HeapAllocations();
    for (auto _ : state) {
        // The step is in radians and the result in degrees: the first pass gives a pitch of about
        // 6.4 and a yaw of about 22.9. The camera thus has a new rotation for each Update, within
        // 10 and 30 degrees either way.
        uhel += 0.7f;
        kamera->transform().SetEulerAngles({10.f * std::sin(uhel), 30.f * std::cos(uhel), 0});
        paralaxa->Update();
    }
    long made = bench::HeapAllocations() - before;
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a parallax frame allocated on the heap");
}
BENCHMARK(BM_ParallaxEightLayers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
