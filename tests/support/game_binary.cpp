/*
 * Runs the built game as a separate process and gives tests its exit code, printed output, dumped
 * state and pictures. RunScript writes the input script into the test's directory, has RunBinary
 * build the command line and Execute run it, then reads back the state the game left in that
 * directory.
 */
#include "tests/support/game_binary.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

namespace test {

int Execute(const std::string& cmd, std::string* output) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    std::string out;
    while (fgets(buf, sizeof buf, p)) out += buf;
    // The output pointer may be null when only the exit code matters.
    if (output) *output = out;
    return WEXITSTATUS(pclose(p));
}

int RunBinary(const TempDir& dir, const std::string& args, std::string* output, Window window) {
    const std::string how = window == Window::Headless ? " --headless" : " --fixed-step";
    const std::string env = window == Window::Headless ? "" : kOffscreenEnv;
    return Execute(env + LITATKO_BINARY + how + " --data-dir " + dir.path().string() + " " + args + " 2>&1", output);
}

nlohmann::json RunScript(const TempDir& dir, const std::string& script, int frames, Window window,
                         const std::string& extraArgs) {
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(dir.File("script.txt")) << script;
    std::string out;
    const std::string args = "--frames " + std::to_string(frames) + " --input " + dir.File("script.txt") +
                             " --dump-state " + dir.File("state.json") + " " + extraArgs;
    EXPECT_EQ(RunBinary(dir, args, &out, window), 0) << out;
    std::ifstream in(dir.File("state.json"));
    // With exceptions off, a missing or broken state file gives a discarded value instead of a
    // throw.
    return nlohmann::json::parse(in, nullptr, false);
}

Picture::Picture(const std::string& path) {
    int n = 0;
    // Three channels are forced whatever the file holds, hence the size of width * height * 3. A
    // failed load leaves rgb empty.
    unsigned char* px = stbi_load(path.c_str(), &width, &height, &n, 3);
    if (!px) return;
    rgb.assign(px, px + std::size_t(width) * std::size_t(height) * 3);
    stbi_image_free(px);
}

// The right and bottom edges are exclusive, and the rectangle is cut to the picture: x from -5 to
// 10 on a width of 8 visits 0 to 7.
int Picture::Count(int x0, int y0, int x1, int y1, const std::function<bool(const unsigned char*)>& is) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width, x1); ++x) n += is(At(x, y));
    return n;
}

}  // namespace test
