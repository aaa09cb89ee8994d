// One frame of a world with many components, each with an Update and a waiting routine.
// Also checks that a steady-state frame makes no heap allocation.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"

#include "engine/core/world.h"
#include "engine/util/log.h"

namespace {

class Ticker : public eng::Component {
public:
    int updates = 0;
    int wakes = 0;
    void Update() override { ++updates; }
    eng::Routine Pulse() {
        while (true) {
            co_await eng::WaitSeconds(0.1);
            ++wakes;
        }
    }
};

void BM_Frame(benchmark::State& state) {
    const int count = int(state.range(0));
    eng::World world;
    for (int i = 0; i < count; ++i) {
        auto* t = eng::GameObject::Create("T")->AddComponent<Ticker>();
        t->StartRoutine(t->Pulse());
    }
    for (int i = 0; i < 20; ++i) world.Frame(1.0 / 90.0);

    long before = bench::HeapAllocations();
    for (auto _ : state) world.Frame(1.0 / 90.0);
    long made = bench::HeapAllocations() - before;

    // Printed with an SI prefix: "15n" is 15 ns per component per frame.
    state.counters["s_per_component"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a steady-state frame allocated on the heap");
}
BENCHMARK(BM_Frame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
