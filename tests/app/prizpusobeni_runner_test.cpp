// Black-box runs of the game binary in its forced headset mode: "VR settings" and the store's
// port, the mission list's scroll buttons and end hint (also as drawn), the hidden "Logo"
// button's ten presses, and the countdown of "Resume" before the run flies on.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_binary.h"

namespace {

using test::RunScript;

// Each test builds a timed input script, plays it from launch in the game and checks the state
// dump or the screenshots it leaves. Repeated clicks are generated at even intervals, so a start
// of 2 s, a step of 0.3 s and ten clicks run from 2.0 to 4.7 s. A later moment is reached by
// replaying the whole script for longer in another process, never by continuing an earlier one.
// Run lengths are chosen to fall after the last action has had time to take effect.
std::string Kliky(double od, double krok, int pocet, const char* co) {
    std::string s;
    for (int i = 0; i < pocet; ++i) s += std::to_string(od + krok * i) + " click " + co + "\n";
    return s;
}

// Frames at 90 a second, with any fraction cut off: 2.5 s gives 225.
int Snimku(double sekund) { return int(sekund * 90); }

TEST(RunnerPrizpusobeni, TheMenuShowsVrSettingsAndTheStorePort) {
    test::TempDir dir;
    nlohmann::json s = RunScript(dir, "", Snimku(2));
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["panel"], "Mise nebo Arkady");
    EXPECT_EQ(s["uiItems"]["VR settings"][0], true) << s["uiItems"].dump();
    EXPECT_EQ(s["uiItems"]["Badge"][0], true);
    EXPECT_EQ(s["ports"], nlohmann::json::array({"oculus"}));
    EXPECT_EQ(s["scroll"], 1.0) << "no scroll view on the menu";
    EXPECT_EQ(s["countdown"], "");
}

TEST(RunnerPrizpusobeni, ScrollDownTakesTheMissionsHalfAPageThenToTheBottomWithTheHint) {
    struct Pripad {
        std::string skript;
        double sekund, scroll, tolerance;
        bool hint;
    };
    // Scroll is 1 at the top and 0 at the bottom, and each click moves it by 0.5: 1, 0.5, 0, then
    // back up to 0.5. Every dump comes 1.5 s after the last click, so the list has time to settle.
    // The untouched list gets the tight tolerance, the moved ones a looser one.
    const Pripad pripady[] = {
        {"1.0 click Missions\n", 2.5, 1, 0.001, false},
        {"1.0 click Missions\n2.0 click Scroll down\n", 3.5, 0.5, 0.03, false},
        {"1.0 click Missions\n2.0 click Scroll down\n3.5 click Scroll down\n", 5.0, 0, 0.03, true},
        {"1.0 click Missions\n2.0 click Scroll down\n3.5 click Scroll down\n5.0 click Scroll up\n", 6.5, 0.5, 0.03, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.skript);
        test::TempDir dir;
        nlohmann::json s = RunScript(dir, c.skript, Snimku(c.sekund));
        ASSERT_TRUE(s.is_object());
        EXPECT_EQ(s["panel"], "Mise");
        EXPECT_NEAR(s["scroll"].get<double>(), c.scroll, c.tolerance) << s.dump();
        // Index 1 of a UI item is its alpha; index 0, read in the menu test, is a flag.
        EXPECT_NEAR(s["uiItems"]["Hint"][1].get<double>(), c.hint ? 1 : 0, 0.01) << "the hint's alpha";
    }
}

TEST(RunnerPrizpusobeni, TenLogoClicksWithinTenSecondsShowTheSecretDialogNineAndAPauseDoNot) {
    test::TempDir dir;
    nlohmann::json s = RunScript(dir, Kliky(2, 0.3, 10, "Logo"), Snimku(6));
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["dialogs"], 1);
    test::TempDir jinde;
    // Nine clicks end at 4.4 s and the tenth comes at 12.5 s, 10.5 s after the first, so the ten
    // do not fit into ten seconds. The new directory keeps the first run's stored data out of this
    // one.
    s = RunScript(jinde, Kliky(2, 0.3, 9, "Logo") + "12.5 click Logo\n", Snimku(13.5));
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["dialogs"], 0);
}

TEST(RunnerPrizpusobeni, ResumeCountsThreeSecondsDownThenTheRunFliesOn) {
    // Resume is clicked at 4.8 s. The dump at 5.8 s is one second into the countdown, so it reads
    // "2" with time still stopped; the one at 8.3 s comes 0.5 s after the count ends at 7.8 s.
    const std::string start = "1.5 click Arcade\n3.0 click Play\n4.3 click Pause\n4.8 click Resume\n";
    test::TempDir dir;
    nlohmann::json pauza = RunScript(dir, start, Snimku(5.8));
    ASSERT_TRUE(pauza.is_object());
    EXPECT_EQ(pauza["panel"], "Pauza");
    EXPECT_EQ(pauza["countdown"], "2");
    EXPECT_EQ(pauza["timeScale"], 0.0);
    test::TempDir dir2;
    nlohmann::json dal = RunScript(dir2, start, Snimku(8.3));
    ASSERT_TRUE(dal.is_object());
    EXPECT_EQ(dal["panel"], "Ingame");
    EXPECT_EQ(dal["countdown"], "");
    EXPECT_EQ(dal["startHry"], true);
    EXPECT_EQ(dal["konecHry"], false);
    // The score stands still while time is stopped, so the paused dump serves as the baseline for
    // the longer replay.
    EXPECT_GT(dal["skore"].get<double>(), pauza["skore"].get<double>()) << "it flies on";
}

// The list as a headset shows it, scrolled to its bottom: the third row, the scroll buttons and
// the hint's arrows under it.
TEST(RunnerPrizpusobeni, ScreenshotOfTheMissionListInItsVrLayout) {
    test::TempDir dir;
    // The first shot is taken 0.1 s before the first scroll click, the second 1.4 s after the last
    // one, when the list has reached its bottom.
    const std::string skript = "1.0 click Missions\n1.9 screenshot " + dir.File("nahore.png") +
                               "\n2.0 click Scroll down\n3.2 click Scroll down\n4.6 screenshot " + dir.File("dole.png") + "\n";
    nlohmann::json s = RunScript(dir, skript, Snimku(4.8), test::Window::Offscreen);
    ASSERT_TRUE(s.is_object());
    test::Picture nahore(dir.File("nahore.png")), dole(dir.File("dole.png"));
    ASSERT_FALSE(nahore.empty() || dole.empty());
    auto zluta = [](const unsigned char* c) { return c[0] > 200 && c[1] > 160 && c[2] < 120; };
    auto svetla = [](const unsigned char* c) { return c[0] > 180 && c[1] > 180 && c[2] > 180; };
    EXPECT_GT(dole.Count(520, 370, 760, 410, zluta), 60) << "the hint at the bottom";
    EXPECT_LT(nahore.Count(520, 370, 760, 410, zluta), 10) << "and not at the top";
    // Each value is the middle of a band 50 pixels high: 165 to 215 and 290 to 340.
    for (int y : {190, 315}) {
        SCOPED_TRACE(y);
        EXPECT_GT(dole.Count(1110, y - 25, 1250, y + 25, svetla), 300) << "a scroll button";
    }
    // The top row's first place: mission 1 (open) before, mission 5 with its lock after.
    auto bila = [](const unsigned char* c) { return c[0] > 220 && c[1] > 220 && c[2] > 220; };
    // The same rectangle is counted in both shots, so only the scrolled content can raise the
    // white count from under 20 to over 150.
    EXPECT_LT(nahore.Count(275, 160, 315, 200, bila), 20);
    EXPECT_GT(dole.Count(275, 160, 315, 200, bila), 150);
}

}  // namespace
