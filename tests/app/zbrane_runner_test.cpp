// Black-box runs of the game binary: the on-screen "Turbo", an Attacker's gun held on Ctrl until
// it overheats, and the achievements an Explorer run earns, kept for the next run.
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

// A dodge of the first enemy, then straight on until the next one: past 200 points at full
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

    std::string vystup;
    ASSERT_EQ(test::RunBinary(dir, "--frames 1400 --input " + dir.File("script.txt") + " --dump-state " + dir.File("state.json"),
                              &vystup),
              0);
    EXPECT_NE(vystup.find("AM: Achievement 100 points splnen drive"), std::string::npos) << vystup;
    EXPECT_EQ(vystup.find("AM: Ukladam nove splneny achievment lokalne"), std::string::npos) << "announced again";
}

}  // namespace
