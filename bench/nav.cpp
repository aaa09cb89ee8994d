// The crew yard's navigation: its mesh built at load, a path across the yard (over a ledge and
// the gap), and 100 agents walking it, whose steady-state frames must not touch the heap.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/render_server.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "scenes/postavy/postavy.h"

namespace {

constexpr double kFrame = 1.0 / 90.0;

// The yard's ground, obstacles, decks and links, with `agents` walkers on the ground.
void LoadYard(eng::World& world, int agents) {
    eng::SetConsoleLog(false);
    eng::Random::InitState(3);
    eng::RenderServer::Get().UseBackend(nullptr);
    world.scenes().Register("Dvur", [agents] {
        scenes::dvur::VyrobDvur();
        for (int i = 0; i < agents; ++i) {
            eng::GameObject* go = eng::GameObject::Create("Chodec");
            go->transform().SetPosition({eng::Random::Range(-18.f, 8.f), 0, eng::Random::Range(-13.f, 13.f)});
            go->AddComponent<eng::NavMeshAgent>()->speed = 2;
        }
    });
    world.scenes().QueueLoad("Dvur", eng::LoadSceneMode::Single);
    world.Frame(kFrame);
}

void BM_NavMeshBuild(benchmark::State& state) {
    eng::World world;
    LoadYard(world, 0);
    eng::NavMeshWorld& nav = world.Get<eng::NavMeshWorld>();
    for (auto _ : state) nav.Build();
    state.counters["polygons"] = nav.polygonCount();
    state.counters["links"] = nav.linkCount();
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

void BM_PathAcrossTheYard(benchmark::State& state) {
    eng::World world;
    LoadYard(world, 0);
    eng::NavMeshPath path;
    for (auto _ : state) {
        eng::NavMesh::CalculatePath({-18, 0, -13}, {16, 1.5f, -9}, eng::kAllAreas, path);
        benchmark::DoNotOptimize(path.corners().data());
    }
    if (path.status != eng::NavMeshPathStatus::PathComplete) state.SkipWithError("no complete path across the yard");
    state.counters["corners"] = double(path.corners().size());
}
BENCHMARK(BM_PathAcrossTheYard)->Unit(benchmark::kMicrosecond);

// Each agent walks to a random point of the yard and, once there, to the next one.
void BM_HundredAgentsWalking(benchmark::State& state) {
    eng::World world;
    LoadYard(world, 100);
    std::vector<eng::NavMeshAgent*> agents = eng::FindObjectsOfType<eng::NavMeshAgent>();
    std::vector<eng::Vector3> points;
    for (int i = 0; i < 256; ++i) points.push_back({eng::Random::Range(-18.f, 8.f), 0, eng::Random::Range(-13.f, 13.f)});
    std::size_t next = 0;
    auto walk = [&] {
        for (eng::NavMeshAgent* a : agents)
            if (a->remainingDistance() < 0.5f) a->SetDestination(points[next++ % points.size()]);
        world.Frame(kFrame);
    };
    for (int i = 0; i < 90; ++i) walk();
    long before = bench::HeapAllocations();
    for (auto _ : state) walk();
    long made = bench::HeapAllocations() - before;
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a steady-state frame allocated on the heap");
}
BENCHMARK(BM_HundredAgentsWalking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
