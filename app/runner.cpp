/*
 * Turns the command line into checked options and runs the game with them. ParseOptions collects
 * most values as text; CheckOptions converts them and yields the first problem as one line. Run
 * then prepares the data directory, storage, random seed and backends before it queues scene 0,
 * and steps the world until a frame limit, a signal or the application's quit request ends it.
 * After the loop it writes the screenshot and state dump if asked and saves the preferences.
 */
#include "app/runner.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <thread>
#include <utility>

#include "app/backends.h"
#include "_Skripty/Frameworks/Selfpromo/SelfPromoManager.h"
#include "app/state_dump.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/platform/headset_platform.h"
#include "engine/platform/links.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "scenes/register.h"

namespace app {
namespace {

// Also the shortest frame of a paced window run, which sleeps until this much time has passed
// since the last one.
constexpr double kHeadlessFrame = 1.0 / 90.0;
// Raised by the signal handler and read by the loop, so Ctrl+C ends the run between frames and the
// closing steps in Run still happen.
std::atomic<bool> quitRequested{false};

void OnSignal(int) { quitRequested = true; }

bool PrepareDataDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        eng::LogErrorf("Data directory \"{}\" cannot be made: {}", dir, ec.message());
        return false;
    }
    // A log that cannot be opened only costs a warning, while a directory that cannot be made ends
    // the run.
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
    // Read as unsigned because plain char may be signed: UTF-8 bytes from 0x80 up would then be
    // negative and count as below 0x20. The first reason found is kept.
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
    // A variable that is set but empty counts as unset, here and for HOME; without either the path
    // starts at the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/litatko";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/litatko";
}

namespace {

constexpr std::int64_t kMaxFrames = 100'000'000;

// Options as written, checked and converted after parsing so that every error reads alike.
struct RawOptions {
    std::string frames, seed, dataDir, inputFile, screenshot, dumpState, platformUser, deeplink, promoServer;
};

std::string Got(std::string_view value) {
    return value.empty() ? "nothing" : "\"" + eng::Excerpt(value) + "\"";
}

std::optional<std::int64_t> WholeNumber(std::string_view text, std::int64_t low, std::int64_t high) {
    std::int64_t value = 0;
    // The number must fill the whole text: "12x" leaves `end` short and is refused. from_chars
    // takes no leading space or plus sign, and reports a value beyond 64 bits as an error instead
    // of wrapping it.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Empty when the script file can be read.
std::string ScriptFileError(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return Got(path) + " is a directory, not a script";
    std::ifstream in(path, std::ios::binary);
    if (!in) return Got(path) + " cannot be read: " + std::strerror(errno);
    return {};
}

// The first option error as "--option: reason", or empty.
std::string CheckOptions(const CLI::App& cli, const RawOptions& raw, Options& out) {
    // count tells an option given with an empty value from one not given; the latter leaves the
    // default in `out`.
    if (cli.count("--frames")) {
        auto frames = WholeNumber(raw.frames, 1, kMaxFrames);
        if (!frames) return "--frames: expected a whole number from 1 to 100000000, got " + Got(raw.frames);
        out.frames = *frames;
    }
    if (cli.count("--seed")) {
        auto seed = WholeNumber(raw.seed, 0, std::numeric_limits<std::uint32_t>::max());
        if (!seed) return "--seed: expected a whole number from 0 to 4294967295, got " + Got(raw.seed);
        out.seed = std::uint32_t(*seed);
    }
    const std::pair<const char*, const std::string*> paths[] = {
        {"--data-dir", &raw.dataDir}, {"--input", &raw.inputFile},
        {"--screenshot", &raw.screenshot}, {"--dump-state", &raw.dumpState}};
    for (const auto& [name, value] : paths)
        if (cli.count(name) && value->empty()) return std::string(name) + ": expected a path, got nothing";
    // Only tried here, so that a bad path is reported before anything starts; InstallInput loads
    // the script later.
    if (!raw.inputFile.empty())
        if (std::string why = ScriptFileError(raw.inputFile); !why.empty()) return "--input: " + why;
    if (cli.count("--platform-user"))
        if (std::string bad = PlatformTextError("--platform-user", raw.platformUser, kMaxUserName); !bad.empty())
            return bad;
    if (cli.count("--deeplink")) {
        if (std::string bad = PlatformTextError("--deeplink", raw.deeplink, kMaxDeeplink); !bad.empty()) return bad;
        out.deeplink = raw.deeplink;
    }
    if (cli.count("--promo-server")) {
        if (!eng::Links::IsPlainWebAddress(raw.promoServer))
            return "--promo-server: expected an http or https address, got " + Got(raw.promoServer);
        // Stored without trailing slashes, however many were typed.
        out.promoServer = raw.promoServer;
        while (!out.promoServer.empty() && out.promoServer.back() == '/') out.promoServer.pop_back();
    }
    // Copied whether given or not. An empty string then means no script, screenshot or dump, while
    // an empty data directory is replaced by the default.
    out.platformUser = raw.platformUser;
    out.dataDir = raw.dataDir.empty() ? DefaultDataDir() : raw.dataDir;
    out.inputFile = raw.inputFile;
    out.screenshot = raw.screenshot;
    out.dumpState = raw.dumpState;
    return {};
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& out, int& exitCode) {
    CLI::App cli{"Litatko"};
    RawOptions raw;
    // Unknown arguments land in remaining() instead of throwing, so they get the same one-line
    // wording as the other errors.
    cli.allow_extras();
    cli.add_flag("--headless", out.headless, "Run without a window, one frame every 1/90 s of game time");
    cli.add_flag("--fixed-step", out.fixedStep, "In a window too, one frame every 1/90 s of game time, however long it takes");
    cli.add_option("--frames", raw.frames, "Stop after this many frames (1 to 100000000)");
    cli.add_option("--seed", raw.seed, "Seed of the random source (0 to 4294967295)");
    cli.add_option("--data-dir", raw.dataDir, "Where settings, logs and screenshots go");
    cli.add_option("--input", raw.inputFile, "Scripted input file (see README)");
    cli.add_option("--screenshot", raw.screenshot, "Write a PNG of the last frame");
    cli.add_option("--dump-state", raw.dumpState, "Write the state as JSON when the run ends");
    cli.add_option("--platform-user", raw.platformUser, "The signed-in headset platform user");
    cli.add_option("--deeplink", raw.deeplink, "Launch as from a deep link with this message");
    cli.add_option("--promo-server", raw.promoServer, "Base address of the promotion server (http or https)");
    std::string error;
    try {
        cli.parse(argc, argv);
        // Only the first stray argument is named, and option values are not checked while there is
        // one.
        if (!cli.remaining().empty()) error = "unknown option or argument " + Got(cli.remaining().front());
        else error = CheckOptions(cli, raw, out);
    } catch (const CLI::CallForHelp& e) {
        // Help is a kind of ParseError in CLI11, so it must be caught first. exit prints the text
        // and returns 0.
        exitCode = cli.exit(e);
        return false;
    } catch (const CLI::ParseError& e) {
        error = eng::Excerpt(e.what());
    }
    if (error.empty()) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    exitCode = kExitError;
    return false;
}

int Run(const Options& options) {
    if (!PrepareDataDir(options.dataDir)) return kExitError;
    eng::Application::SetPersistentDataPath(options.dataDir);
    eng::Prefs::Use(eng::OpenPrefsDatabase(options.dataDir + "/prefs.db"));
    eng::ProtectedPrefs::UseKeyFile(options.dataDir + "/protected.key");
    // Seeded before any frame runs, so the same seed starts the same sequence of draws.
    eng::Random::InitState(options.seed);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Made before the backends, since a headless audio install keeps the silent backend the world
    // already has.
    eng::World world;
    // Stops at the first facility that fails; the ones after it are not installed.
    if (!InstallRender(options) || !InstallInput(options) || !InstallAudio(options)) return kExitError;
    InstallPlatform(options);
    eng::Links::UseDesktopOpener(!options.headless);
    // In place before scene 0 is queued.
    hra::SelfPromoManager::adresaServeru = options.promoServer;
    scenes::RegisterGameScenes(world.scenes());
    world.scenes().QueueLoad(0, eng::LoadSceneMode::Single);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // A negative limit runs until quit; with a limit of 3 the body runs for frames 0, 1 and 2. The
    // quit flags are tested between frames, so a frame under way is finished.
    for (std::int64_t frame = 0; !quitRequested && !eng::Application::quitRequested() && (options.frames < 0 || frame < options.frames); ++frame) {
        if (options.headless || options.fixedStep) {
            // The clock plays no part here: 900 frames make 10 s of game time, however long they
            // take.
            world.Frame(kHeadlessFrame);
            continue;
        }
        // Holds a window run to at most 90 frames a second. The step passed on is the measured
        // one, so after a frame of 20 ms the game advances by 0.02 s.
        std::this_thread::sleep_until(last + std::chrono::duration<double>(kHeadlessFrame));
        auto now = Clock::now();
        world.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    FinishRender(options);
    // A failed dump is only remembered here, so the preferences are still saved and the log closed
    // before the exit code reports it.
    const bool dumped = options.dumpState.empty() || WriteStateDump(options.dumpState);
    eng::Prefs::Save();
    eng::CloseLogFile();
    return dumped ? 0 : kExitError;
}

}  // namespace app
