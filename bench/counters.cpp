// A thousand older counters, each with a text and a fill, counting up and down across their
// range frame after frame (the garage bars, gun gauges and cockpit counters are of this kind).
// Also checks that a counting frame makes no heap allocation.
#include <benchmark/benchmark.h>

#include <vector>

#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu.h"
#include "bench/support/allocation_counter.h"
#include "engine/core/world.h"
#include "engine/util/log.h"

namespace {

std::vector<hra::GUIZvetsujHodnotu*> Counters(int count) {
    std::vector<hra::GUIZvetsujHodnotu*> counters;
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = eng::GameObject::Create("Counter");
        auto* c = go->AddComponent<hra::GUIZvetsujHodnotu>();
        c->text = go->AddComponent<eng::Text>();
        c->progress = go->AddComponent<eng::Image>();
        c->cislo = float(i % 600);
        counters.push_back(c);
    }
    return counters;
}

// Every 300 frames the targets flip to the other end of the range, so most counters are always
// counting and rewriting their texts.
void Retarget(const std::vector<hra::GUIZvetsujHodnotu*>& counters, int frame) {
    if (frame % 300 != 0) return;
    float cil = (frame / 300) % 2 ? 0.f : 600.f;
    for (hra::GUIZvetsujHodnotu* c : counters) c->cislo = cil;
}

void BM_ThousandOlderCounters(benchmark::State& state) {
    eng::SetConsoleLog(false);
    eng::World world;
    std::vector<hra::GUIZvetsujHodnotu*> counters = Counters(1000);
    int frame = 0;
    for (; frame < 700; ++frame) {
        Retarget(counters, frame);
        world.Frame(1.0 / 90.0);
    }
    const long before = bench::HeapAllocations();
    for (auto _ : state) {
        Retarget(counters, frame++);
        world.Frame(1.0 / 90.0);
    }
    const long made = bench::HeapAllocations() - before;
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a steady-state frame allocated on the heap");
}
BENCHMARK(BM_ThousandOlderCounters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
