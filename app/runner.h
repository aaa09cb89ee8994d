#pragma once
// The game's main loop, shared by the `litatko` executable and the scenario tests.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::int64_t frames = -1;  // -1: until quit
    std::uint32_t seed = 1;
    std::string dataDir;
    std::string inputFile;   // scripted input
    std::string screenshot;  // PNG of the last frame
    std::string dumpState;   // JSON of the state when the run ends
    std::string platformUser;          // the signed-in headset user; empty: the login name
    std::optional<std::string> deeplink;  // the launch's deep-link message
};

// Parses the command line; returns false (with the message printed) when it cannot.
bool ParseOptions(int argc, char** argv, Options& out, int& exitCode);
// $XDG_DATA_HOME/litatko, else ~/.local/share/litatko.
std::string DefaultDataDir();
int Run(const Options& options);

}  // namespace app
