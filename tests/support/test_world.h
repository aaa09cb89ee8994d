#pragma once
// A world for tests: fixed-step clock, seeded random, captured log, memory or temp-dir
// settings, scenes from builders.
#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "engine/util/log.h"

namespace test {

constexpr double kFrame = 1.0 / 90.0;

// A directory removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

class TestWorld {
public:
    explicit TestWorld(unsigned seed = 1);
    ~TestWorld();

    eng::World& world() { return world_; }
    eng::LogCapture& log() { return log_; }

    // Settings in a SQLite database in a temp dir instead of memory.
    void UseDatabasePrefs();
    const TempDir& dataDir() const { return dir_; }

    void Register(const std::string& name, eng::SceneBuilder builder) { world_.scenes().Register(name, std::move(builder)); }
    // Queues the load and runs the frame at whose end it happens.
    void Load(const std::string& name, eng::LoadSceneMode mode = eng::LoadSceneMode::Single);
    void Step(int frames = 1, double realSeconds = kFrame);
    void StepSeconds(double realSeconds, double frame = kFrame);

private:
    TempDir dir_;
    eng::LogCapture log_;
    eng::World world_;
};

}  // namespace test
