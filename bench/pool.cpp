// Lending and returning pooled objects from a warm pool.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"

#include "_Skripty/Poll/PollManager.h"
#include "engine/core/world.h"

namespace {

// Times a frame that lends count objects and hands them all back before the world steps. The pool
// object is inactive while its fields are filled in and is switched on only afterwards.
void BM_LendAndReturn(benchmark::State& state) {
    const int count = int(state.range(0));
    eng::World world;
    eng::GameObject::Create("PollSystem")->AddComponent<hra::PollSystem>();
    eng::GameObject* shot = eng::GameObject::CreateAsset("Strela");
    shot->AddComponent<hra::PollObjekt>();
    eng::GameObject* go = eng::GameObject::Create("Pool");
    go->SetActive(false);
    auto* pool = go->AddComponent<hra::PollManager>();
    pool->instance.objekty = {shot};
    pool->vPollu.schovej = true;
    pool->instance.zasobnik = {true, count};
    go->SetActive(true);
    std::vector<hra::PollObjekt*> lent(count);
    auto frame = [&] {
        for (int i = 0; i < count; ++i)
            lent[i] = pool->InstantiatePoll({0, 0, float(i)}, {1, 0, 0, 0})->GetComponent<hra::PollObjekt>();
        for (int i = 0; i < count; ++i) pool->DoPollu(lent[i]);
        world.Frame(1.0 / 90.0);
    };
    // This first round runs before the counter is read, so what it allocates is not held against
    // the pool.
    frame();  // warm

    long before = bench::HeapAllocations();
    for (auto _ : state) frame();
    long made = bench::HeapAllocations() - before;
    // The rate flag gives count times iterations over elapsed time, and kInvert turns that into
    // seconds per object. With 10000 objects, a 5 ms frame reads as 0.5 microseconds, the world's
    // own step included.
    state.counters["s_per_lend_and_return"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a warm pool allocated on the heap");
}
BENCHMARK(BM_LendAndReturn)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
