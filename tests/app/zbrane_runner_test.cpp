// Black-box runs of the game binary: the on-screen "Turbo", an Attacker's gun held on Ctrl until
// it overheats, and the achievements an Explorer run earns, kept for the next run; under SDL's
// offscreen driver the shots' trails in flight and the achievement pop-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/game_binary.h"

namespace {

class RunnerZbrane : public ::testing::Test {
protected:
    // Runs before the tutorials' first-run hint existed.
    RunnerZbrane() { setenv("LITATKO_SEEN_ONCE", "1", 1); }
};

// The script of the last run in `dir` flown again for 1400 frames; its output.
std::string ZnovuStejnyBeh(const test::TempDir& dir) {
    std::string vystup;
    EXPECT_EQ(test::RunBinary(dir, "--frames 1400 --input " + dir.File("script.txt") + " --dump-state " + dir.File("state.json"),
                              &vystup),
              0);
    return vystup;
}

bool Obsahuje(const nlohmann::json& seznam, const std::string& nazev) {
    for (const auto& n : seznam)
        if (n == nazev) return true;
    return false;
}

TEST_F(RunnerZbrane, ADumpJustAfterAClickOnTurboShowsTheFactorAboveOne) {
    test::TempDir dir;
    // The dump comes 0.3 s after the click: the factor is still rising.
    nlohmann::json s = test::RunScript(dir, "1.5 click Arcade\n2.5 click Play\n3.7 click Turbo\n", 4 * 90);
    ASSERT_EQ(s["panel"], "Ingame") << s.dump();
    EXPECT_GT(s["turbo"].get<double>(), 1) << s.dump();
    EXPECT_EQ(s["abilitiesReady"], false);
    EXPECT_EQ(s["overheated"], false);
}

// The garage's fourth machine, its gun held on Ctrl from the start: it shoots the enemies that
// come at it down until it overheats, and the cockpit's gun panel blinks.
TEST_F(RunnerZbrane, AnAttackerHoldingCtrlShootsEnemiesDownAndOverheats) {
    const std::string skript =
        "1.5 click Arcade\n2.0 click Right\n2.2 click Right\n2.4 click Right\n3.0 click Play\n4.2 key down LCtrl\n";
    nlohmann::json panel[2];
    for (int i = 0; i < 2; ++i) {
        test::TempDir dir;
        nlohmann::json s = test::RunScript(dir, skript, 700 + 19 * i);
        ASSERT_EQ(s["panel"], "Ingame") << s.dump();
        ASSERT_EQ(s["litatko"], "Attacker");
        EXPECT_EQ(s["overheated"], true) << s.dump();
        EXPECT_EQ(s["overheatedSign"], true);
        EXPECT_GE(s["statistika"]["enemy"].get<int>(), 1) << "shot down: " << s["statistika"].dump();
        panel[i] = s["gunPanel"];
    }
    EXPECT_NE(panel[0], panel[1]) << "blinking";
}

// A swerve to the right, then straight on until a block: past 200 points at full
// difficulty, the first start's default. The keeper loads the unlocked ones at every start.
TEST_F(RunnerZbrane, AnExplorerRunsPointsAreKeptAndTheNextRunAnnouncesThemNoMore) {
    test::TempDir dir;
    const std::string skript = "1.5 click Arcade\n2.5 click Play\n4.2 key down Right\n4.5 key up Right\n";
    nlohmann::json prvni = test::RunScript(dir, skript, 1400);
    ASSERT_EQ(prvni["panel"], "Konec hry") << prvni.dump();
    ASSERT_GE(prvni["skore"].get<int>(), 200) << prvni.dump();
    EXPECT_TRUE(Obsahuje(prvni["achievements"], "100 points")) << prvni["achievements"].dump();
    EXPECT_TRUE(Obsahuje(prvni["achievements"], "200 points"));
    EXPECT_FALSE(Obsahuje(prvni["achievements"], "300 points"));

    const std::string vystup = ZnovuStejnyBeh(dir);
    EXPECT_NE(vystup.find("AM: Achievement 100 points splnen drive"), std::string::npos) << vystup;
    EXPECT_EQ(vystup.find("AM: Ukladam nove splneny achievment lokalne"), std::string::npos) << "announced again";
}

// Flown straight from the start at full difficulty: 5 s without steering (the second before the
// flight counts) earn "No move", the distance "100 points"; the next run announces neither.
TEST_F(RunnerZbrane, AnExplorerHeldStillEarnsNoMoveOnce) {
    test::TempDir dir;
    const std::string skript = "1.5 click Arcade\n2.5 click Play\n";
    nlohmann::json prvni = test::RunScript(dir, skript, 1400);
    ASSERT_EQ(prvni["panel"], "Konec hry") << prvni.dump();
    EXPECT_EQ(prvni["litatko"], "Explorer");
    EXPECT_GT(prvni["skore"].get<int>(), 100) << prvni.dump();
    EXPECT_TRUE(Obsahuje(prvni["achievements"], "No move")) << prvni["achievements"].dump();
    EXPECT_TRUE(Obsahuje(prvni["achievements"], "100 points"));

    const std::string vystup = ZnovuStejnyBeh(dir);
    EXPECT_NE(vystup.find("AM: Achievement No move splnen drive"), std::string::npos) << vystup;
    EXPECT_NE(vystup.find("AM: Achievement 100 points splnen drive"), std::string::npos);
    EXPECT_EQ(vystup.find("AM: Ukladam nove splneny achievment lokalne"), std::string::npos) << "announced again";
}

using test::Picture;
using test::Window;

int Jas(const unsigned char* c) { return c[0] + c[1] + c[2]; }

// Pixels of the box that are lighter in `a` than in `b` by more than `o`.
int Svetlejsi(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1, int o = 60) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += Jas(a.At(x, y)) > Jas(b.At(x, y)) + o;
    return n;
}

// The same Attacker run, once with its gun held on Ctrl: the shots' trails run from the left wing
// tip toward the corridor's end, where the shots burst on what they hit; the walls stay as they were.
TEST_F(RunnerZbrane, ShotsFlyFromTheWingTipsWithTheirTrails) {
    const std::string start = "1.5 click Arcade\n2.0 click Right\n2.2 click Right\n2.4 click Right\n3.0 click Play\n";
    test::TempDir strili, nestrili;
    test::RunScript(strili, start + "4.2 key down LCtrl\n4.9 screenshot " + strili.File("let.png") + "\n", 460, Window::Offscreen);
    test::RunScript(nestrili, start + "4.9 screenshot " + nestrili.File("let.png") + "\n", 460, Window::Offscreen);
    Picture s(strili.File("let.png")), n(nestrili.File("let.png"));
    ASSERT_FALSE(s.empty() || n.empty());
    ASSERT_EQ(s.width, n.width);
    EXPECT_GT(Svetlejsi(s, n, 550, 330, 610, 430), 60) << "the left muzzle's trail";
    EXPECT_GT(Svetlejsi(s, n, 590, 250, 700, 330), 300) << "shots bursting ahead";
    EXPECT_LT(Svetlejsi(s, n, 0, 0, 400, 400) + Svetlejsi(n, s, 0, 0, 400, 400), 400) << "the same run otherwise";
}

bool Zluta(const unsigned char* c) { return c[0] > 200 && c[1] > 160 && c[2] < 110; }

// The headset mode draws the dialog canvas in the world; the pop-up stands before the player,
// below the result panel's buttons, when the run earns its first achievements, and the next run,
// which earns none, shows none.
TEST_F(RunnerZbrane, TheAchievementPopUpStandsBeforeThePlayer) {
    test::TempDir dir;
    const std::string skript = "1.5 click Arcade\n2.5 click Play\n4.2 key down Right\n4.5 key up Right\n10.5 screenshot ";
    nlohmann::json prvni = test::RunScript(dir, skript + dir.File("prvni.png") + "\n", 1000, Window::Offscreen);
    ASSERT_EQ(prvni["panel"], "Konec hry") << prvni.dump();
    ASSERT_TRUE(Obsahuje(prvni["achievements"], "100 points")) << prvni["achievements"].dump();
    test::RunScript(dir, skript + dir.File("druhy.png") + "\n", 1000, Window::Offscreen);
    Picture a(dir.File("prvni.png")), b(dir.File("druhy.png"));
    ASSERT_FALSE(a.empty() || b.empty());
    // The banner's name, "200 points", in its window's lower middle.
    const int x0 = a.width / 2 - 280, x1 = a.width / 2 + 280, y0 = a.height * 7 / 10, y1 = a.height * 5 / 6;
    EXPECT_GT(a.Count(x0, y0, x1, y1, Zluta), 500);
    EXPECT_LT(b.Count(x0, y0, x1, y1, Zluta), 50);
}

}  // namespace
