#include "app/runner.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/backends.h"
#include "app/state_dump.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/platform/headset_platform.h"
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

constexpr std::size_t kMaxUserName = 64;
constexpr std::size_t kMaxDeeplink = 256;

// A name or message is 1 to `max` bytes without control characters; else the one-line error.
std::string PlatformTextError(const char* option, const std::string& v, std::size_t max) {
    std::string why;
    if (v.empty()) why = "must not be empty";
    else if (v.size() > max) why = "is longer than " + std::to_string(max) + " bytes";
    for (unsigned char c : v)
        if (why.empty() && (c < 0x20 || c == 0x7f)) why = "must not contain control characters";
    return why.empty() ? std::string() : std::string(option) + ": " + why;
}

void InstallPlatform(const Options& options) {
    eng::LocalPlatformOptions platform;
    platform.leaderboardsPath = options.dataDir + "/" + std::string(eng::kLeaderboardsFileName);
    platform.userName = options.platformUser;
    platform.deeplink = options.deeplink;
    eng::HeadsetPlatform::Install(std::make_unique<eng::LocalHeadsetPlatform>(std::move(platform)));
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
    auto* user = cli.add_option("--platform-user", out.platformUser, "The signed-in headset platform user");
    std::string deeplink;
    auto* link = cli.add_option("--deeplink", deeplink, "Launch as from a deep link with this message");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = cli.exit(e);
        return false;
    }
    std::string bad = user->count() ? PlatformTextError("--platform-user", out.platformUser, kMaxUserName) : "";
    if (bad.empty() && link->count()) bad = PlatformTextError("--deeplink", deeplink, kMaxDeeplink);
    if (!bad.empty()) {
        std::fprintf(stderr, "%s\n", bad.c_str());
        exitCode = 1;
        return false;
    }
    if (link->count()) out.deeplink = deeplink;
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
    InstallPlatform(options);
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
