// Menu frames of the real game through the headset rig, the mouse resting on "Arcade" so the
// right hand, its laser and the reticle point at it: the rig's selection check against the
// menu canvas and whole frames with the two hand followers. Reports the 99th percentiles and
// checks that a steady frame makes no heap allocation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "_Skripty/Scena/NactiScenuInit.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "bench/support/menu_run.h"
#include "engine/input/input_system.h"
#include "engine/ui/event_system.h"

namespace {

using Clock = std::chrono::steady_clock;

double Us(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

// The mouse over a named object, through the camera that shows it; the error text, or null.
const char* MouseOn(const char* name) {
    eng::GameObject* go = eng::GameObject::Find(name);
    hra::VR_Kamera* rig = hra::VR_Kamera::instance;
    eng::InputSystem* input = eng::InputSystem::Find();
    if (!rig || !rig->kamera) return "the menu has no rig";
    if (!go) return "the menu has no \"Arcade\"";
    if (!input) return "the world has no input";
    input->mouse().SetPresent(true);
    input->mouse().MoveTo(eng::Vector2(rig->kamera->WorldToScreenPoint(go->transform().position())));
    return nullptr;
}

void BM_VRMenuVyber(benchmark::State& state) {
    hra::NactiScenuInit::init = false;
    std::unique_ptr<eng::World> world;
    if (const char* chyba = bench::StartMenu(world)) {
        state.SkipWithError(chyba);
        return;
    }
    // Warm: the cover faded and the menu's entrance over; then the reticle eases onto the
    // button and every list reaches its size.
    for (int i = 0; i < 3 * 90; ++i) world->Frame(bench::kFrame);
    if (const char* chyba = MouseOn("Arcade")) {
        state.SkipWithError(chyba);
        return;
    }
    for (int i = 0; i < 2 * 90; ++i) world->Frame(bench::kFrame);
    hra::VR_Kamera* rig = hra::VR_Kamera::instance;
    eng::EventSystem* udalosti = eng::EventSystem::current();
    eng::GameObject* vybrane = udalosti ? udalosti->currentSelectedGameObject() : nullptr;
    if (!vybrane || vybrane->name() != "Arcade") {
        state.SkipWithError("the reticle does not select \"Arcade\"");
        return;
    }

    std::vector<double> kontrola, snimek;
    kontrola.reserve(std::size_t(state.max_iterations));
    snimek.reserve(std::size_t(state.max_iterations));
    const long pred = bench::HeapAllocations();
    for (auto _ : state) {
        Clock::time_point a = Clock::now();
        world->Frame(bench::kFrame);
        Clock::time_point b = Clock::now();
        rig->ZjisteniSelectable();
        Clock::time_point c = Clock::now();
        snimek.push_back(Us(a, b));
        kontrola.push_back(Us(b, c));
    }
    const long alokace = bench::HeapAllocations() - pred;
    state.counters["check_p99_us"] = bench::Percentile(kontrola, 0.99);
    state.counters["check_p50_us"] = bench::Percentile(kontrola, 0.50);
    state.counters["frame_p99_us"] = bench::Percentile(snimek, 0.99);
    state.counters["allocs_per_frame"] = double(alokace) / double(state.iterations());
    if (alokace != 0) state.SkipWithError("a steady menu frame allocated on the heap");
}
BENCHMARK(BM_VRMenuVyber)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunCountingBullet(argc, argv); }
