#pragma once
// The game's main loop, shared by the `litatko` executable and the scenario tests.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    bool fixedStep = false;  // a window run advances 1/90 s per frame, as a headless one
    std::int64_t frames = -1;  // -1: until quit
    std::uint32_t seed = 1;
    std::string dataDir;
    std::string inputFile;   // scripted input
    std::string screenshot;  // PNG of the last frame
    std::string dumpState;   // JSON of the state when the run ends
    std::string platformUser;          // the signed-in headset user; empty: the login name
    std::optional<std::string> deeplink;  // the launch's deep-link message
    std::string promoServer;              // the promotion server's base address; empty: none
};

// The exit code of an option that cannot be used (one line on stderr names it) and of a run that
// could not start or could not write what was asked; a run that ended as asked exits with 0.
inline constexpr int kExitError = 1;

// Parses and checks the command line; false with exitCode set when the game must not run
// (an option error, or --help, which exits with 0).
bool ParseOptions(int argc, char** argv, Options& out, int& exitCode);
// $XDG_DATA_HOME/litatko, else ~/.local/share/litatko.
std::string DefaultDataDir();
int Run(const Options& options);

}  // namespace app
