// The guns: a run frame of an Attacker firing from both muzzles without a pause while about 30
// enemies live, reported as the 99th percentile with the heap allocations of the steady frames,
// and one shot lent from its pool and returned.
#include <benchmark/benchmark.h>

#include "bench/support/menu_run.h"

#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"

namespace {

std::unique_ptr<eng::World> world;

// One fight for the process; the gun never overheats, so it fires every burst.
const char* Boj() {
    static const char* chyba = [] {
        auto boj = [] {
            hra::Engine::mode = hra::Engine::Mode::Attacker;
            hra::Engine::soucasneLitatko = eng::GameObject::Find("Engine/Litatka/Attacker")->GetComponent<hra::Litatko>();
            hra::Engine::soucasneLitatko->komponenty.strileni->prehrati.cas = 1e9f;
            eng::Prefs::SetFloat("Obtiznost", 1);
            hra::EngineArkady::instance->attacker.enemakCekani = 0.09f;
        };
        const char* e = bench::StartRun(world, boj);
        if (e) return e;
        hra::EngineStrileni::instance->StrileniTouch(true);
        // Enemies about, the pools grown to what the fire and the fight need.
        for (int i = 0; i < 20 * 90; ++i) world->Frame(bench::kFrame);
        return static_cast<const char*>(nullptr);
    }();
    return chyba;
}

void BM_RunFrameContinuousFire(benchmark::State& state) {
    if (const char* chyba = Boj()) {
        state.SkipWithError(chyba);
        return;
    }
    bench::MeasureFrames(state, *world);
    state.counters["enemies_live"] = hra::EnemyVytvor::instance ? hra::EnemyVytvor::instance->PocetEnemaku() : 0;
    state.counters["shots_live"] = hra::EngineStrileni::instance->strela.strelaPM->pocetPujcenych();
}
BENCHMARK(BM_RunFrameContinuousFire)->Iterations(30 * 90)->Unit(benchmark::kMicrosecond);

void BM_LendAndReturnAShot(benchmark::State& state) {
    if (const char* chyba = Boj()) {
        state.SkipWithError(chyba);
        return;
    }
    hra::PollManager* pool = hra::EngineStrileni::instance->strela.strelaPM.get();
    const eng::Vector3 kde = hra::Engine::instance->transform().position() + eng::Vector3(0, 50, 0);
    for (auto _ : state) {
        eng::Transform* t = pool->InstantiatePoll(kde, eng::Quaternion(1, 0, 0, 0));
        t->GetComponent<hra::PollObjekt>()->DoPollu();
    }
}
BENCHMARK(BM_LendAndReturnAShot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
