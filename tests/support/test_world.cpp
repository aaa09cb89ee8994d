/*
 * Gives each test a directory of its own and a world with seeded random numbers and settings in
 * memory. Time moves only by the frame length passed in.
 */
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <unistd.h>

#include "engine/store/prefs.h"
#include "engine/util/random.h"

namespace test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("litatko-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same pid may have left.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestWorld::TestWorld(unsigned seed) {
    eng::SetConsoleLog(false);
    eng::Random::InitState(seed);
    eng::Prefs::Use(std::make_unique<eng::MemoryPrefsStore>());
}

TestWorld::~TestWorld() { eng::SetConsoleLog(true); }

void TestWorld::UseDatabasePrefs() { eng::Prefs::Use(eng::OpenPrefsDatabase(dir_.File("prefs.db"))); }

void TestWorld::Load(const std::string& name, eng::LoadSceneMode mode) {
    ASSERT_TRUE(world_.scenes().QueueLoad(name, mode)) << name;
    Step();
}

void TestWorld::Step(int frames, double realSeconds) {
    for (int i = 0; i < frames; ++i) world_.Frame(realSeconds);
}

void TestWorld::StepSeconds(double realSeconds, double frame) {
    // Rounds up to whole frames; the 1e-9 keeps 0.5 s at 1/90 at 45 frames if the division lands
    // just above 45.
    Step(int(std::ceil(realSeconds / frame - 1e-9)), frame);
}

}  // namespace test
