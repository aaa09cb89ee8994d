// World generation: placing and filling a segment of 64 blocks and removing it again, and whole
// frames of a run through the game's corridor (run controller, generation, removal, physics and
// the headless frame building). Also checks that a steady-state frame makes no heap allocation,
// counting Bullet's own allocator too.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>


#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Blok/ProstrediVzhled.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/physics/physics.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "scenes/corridor/sablony.h"
#include "scenes/menu/corridor.h"

namespace {

constexpr double kFrame = 1.0 / 90.0;

// The run controller's body with a machine, the segments' parent and a camera, then the game's
// corridor scene data; loaded as a scene so that everything wakes after it is built.
struct Let {
    hra::Engine* engine = nullptr;
    hra::Litatko* litatko = nullptr;
};

Let PostavLet() {
    Let let;
    eng::GameObject::Create("PollSystem")->AddComponent<hra::PollSystem>();
    eng::GameObject* telo = eng::GameObject::Create("Engine");
    telo->SetTag("Player");
    auto* rb = telo->AddComponent<eng::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetConstraints(eng::RigidbodyConstraints::FreezeRotation);
    rb->SetCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
    // Nothing steers in a benchmark: the body passes through what it meets.
    telo->AddComponent<eng::SphereCollider>()->SetIsTrigger(true);
    let.engine = telo->AddComponent<hra::Engine>();
    let.engine->komponenty.rigidBody = rb;
    let.engine->komponenty.instanceParent = &eng::GameObject::Create("Prostredi")->transform();
    let.litatko = eng::GameObject::Create("Explorer", &telo->transform())->AddComponent<hra::Litatko>();
    let.litatko->SetRychlostLetu(150 * hra::Engine::nasobicVelikost);
    eng::GameObject* kamera = eng::GameObject::Create("Main Camera", &telo->transform());
    kamera->SetTag("MainCamera");
    kamera->transform().SetLocalPosition({0, 2.5f, -9});
    kamera->AddComponent<eng::Camera>()->SetFarClipPlane(600);
    // The modes take their looks from the corridor.
    eng::GameObject::Create("EngineArkady")->AddComponent<hra::EngineArkady>();
    scenes::BuildCorridor();
    return let;
}

Let Nacti(eng::World& world) {
    Let let;
    world.scenes().Register("Let", [&let] { let = PostavLet(); });
    world.scenes().QueueLoad("Let", eng::LoadSceneMode::Single);
    world.Frame(kFrame);
    return let;
}

void Spust(const Let& let, hra::Engine::Mode mode = hra::Engine::Mode::Explorer) {
    hra::Engine::mode = mode;
    hra::Engine::soucasneLitatko = let.litatko;
    hra::EngineArkady::instance->SpustArkady();
    hra::Engine::prostredi.blokDestroyTest();
    hra::Engine::prostredi.menSvetlo(true);
    let.engine->startHry = true;
}

// Eight rows of floor and ceiling of three blocks and one block of each wall: 64 slots.
hra::Blok* Segment64(eng::Transform& koren) {
    using namespace scenes::koridor;
    Materialy m = VyrobMaterialy();
    Bloky b = VyrobBloky(koren, m);
    SegmentStavitel st(koren, "Segment 64");
    hra::Blok::BlokyTypy s = st.Skupina("Obal", b, {1, 1.5f});
    for (int r = 0; r < st.pocetRad(); ++r) {
        for (float x : kSloupce) {
            st.Slot(s, {x, kPodlahaY, st.Rada(r)}, eng::kUp);
            st.Slot(s, {x, kStropY, st.Rada(r)}, eng::kDown);
        }
        st.Slot(s, {-kStenaX, 0, st.Rada(r)}, eng::kRight);
        st.Slot(s, {kStenaX, 0, st.Rada(r)}, eng::kLeft);
    }
    st.Pridej(std::move(s));
    return st.blok();
}

// The game's scene whose chain places the 64-block segment, and only when asked: the body stays
// far behind it.
hra::EngineProstredi& Retez64(eng::World& world) {
    Let let = Nacti(world);
    let.engine->tr->SetPosition({0, 0, -100000});
    eng::GameObject* koren = eng::GameObject::CreateAsset("Bench");
    hra::ProstrediVzhled* vzhled = eng::GameObject::Create("Vzhled")->AddComponent<hra::ProstrediVzhled>();
    vzhled->prostredi.emplace_back(Segment64(koren->transform()));
    hra::EngineProstredi& prostredi = *hra::EngineProstredi::instance;
    prostredi.SetSoucasneProstredi(vzhled);
    hra::Engine::prostredi.blokDestroyTest();
    return prostredi;
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A segment of 64 blocks placed by the chain from the warm pool, then the next physics step takes
// in its colliders and the broadphase settles them two steps later: three frames of one step
// each. The body stays behind, so nothing else is placed or removed.
constexpr int kKrokuZapojeni = 3;

// Places the segment at the same spot each time, after the garage at the origin.
void PolozNaMisto(hra::EngineProstredi& prostredi) {
    prostredi.SetInstancovanyBlok(nullptr);
    prostredi.VyrobNoveBloky();
}

// Back to the pool with everything placed, as the removal routine does once the body has passed.
void Odstran(hra::EngineProstredi& prostredi) { prostredi.OdstranProleteneBloky(1e9f); }

void Zahrej(eng::World& world, hra::EngineProstredi& prostredi) {
    for (int i = 0; i < 20; ++i) {
        PolozNaMisto(prostredi);
        world.Frame(0.02);
        Odstran(prostredi);
        world.Frame(0.02);
    }
}

void BM_SegmentCreate(benchmark::State& state) {
    eng::World world;
    hra::EngineProstredi& prostredi = Retez64(world);
    Zahrej(world, prostredi);
    int objektu = world.objectCount();
    long made = 0;
    for (auto _ : state) {
        long before = bench::HeapAllocations();
        PolozNaMisto(prostredi);
        for (int i = 0; i < kKrokuZapojeni; ++i) world.Frame(0.02);
        made += bench::HeapAllocations() - before;
        state.PauseTiming();
        Odstran(prostredi);
        world.Frame(0.02);
        state.ResumeTiming();
    }
    state.counters["allocations_per_segment"] = double(made) / double(state.iterations());
    state.counters["new_objects"] = world.objectCount() - objektu;
}
BENCHMARK(BM_SegmentCreate)->Unit(benchmark::kMicrosecond);

void BM_SegmentRemove(benchmark::State& state) {
    eng::World world;
    hra::EngineProstredi& prostredi = Retez64(world);
    Zahrej(world, prostredi);
    long made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PolozNaMisto(prostredi);
        world.Frame(0.02);
        state.ResumeTiming();
        long before = bench::HeapAllocations();
        Odstran(prostredi);
        world.Frame(0.02);
        made += bench::HeapAllocations() - before;
    }
    state.counters["allocations_per_segment"] = double(made) / double(state.iterations());
}
BENCHMARK(BM_SegmentRemove)->Unit(benchmark::kMicrosecond);

// Frames of a run through the full corridor. A frame that places or removes a segment, makes or
// destroys objects or shifts the world, and the few after it, are not steady state; every other
// one must not allocate.
void BM_CorridorFrame(benchmark::State& state) {
    eng::World world;
    eng::Random::InitState(3);
    Let let = Nacti(world);
    Spust(let);
    for (int i = 0; i < 30 * 90; ++i) world.Frame(kFrame);

    hra::EngineProstredi& prostredi = *hra::EngineProstredi::instance;
    std::vector<double> casy;
    casy.reserve(1 << 20);
    long steadyAllocations = 0, otherAllocations = 0, steadyFrames = 0, otherFrames = 0;
    // A placed segment fills its slots in the next frame, its colliders join at the next step and
    // Bullet's broadphase moves them among its trees two steps later.
    constexpr int kDozvuk = 10;
    int odZmeny = kDozvuk;
    for (auto _ : state) {
        int objektu = world.objectCount();
        std::size_t segmentu = prostredi.SeznamBloku().size();
        const eng::Transform* posledni = prostredi.InstancovanyBlok();
        float z = let.engine->tr->position().z;
        long before = bench::HeapAllocations();
        auto t0 = std::chrono::steady_clock::now();
        world.Frame(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        long made = bench::HeapAllocations() - before;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (casy.size() < casy.capacity()) casy.push_back(Ms(t1 - t0));
        bool zmena = world.objectCount() != objektu || prostredi.SeznamBloku().size() != segmentu ||
                     prostredi.InstancovanyBlok() != posledni || let.engine->tr->position().z < z;
        odZmeny = zmena ? 0 : odZmeny + 1;
        bool klid = odZmeny >= kDozvuk;
        (klid ? steadyAllocations : otherAllocations) += made;
        ++(klid ? steadyFrames : otherFrames);
    }
    std::sort(casy.begin(), casy.end());
    auto percentil = [&](double p) { return casy.empty() ? 0 : casy[std::size_t(p * double(casy.size() - 1))]; };
    state.counters["p50_ms"] = percentil(0.5);
    state.counters["p99_ms"] = percentil(0.99);
    state.counters["max_ms"] = casy.empty() ? 0 : casy.back();
    state.counters["segments_live"] = prostredi.PocetSegmentu();
    state.counters["steady_allocations_per_frame"] = steadyFrames ? double(steadyAllocations) / double(steadyFrames) : 0;
    state.counters["other_frames"] = double(otherFrames);
    state.counters["allocations_per_other_frame"] = otherFrames ? double(otherAllocations) / double(otherFrames) : 0;
    state.counters["objects"] = world.objectCount();
    if (steadyAllocations != 0) state.SkipWithError("a steady-state corridor frame allocated on the heap");
}
BENCHMARK(BM_CorridorFrame)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunCountingBullet(argc, argv); }
