// The real executable, started as a player would start it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/test_world.h"

namespace {

int RunGame(const test::TempDir& dir, const std::string& args, std::string* output = nullptr) {
    std::string cmd = std::string(LITATKO_BINARY) + " --headless --data-dir " + dir.path().string() + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    std::string out;
    while (fgets(buf, sizeof buf, p)) out += buf;
    if (output) *output = out;
    return WEXITSTATUS(pclose(p));
}

TEST(RunnerGame, HeadlessRunLoadsInitThenMenuAndKeepsItsLog) {
    test::TempDir dir;
    std::string out;
    ASSERT_EQ(RunGame(dir, "--frames 10 --seed 3", &out), 0) << out;
    EXPECT_NE(out.find("Init: nacitam Menu"), std::string::npos) << out;
    std::ifstream log(dir.File("litatko.log"));
    std::string text((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(text.find("Init: nacitam Menu"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir.File("prefs.db")));
}

TEST(RunnerGame, DamagedSettingsDatabaseIsMovedAsideAndTheGameStarts) {
    test::TempDir dir;
    {
        std::ofstream bad(dir.File("prefs.db"), std::ios::binary);
        bad << std::string(4096, '\x5a');
    }
    std::string out;
    ASSERT_EQ(RunGame(dir, "--frames 5", &out), 0) << out;
    bool movedAside = false;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        movedAside |= e.path().filename().string().starts_with("prefs.db.damaged-");
    EXPECT_TRUE(movedAside) << out;
    EXPECT_NE(out.find("error"), std::string::npos) << "the move is reported: " << out;
}

TEST(RunnerGame, UnknownOptionIsRefused) {
    test::TempDir dir;
    std::string out;
    EXPECT_NE(RunGame(dir, "--no-such-option", &out), 0);
    EXPECT_NE(out.find("no-such-option"), std::string::npos) << out;
}

}  // namespace
