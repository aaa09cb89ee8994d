// The real executable, started as a player would start it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include <stb/stb_image.h>

#include "engine/store/prefs.h"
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

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(RunnerGame, HeadlessRunKeepsItsLogAndDumpsItsState) {
    test::TempDir dir;
    std::string out;
    ASSERT_EQ(RunGame(dir, "--frames 10 --seed 3 --dump-state " + dir.File("state.json"), &out), 0) << out;
    EXPECT_NE(ReadFile(dir.File("litatko.log")).find("VR System: Oculus Quest je vynuceno"), std::string::npos);
    EXPECT_NE(ReadFile(dir.File("state.json")).find("\"frameCount\": 10"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir.File("prefs.db")));
}

int CountLines(const std::string& path, const std::string& part) {
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
}

TEST(RunnerGame, StartUpEndsInMenuWithTheQuestModeAndOnePlatformEventPerRun) {
    test::TempDir dir;
    for (int run = 1; run <= 2; ++run) {
        std::string out;
        ASSERT_EQ(RunGame(dir, "--frames 300 --dump-state " + dir.File("state.json"), &out), 0) << out;
        EXPECT_NE(ReadFile(dir.File("state.json")).find("\"activeScene\": \"Menu\""), std::string::npos) << out;
        EXPECT_EQ(CountLines(dir.File("analytics.jsonl"), "\"Platforma\""), 1) << "run " << run;
        EXPECT_EQ(CountLines(dir.File("analytics.jsonl"), "VR Oculus Quest"), 1) << "run " << run;
        EXPECT_EQ(CountLines(dir.File("litatko.log"), "VR System: Oculus Quest je vynuceno"), run);
    }
    auto store = eng::OpenPrefsDatabase(dir.File("prefs.db"));
    EXPECT_EQ(store->GetInt("VRSystem", 0), 35);
    EXPECT_EQ(store->GetInt("prvniSpusteni_grafika", 0), 1);
}

// Panels switch by button presses and by the back key, and a dialog shows and closes.
TEST(RunnerGame, MenuPanelsSwitchByButtonsAndBackAndADialogComesAndGoes) {
    test::TempDir dir;
    {
        std::ofstream script(dir.File("menu.txt"));
        script << "0.5 click Arcade\n"
                  "1.0 key down Escape\n1.05 key up Escape\n"
                  "1.5 click Missions\n";
    }
    for (auto [frames, panel, dialogs] : {std::tuple{80, "Garaz", 0}, std::tuple{120, "Mise nebo Arkady", 0},
                                          std::tuple{200, "Mise", 1}, std::tuple{900, "Mise", 0}}) {
        std::string out;
        std::string args = "--frames " + std::to_string(frames) + " --input " + dir.File("menu.txt") +
                           " --dump-state " + dir.File("state.json");
        ASSERT_EQ(RunGame(dir, args, &out), 0) << out;
        std::string state = ReadFile(dir.File("state.json"));
        EXPECT_NE(state.find("\"panel\": \"" + std::string(panel) + "\""), std::string::npos) << frames << state;
        EXPECT_NE(state.find("\"dialogs\": " + std::to_string(dialogs)), std::string::npos) << frames << state;
        if (frames == 200) {
            EXPECT_NE(out.find("MISSIONS ARE ON THEIR WAY"), std::string::npos);
        }
    }
}

// The real game under the offscreen driver: the "Mise" panel with its dialog on top.
TEST(RunnerGame, ScreenshotShowsAPanelAndADialog) {
    test::TempDir dir;
    {
        std::ofstream script(dir.File("shot.txt"));
        script << "0.5 click Missions\n1.8 screenshot " << dir.File("shot.png") << "\n";
    }
    std::string cmd = "SDL_VIDEODRIVER=offscreen " + std::string(LITATKO_BINARY) + " --frames 200 --data-dir " +
                      dir.path().string() + " --input " + dir.File("shot.txt") + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[512];
    std::string out;
    while (fgets(buf, sizeof buf, p)) out += buf;
    ASSERT_EQ(WEXITSTATUS(pclose(p)), 0) << out;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(dir.File("shot.png").c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr) << out;
    auto at = [&](int x, int y) { return px + 3 * (y * w + x); };  // top-left origin, as the PNG
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    int title = 0;  // the panel's yellow title along the top
    for (int y = 40; y < 120; ++y)
        for (int x = 400; x < 880; ++x) title += at(x, y)[0] > 200 && at(x, y)[1] > 170 && at(x, y)[2] < 120;
    EXPECT_GT(title, 500);
    const unsigned char* window = at(250, 250);  // the dialog window, darker than the panel behind it
    const unsigned char* panel = at(100, 650);
    EXPECT_LT(window[0] + window[1] + window[2], panel[0] + panel[1] + panel[2]);
    EXPECT_GT(window[2], window[0]);
    stbi_image_free(px);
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
