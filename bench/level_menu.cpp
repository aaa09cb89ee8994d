// The level menu's pass over the twelve missions (numbers, unlocks, bests, button states,
// tiers and the stored totals), which runs at every start of the menu scene, on the SQLite
// settings store: the real game's menu, with the first five missions completed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Level/LevelSystem.h"
#include "bench/support/game_world.h"

namespace {

std::string DatabasePath() {
    return (std::filesystem::temp_directory_path() / ("litatko-bench-levels-" + std::to_string(::getpid()) + ".db")).string();
}

void UseDatabase() {
    std::filesystem::remove(DatabasePath());
    eng::Prefs::Use(eng::OpenPrefsDatabase(DatabasePath()));
}

// A returning player's progress: five missions completed with bests.
void CompletedFive() {
    for (int i = 1; i <= 5; ++i) {
        eng::ProtectedPrefs::SetInt("mise" + std::to_string(i), 1);
        eng::ProtectedPrefs::SetFloat("mise" + std::to_string(i) + hra::LevelSystem::EPPpostfixSkore, 10.f + float(i));
    }
}

void BM_LevelMenuPass(benchmark::State& state) {
    eng::World world;
    if (!bench::StartGameInMenu(world, UseDatabase) || !hra::LevelManager::instance) {
        state.SkipWithError("the menu scene or its level manager is missing");
        return;
    }
    CompletedFive();
    hra::LevelManager& manager = *hra::LevelManager::instance;
    for (auto _ : state) manager.Pass();
    state.counters["levels"] = double(manager.level.size());
    state.counters["completed"] = manager.levelySplnene;
    std::filesystem::remove(DatabasePath());
}
BENCHMARK(BM_LevelMenuPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
