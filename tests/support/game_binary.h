#pragma once
// The game's executable run as a player or a script runs it, for black-box tests: headless, or
// with a window under SDL's offscreen driver advancing a fixed 1/90 s per frame, so a busy
// machine draws the same moments a script names as an idle one.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_world.h"

namespace test {

// The exit code of a shell command, with its output (stdout and stderr) when asked for.
int Execute(const std::string& cmd, std::string* output);

enum class Window { Headless, Offscreen };

// The environment of a run that opens its window under SDL's offscreen driver. It draws with the
// GL driver, where the sanitizer's exit-time leak tracer can crash after the run (see
// tests/gl_tests.cmake); headless runs keep the leak check.
inline constexpr const char* kOffscreenEnv =
    "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ";

// `args` after the data directory; the exit code.
int RunBinary(const TempDir& dir, const std::string& args, std::string* output = nullptr,
              Window window = Window::Headless);

// Writes `script` into the directory, plays `frames` frames of it and returns the state dump
// (a discarded value when it could not be read). The run's own failures are test failures.
nlohmann::json RunScript(const TempDir& dir, const std::string& script, int frames, Window window = Window::Headless,
                         const std::string& extraArgs = "");

// An RGB picture read from a PNG; empty (no pixels) when it cannot be read.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // rows from the top, as the PNG

    explicit Picture(const std::string& path);
    bool empty() const { return rgb.empty(); }
    const unsigned char* At(int x, int y) const { return rgb.data() + 3 * (y * width + x); }
    // Pixels of the box [x0, x1) x [y0, y1) (clipped to the picture) for which `is` holds.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(const unsigned char*)>& is) const;
};

}  // namespace test
