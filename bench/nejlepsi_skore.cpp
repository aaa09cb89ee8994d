// The end of a run compares its score with the mode's best on the settings database: a read
// of the protected best, and on a record two committed writes. It happens in one frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "_Skripty/Managery/NejlepsiSkoreManager_V2.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"

namespace {

struct Databaze {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("litatko-bench-nsm-" + std::to_string(::getpid()));
    Databaze() {
        std::filesystem::create_directories(dir);
        eng::Prefs::Use(eng::OpenPrefsDatabase((dir / "prefs.db").string()));
        eng::ProtectedPrefs::UseKeyFile((dir / "protected.key").string());
    }
    ~Databaze() {
        eng::Prefs::Use(nullptr);
        std::filesystem::remove_all(dir);
    }
};

hra::NejlepsiSkoreManager_V2* Keeper() {
    auto* k = eng::GameObject::Create("NSM")->AddComponent<hra::NejlepsiSkoreManager_V2>();
    k->zapamet.klic = "nejlepsiSkore_Explorer";
    return k;
}

void BM_NewRecord(benchmark::State& state) {
    eng::SetConsoleLog(false);
    eng::World world;
    Databaze db;
    hra::NejlepsiSkoreManager_V2* k = Keeper();
    int skore = 1;
    k->ZapisNejlepsiSkore(skore);
    for (auto _ : state) benchmark::DoNotOptimize(k->ZapisNejlepsiSkore(++skore));
}
BENCHMARK(BM_NewRecord)->Unit(benchmark::kMillisecond);

void BM_NoRecord(benchmark::State& state) {
    eng::SetConsoleLog(false);
    eng::World world;
    Databaze db;
    hra::NejlepsiSkoreManager_V2* k = Keeper();
    k->ZapisNejlepsiSkore(1000);
    for (auto _ : state) benchmark::DoNotOptimize(k->ZapisNejlepsiSkore(500));
}
BENCHMARK(BM_NoRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
