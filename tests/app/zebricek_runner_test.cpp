// Black-box runs of the game binary with rivals seeded in the local leaderboards: a Madness run,
// then Play again; the second run climbs the ladder of the rivals and the first run's score.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/local_leaderboards.h"
#include "tests/support/test_world.h"

namespace {

// The same seeded process stopped after `frames`: headless runs repeat frame for frame.
nlohmann::json RunAlice(const test::TempDir& dir, int frames, const std::string& script) {
    std::ofstream(dir.File("script.txt")) << script;
    std::string cmd = std::string(LITATKO_BINARY) + " --headless --platform-user ALICE --data-dir " + dir.path().string() +
                      " --frames " + std::to_string(frames) + " --input " + dir.File("script.txt") + " --dump-state " +
                      dir.File("state.json") + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dir.File("state.json"));
    return nlohmann::json::parse(in, nullptr, false);
}

void SeedRivals(const test::TempDir& dir) {
    eng::LocalLeaderboards boards(dir.File("leaderboards.db"));
    boards.Write("Madness", {"BOB", "", ""}, 5);
    boards.Write("Madness", {"ZED", "", ""}, 100000);
}

// The garage's second machine turns into the wall at once; the second run flies straight on.
constexpr const char* kScript =
    "1.5 click Arcade\n2.0 click Right\n2.5 click Play\n2.6 key down Left\n6.0 key up Left\n7.0 click Play again\n";

nlohmann::json Zebricek(std::initializer_list<std::pair<const char*, int>> l) {
    nlohmann::json z = nlohmann::json::array();
    for (const auto& [jmeno, skore] : l) z.push_back(nlohmann::json::array({jmeno, skore}));
    return z;
}

TEST(RunnerZebricek, TheSecondRunClimbsTheRivalsAndThisProcesssFirstScore) {
    test::TempDir dir;
    SeedRivals(dir);
    // Just after Play again: the ladder is set up and the cockpit chases its lowest rung.
    nlohmann::json start = RunAlice(dir, 700, kScript);
    ASSERT_EQ(start["panel"], "Ingame") << start.dump();
    ASSERT_EQ(start["litatko"], "Madness");
    const int prvni = start["bestThisProcess"]["Madness"];
    ASSERT_GT(prvni, 5) << start.dump();
    EXPECT_EQ(start["ladder"], Zebricek({{"BOB", 5}, {"ALICE(C)", prvni}, {"ZED", 100000}})) << start.dump();
    EXPECT_EQ(start["rung"], 1);
    EXPECT_EQ(start["cockpit"]["opponent"], "BOB");
    EXPECT_EQ(start["kameraKabina"], false);

    // The same process to the second run's end.
    test::TempDir dir2;
    SeedRivals(dir2);
    nlohmann::json konec = RunAlice(dir2, 1400, kScript);
    ASSERT_EQ(konec["panel"], "Konec hry") << konec.dump();
    const int druhe = konec["skore"];
    ASSERT_GT(druhe, prvni) << "the second run must pass the first: " << konec.dump();
    EXPECT_EQ(konec["cockpit"]["record"], "YOUR CURRENT SCORE WAS OVERCOMED") << konec.dump();
    EXPECT_EQ(konec["cockpit"]["opponent"], "ZED");
    EXPECT_EQ(konec["bestThisProcess"]["Madness"], druhe);
    const std::string vysledek = konec["vysledek"];
    const std::string hraci = "<size=30><color=#f48117>BEST PLAYERS</color>\n\nZED 100000\nALICE(C) " +
                              std::to_string(druhe) + "\nBOB 5\n</size>";
    EXPECT_EQ(vysledek.substr(0, hraci.size()), hraci) << vysledek;
}

}  // namespace
