#include "app/runner.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/backends.h"
#include "app/state_dump.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "scenes/register.h"

namespace app {
namespace {

constexpr double kHeadlessFrame = 1.0 / 90.0;
std::atomic<bool> quitRequested{false};

void OnSignal(int) { quitRequested = true; }

bool PrepareDataDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        eng::LogErrorf("Data directory \"{}\" cannot be made: {}", dir, ec.message());
        return false;
    }
    if (!eng::OpenLogFile(dir + "/litatko.log")) eng::LogWarningf("Log file in \"{}\" cannot be opened", dir);
    return true;
}

}  // namespace

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/litatko";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/litatko";
}

bool ParseOptions(int argc, char** argv, Options& out, int& exitCode) {
    CLI::App cli{"Litatko"};
    cli.add_flag("--headless", out.headless, "Run without a window, one frame every 1/90 s of game time");
    cli.add_option("--frames", out.frames, "Stop after this many frames");
    cli.add_option("--seed", out.seed, "Seed of the random source");
    cli.add_option("--data-dir", out.dataDir, "Where settings, logs and screenshots go");
    cli.add_option("--input", out.inputFile, "Scripted input file (see README)");
    cli.add_option("--screenshot", out.screenshot, "Write a PNG of the last frame");
    cli.add_option("--dump-state", out.dumpState, "Write the state as JSON when the run ends");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = cli.exit(e);
        return false;
    }
    if (out.dataDir.empty()) out.dataDir = DefaultDataDir();
    return true;
}

int Run(const Options& options) {
    if (!PrepareDataDir(options.dataDir)) return 1;
    eng::Application::SetPersistentDataPath(options.dataDir);
    eng::Prefs::Use(eng::OpenPrefsDatabase(options.dataDir + "/prefs.db"));
    eng::ProtectedPrefs::UseKeyFile(options.dataDir + "/protected.key");
    eng::Random::InitState(options.seed);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    eng::World world;
    if (!InstallRender(options) || !InstallInput(options) || !InstallAudio(options)) return 1;
    scenes::RegisterGameScenes(world.scenes());
    world.scenes().QueueLoad(0, eng::LoadSceneMode::Single);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (std::int64_t frame = 0; !quitRequested && !eng::Application::quitRequested() && (options.frames < 0 || frame < options.frames); ++frame) {
        if (options.headless) {
            world.Frame(kHeadlessFrame);
            continue;
        }
        std::this_thread::sleep_until(last + std::chrono::duration<double>(kHeadlessFrame));
        auto now = Clock::now();
        world.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    FinishRender(options);
    if (!options.dumpState.empty()) WriteStateDump(options.dumpState);
    eng::Prefs::Save();
    eng::CloseLogFile();
    return 0;
}

}  // namespace app
