// The physics layer in a full corridor: 3,000 static boxes in segments, line casts through it,
// and whole steps with moving kinematic bodies and bouncing dynamic ones. Also checks that a
// steady-state step makes no heap allocation, counting Bullet's own allocator too. And the
// frames of the real game's run where its colliders move in bulk: the world shift, the segment
// placed or removed, and the game over whose blocks all drive off.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "bench/support/menu_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>


#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "engine/physics/physics.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace {

constexpr int kRows = 250;
constexpr float kBlock = 2;
constexpr float kLength = kRows * kBlock;

// Twelve blocks around each row: floor and ceiling of four, walls of two; 25 rows a segment,
// built one after another with a step between, as the game spawns them.
std::vector<eng::Transform*> BuildCorridor(eng::World& world) {
    std::vector<eng::Transform*> segments;
    const eng::Vector2 ring[] = {{-3, -1}, {-1, -1}, {1, -1}, {3, -1}, {-3, 9}, {-1, 9},
                                 {1, 9},   {3, 9},   {-5, 2}, {-5, 6}, {5, 2},  {5, 6}};
    eng::Transform* segment = nullptr;
    for (int row = 0; row < kRows; ++row) {
        if (row % 25 == 0) {
            world.Frame(0.02);
            segments.push_back(segment = &eng::GameObject::Create("Segment")->transform());
        }
        for (eng::Vector2 at : ring) {
            eng::GameObject* block = eng::GameObject::Create("Block", segment);
            block->transform().SetPosition({at.x, at.y, float(row) * kBlock});
            block->AddComponent<eng::BoxCollider>()->SetSize(eng::Vector3(kBlock));
        }
    }
    return segments;
}

eng::Vector3 Inside() {
    return {eng::Random::Range(-3.5f, 3.5f), eng::Random::Range(0.5f, 7.5f), eng::Random::Range(0.f, kLength)};
}

eng::Vector3 AnyDirection() {
    auto r = [] { return eng::Random::Range(-1.f, 1.f); };
    return eng::Normalized(eng::Vector3(r(), r(), r()));
}

// Sways across the corridor, moved through its transform every fixed step.
class Sway : public eng::Component {
public:
    float phase = 0;
    eng::Vector3 home{0.f};
    void FixedUpdate() override {
        phase += eng::Time::fixedDeltaTime();
        transform().SetPosition(home + eng::Vector3(std::sin(phase) * 2, 0, 0));
    }
};

// Throws its ball up again whenever it has come to rest on the floor.
class Bounce : public eng::Component {
public:
    eng::Rigidbody* body = nullptr;
    void FixedUpdate() override {
        if (transform().position().y < 1 && std::fabs(body->velocity().y) < 0.5f)
            body->AddForce({eng::Random::Range(-1.f, 1.f), 6, 0}, eng::ForceMode::VelocityChange);
    }
};

void AddMovers() {
    for (int i = 0; i < 200; ++i) {
        eng::GameObject* go = eng::GameObject::Create("Enemy");
        auto* sway = go->AddComponent<Sway>();
        sway->home = {0, eng::Random::Range(3.f, 6.f), eng::Random::Range(0.f, kLength)};
        sway->phase = eng::Random::Range(0.f, 6.f);
        go->transform().SetPosition(sway->home);
        go->AddComponent<eng::BoxCollider>();
        go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    }
    for (int i = 0; i < 50; ++i) {
        eng::GameObject* go = eng::GameObject::Create("Debris");
        go->transform().SetPosition({eng::Random::Range(-3.f, 3.f), 2, eng::Random::Range(0.f, kLength)});
        go->AddComponent<eng::SphereCollider>()->SetRadius(0.3f);
        go->AddComponent<Bounce>()->body = go->AddComponent<eng::Rigidbody>();
    }
}

void BM_Linecast(benchmark::State& state) {
    eng::World world;
    eng::Random::InitState(7);
    BuildCorridor(world);
    std::vector<eng::Vector3> starts, ends;
    for (int i = 0; i < 10000; ++i) {
        starts.push_back(Inside());
        ends.push_back(starts.back() + AnyDirection() * 15.f);
    }
    for (int i = 0; i < 10; ++i) world.Frame(0.02);
    int hits = 0;
    for (auto _ : state) {
        eng::RaycastHit hit;
        for (int i = 0; i < 10000; ++i) hits += eng::Physics::Linecast(starts[i], ends[i], hit);
    }
    benchmark::DoNotOptimize(hits);
    // Printed with an SI prefix: "500n" is 500 ns per cast.
    state.counters["s_per_cast"] =
        benchmark::Counter(10000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["hit_share"] = double(hits) / (10000.0 * double(state.iterations()));
}
BENCHMARK(BM_Linecast)->Unit(benchmark::kMillisecond);

void BM_Step(benchmark::State& state) {
    eng::World world;
    eng::Random::InitState(7);
    BuildCorridor(world);
    AddMovers();
    // One frame per fixed step; long enough for the pair lists and pools to reach their size.
    for (int i = 0; i < 500; ++i) world.Frame(0.02);

    long before = bench::HeapAllocations();
    for (auto _ : state) world.Frame(0.02);
    long made = bench::HeapAllocations() - before;

    state.counters["allocations_per_step"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a steady-state step allocated on the heap");
}
BENCHMARK(BM_Step)->Unit(benchmark::kMicrosecond);

// Flying enemies are kinematic bodies with trigger colliders; one that is hit turns solid and
// falls. Each measured frame turns another one for the first time, and none may allocate.
void BM_TriggersTurnSolid(benchmark::State& state) {
    eng::World world;
    eng::Random::InitState(7);
    BuildCorridor(world);
    std::vector<std::pair<eng::Rigidbody*, eng::Collider*>> flying;
    for (int i = 0; i < 200; ++i) {
        eng::GameObject* go = eng::GameObject::Create("Enemy");
        go->transform().SetPosition({eng::Random::Range(-3.f, 3.f), 5, eng::Random::Range(0.f, kLength)});
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetIsTrigger(true);
        auto* body = go->AddComponent<eng::Rigidbody>();
        body->SetIsKinematic(true);
        flying.emplace_back(body, box);
    }
    for (int i = 0; i < 100; ++i) world.Frame(0.02);

    std::size_t next = 0;
    long before = bench::HeapAllocations();
    for (auto _ : state) {
        auto [body, box] = flying[next++ % flying.size()];
        body->SetIsKinematic(false);
        box->SetIsTrigger(false);
        world.Frame(0.02);
    }
    long made = bench::HeapAllocations() - before;
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a trigger turning solid allocated on the heap");
}
BENCHMARK(BM_TriggersTurnSolid)->Iterations(200)->Unit(benchmark::kMicrosecond);

// The origin shift: every segment moves back at once, then the world steps on while the
// broadphase settles. Reports the step taking the shift and each of the three after it.
void BM_WorldShift(benchmark::State& state) {
    eng::World world;
    eng::Random::InitState(7);
    std::vector<eng::Transform*> segments = BuildCorridor(world);
    AddMovers();
    for (int i = 0; i < 200; ++i) world.Frame(0.02);
    float shift = -1000;
    double spent[4] = {};
    for (auto _ : state) {
        for (eng::Transform* segment : segments) segment->Translate({0, 0, shift}, eng::Space::World);
        shift = -shift;
        for (double& s : spent) {
            auto start = std::chrono::steady_clock::now();
            world.Frame(0.02);
            s += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        }
    }
    for (int i = 0; i < 4; ++i) state.counters["us_step_" + std::to_string(i)] = spent[i] / double(state.iterations());
}
BENCHMARK(BM_WorldShift)->Unit(benchmark::kMillisecond);

// Frame times of the real game's run, split by what the frame did.
struct FrameTimes {
    std::vector<double> steady, shift, spawn;
};

void ReportWorst(benchmark::State& state, const char* name, const std::vector<double>& ms) {
    state.counters[std::string(name) + "_frames"] = double(ms.size());
    state.counters[std::string(name) + "_worst_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
}

// The game's run flying, steered and warmed; false, the benchmark skipped, when it did not start.
bool FlyWarmed(benchmark::State& state, eng::World& world) {
    if (const char* chyba = bench::FlyRun(world)) {
        state.SkipWithError(chyba);
        return false;
    }
    bench::SteerAndWarm(world);
    return true;
}

// 40 s of the game's own flight, a world shift among them. Each frame is timed on the thread's
// processor clock; a frame that shifts the world, or places or removes a segment, reports apart
// from the steady ones, with the next two while the trees settle.
void BM_GameRunFrames(benchmark::State& state) {
    eng::World world;
    if (!FlyWarmed(state, world)) return;
    const hra::EngineProstredi* corridor = hra::EngineProstredi::instance;
    FrameTimes times;
    constexpr int kSettle = 3;
    int shiftSettle = 0, spawnSettle = 0;
    for (auto _ : state) {
        int banked = hra::Engine::instance->skoreVzdalenostUlozena;
        std::size_t segments = corridor->SeznamBloku().size();
        const eng::Transform* last = corridor->InstancovanyBlok();
        int objects = world.objectCount();
        double t0 = bench::ThreadMs();
        world.Frame(bench::kFrame);
        double ms = bench::ThreadMs() - t0;
        bool shifted = hra::Engine::instance->skoreVzdalenostUlozena != banked;
        bool spawned = corridor->SeznamBloku().size() != segments || corridor->InstancovanyBlok() != last ||
                       world.objectCount() != objects;
        shiftSettle = shifted ? kSettle : std::max(0, shiftSettle - 1);
        spawnSettle = spawned ? kSettle : std::max(0, spawnSettle - 1);
        (shiftSettle > 0 ? times.shift : spawnSettle > 0 ? times.spawn : times.steady).push_back(ms);
    }
    state.counters["p99_steady_ms"] = bench::Percentile(times.steady, 0.99);
    ReportWorst(state, "steady", times.steady);
    ReportWorst(state, "shift", times.shift);
    ReportWorst(state, "spawn", times.spawn);
    if (times.shift.empty()) state.SkipWithError("the run passed no world shift");
}
BENCHMARK(BM_GameRunFrames)->Iterations(40 * 90)->Unit(benchmark::kMicrosecond);

// 3 s of the game over at full graphics: every placed block of the live segments drives off and
// tumbles, each moving its collider every frame.
void BM_GameOverDriveOff(benchmark::State& state) {
    eng::World world;
    if (!FlyWarmed(state, world)) return;
    if (!hra::KvalitaSystem::instance) {
        state.SkipWithError("the run has no quality settings");
        return;
    }
    hra::KvalitaSystem::instance->SetStupenGrafiky(2);
    hra::Engine::instance->KonecHryMetoda();
    // The frame of the game over itself builds its results; the drive-off is what follows.
    for (int i = 0; i < 3; ++i) world.Frame(bench::kFrame);
    std::vector<double> ms;
    ms.reserve(std::size_t(state.max_iterations));
    for (auto _ : state) {
        double t0 = bench::ThreadMs();
        world.Frame(bench::kFrame);
        ms.push_back(bench::ThreadMs() - t0);
    }
    state.counters["p50_ms"] = bench::Percentile(ms, 0.50);
    state.counters["p99_ms"] = bench::Percentile(ms, 0.99);
    state.counters["worst_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
}
BENCHMARK(BM_GameOverDriveOff)->Iterations(3 * 90)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunCountingBullet(argc, argv); }
