// Black-box runs of the game binary: the settings tabs, the quit question and "Quit now", the
// garage's tips by installation, and the pause panel's screenshot under the offscreen driver.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "tests/support/game_binary.h"
#include "tests/support/test_world.h"

namespace {

struct Beh {
    int kod = -1;
    nlohmann::json stav;
    std::string vystup;
};

Beh Spust(const test::TempDir& dir, int snimku, const std::string& skript, bool offscreen = false) {
    std::ofstream(dir.File("script.txt")) << skript;
    Beh b;
    std::filesystem::remove(dir.File("state.json"));
    b.kod = test::RunBinary(dir,
                            "--frames " + std::to_string(snimku) + " --input " + dir.File("script.txt") + " --dump-state " +
                                dir.File("state.json"),
                            &b.vystup, offscreen ? test::Window::Offscreen : test::Window::Headless);
    std::ifstream in(dir.File("state.json"));
    b.stav = nlohmann::json::parse(in, nullptr, false);
    return b;
}

TEST(RunnerMenu, SettingsOpensOnControlsAndAudioSwitchesTheTab) {
    test::TempDir dir;
    Beh b = Spust(dir, 200, "1.5 click Settings\n");
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(b.stav["panel"], "Nastaveni");
    EXPECT_EQ(b.stav["subPanel"], "Controls");
    EXPECT_EQ(b.stav["uiItems"]["Invert"][0], true);
    EXPECT_EQ(b.stav["uiItems"]["Music"][0], false);
    b = Spust(dir, 250, "1.5 click Settings\n2.0 click Audio\n");
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(b.stav["subPanel"], "Audio");
    EXPECT_EQ(b.stav["uiItems"]["Music"][0], true);
    EXPECT_EQ(b.stav["uiItems"]["Invert"][0], false);
    EXPECT_EQ(b.stav["labels"]["Audio"], "Audio");
}

TEST(RunnerMenu, EscapeAsksToQuitWithCancelSelectedAndEscapeAgainCloses) {
    test::TempDir dir;
    Beh b = Spust(dir, 200, "1.5 key down Escape\n1.6 key up Escape\n");
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(b.stav["quitDialog"], true) << b.stav.dump();
    EXPECT_EQ(b.stav["selected"], "Cancel");
    EXPECT_EQ(b.stav["frameCount"], 200) << "asking does not quit";
    b = Spust(dir, 250, "1.5 key down Escape\n1.6 key up Escape\n2.0 key down Escape\n2.1 key up Escape\n");
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(b.stav["quitDialog"], false);
    EXPECT_EQ(b.stav["panel"], "Mise nebo Arkady");
}

TEST(RunnerMenu, QuitThenQuitNowEndsTheRunWithExitCodeZero) {
    test::TempDir dir;
    Beh b = Spust(dir, 900, "1.5 click Quit\n2.0 click Quit now\n");
    ASSERT_EQ(b.kod, 0) << b.vystup;
    ASSERT_TRUE(b.stav.is_object()) << "the dump is written before the end";
    EXPECT_LT(b.stav["frameCount"].get<int>(), 200);
    EXPECT_GT(b.stav["frameCount"].get<int>(), 180);
    EXPECT_NE(b.vystup.find("Vypinam hru"), std::string::npos) << b.vystup;
}

// One tip per start of an installation, the headset's first.
TEST(RunnerMenu, TheGarageShowsTheVRTipThenTheGeneralOneThenNone) {
    test::TempDir dir;
    const char* tipy[] = {"POINT AND PULL THE TRIGGER TO PICK A MACHINE", "SWIPE OR USE THE ARROWS TO CHOOSE A MACHINE", ""};
    for (const char* tip : tipy) {
        Beh b = Spust(dir, 300, "1.5 click Arcade\n");
        ASSERT_EQ(b.kod, 0) << b.vystup;
        EXPECT_EQ(b.stav["panel"], "Garaz");
        EXPECT_EQ(b.stav["tip"], tip) << b.stav["tip"];
    }
    Beh menu = Spust(dir, 300, "");
    EXPECT_EQ(menu.stav["tip"], "") << "not on the menu";
}

int Pocet(const unsigned char* px, int w, int x0, int y0, int x1, int y1, bool (*barva)(const unsigned char*)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += barva(px + 3 * (y * w + x));
    return n;
}

bool Zluta(const unsigned char* c) { return c[0] > 200 && c[1] > 170 && c[2] < 120; }
bool Modra(const unsigned char* c) { return c[0] < 120 && c[1] > 150 && c[2] > 220; }
// Light enough for a white control under the camera's warm filter and vignette, which a
// world-space canvas passes through.
bool Bila(const unsigned char* c) { return c[0] > 170 && c[1] > 170 && c[2] > 170; }
bool Plna(const unsigned char* c) { return c[2] > c[0] + 60 && c[2] > 200; }

struct Obrazek {
    int w = 0, h = 0;
    unsigned char* px = nullptr;
    explicit Obrazek(const std::string& cesta) {
        int n = 0;
        px = stbi_load(cesta.c_str(), &w, &h, &n, 3);
    }
    ~Obrazek() { stbi_image_free(px); }
};

// "Screenshot" on the pause panel writes the run without the panel into the data directory.
TEST(RunnerMenu, ThePauseScreenshotIsAPngOfTheRunWithoutThePanel) {
    test::TempDir dir;
    Beh b = Spust(dir, 1000,
                  "1.5 click Arcade\n3.0 click Play\n4.3 click Pause\n5.0 screenshot pauza.png\n"
                  "5.6 click Screenshot\n", true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    ASSERT_EQ(b.stav["screenshots"].size(), 1u) << b.stav.dump() << b.vystup;
    const std::string soubor = b.stav["screenshots"][0];
    EXPECT_TRUE(std::regex_match(soubor, std::regex(R"(Screen_\d\d-\d\d-\d{4}-\d\d-\d\d-\d\d\.png)"))) << soubor;
    EXPECT_NE(b.vystup.find("Screenshot ulozen"), std::string::npos);
    EXPECT_EQ(b.stav["panel"], "Pauza");
    EXPECT_EQ(b.stav["uiItems"]["Resume"][0], true) << "the panel is back";
    Obrazek pauza(dir.File("pauza.png")), snimek(dir.File(soubor));
    ASSERT_TRUE(pauza.px && snimek.px) << b.vystup;
    EXPECT_EQ(snimek.w, 1280);
    // The pause panel's yellow title along the top is in the plain shot only.
    EXPECT_GT(Pocet(pauza.px, pauza.w, 400, 40, 880, 120, Zluta), 500);
    EXPECT_LT(Pocet(snimek.px, snimek.w, 400, 40, 880, 120, Zluta), 50);
}

// The tabbed settings, the garage without its bars and the quit question, as a player sees them.
TEST(RunnerMenu, ScreenshotsOfTheTabsTheDetailsAndTheQuitQuestion) {
    test::TempDir dir;
    // A window run counts wall-clock time: the steps keep a second apart for a loaded machine.
    Beh b = Spust(dir, 1400,
                  "1.5 click Settings\n2.5 click Audio\n3.5 screenshot tabs.png\n4.5 click Back\n"
                  "5.5 click Arcade\n7.0 screenshot bary.png\n8.0 click Details\n9.5 screenshot detaily.png\n"
                  "10.5 click Back\n11.5 click Quit\n12.5 screenshot quit.png\n", true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    Obrazek tabs(dir.File("tabs.png")), bary(dir.File("bary.png")), detaily(dir.File("detaily.png")),
        quit(dir.File("quit.png"));
    ASSERT_TRUE(tabs.px && bary.px && detaily.px && quit.px) << b.vystup;
    // The row of four tab buttons under the title, and the Audio tab's music slider filled.
    EXPECT_GT(Pocet(tabs.px, 1280, 150, 135, 1130, 175, Bila), 30000);
    EXPECT_GT(Pocet(tabs.px, 1280, 480, 322, 720, 338, Plna), 2000);
    EXPECT_GT(Pocet(bary.px, 1280, 190, 150, 410, 350, Modra), 1000) << "the bars' fills";
    EXPECT_LT(Pocet(detaily.px, 1280, 190, 150, 410, 350, Modra), 100) << "the bars are hidden";
    EXPECT_GT(Pocet(detaily.px, 1280, 50, 170, 410, 210, Zluta), 100) << "the key hint";
    EXPECT_GT(Pocet(quit.px, 1280, 330, 210, 950, 330, Zluta), 300) << "the yellow question";
    EXPECT_EQ(b.stav["quitDialog"], true);
}

}  // namespace
