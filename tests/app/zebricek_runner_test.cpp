// Black-box runs of the game binary with rivals seeded in the local leaderboards: a Madness run,
// then Play again; the second run climbs the ladder of the rivals and the first run's score.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/local_leaderboards.h"
#include "tests/support/game_binary.h"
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

bool Svetla(const unsigned char* c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }
bool Oranzova(const unsigned char* c) { return c[0] > 190 && c[1] > 90 && c[1] < 170 && c[2] < 80; }
bool Cervena(const unsigned char* c) { return c[0] > 190 && c[1] < 70 && c[2] < 70; }

// Window runs through the headset rig: the second run with the display before the eyes, its
// result with the best players, and a run from inside the machine.
TEST(RunnerZebricek, ScreenshotsOfTheHeadsetViewItsResultAndTheCockpitView) {
    test::TempDir dir;
    SeedRivals(dir);
    const std::string beh = dir.File("beh.png"), vysledek = dir.File("vysledek.png");
    std::ofstream(dir.File("zebricek.txt")) << kScript << "9.0 screenshot " << beh << "\n";
    std::string out;
    ASSERT_EQ(test::RunBinary(dir,
                              "--platform-user ALICE --frames 1400 --input " + dir.File("zebricek.txt") + " --screenshot " +
                                  vysledek + " --dump-state " + dir.File("state.json"),
                              &out, test::Window::Offscreen),
              0)
        << out;
    test::Picture letu(beh), konec(vysledek);
    ASSERT_FALSE(letu.empty());
    ASSERT_FALSE(konec.empty());
    EXPECT_GT(letu.Count(668, 524, 860, 600, Svetla), 150) << "the display's score and rival before the eyes";
    EXPECT_GT(letu.Count(420, 655, 500, 695, Svetla), 80) << "and its speed below";
    EXPECT_GT(konec.Count(150, 245, 370, 277, Oranzova), 300) << "\"BEST PLAYERS\" heads the result's left column";
    EXPECT_GT(konec.Count(160, 315, 360, 415, Cervena), 1000) << "its three rows, red once the run's best is saved";

    test::TempDir kabina;
    const std::string pohled = kabina.File("kabina.png");
    nlohmann::json s = test::RunScript(kabina,
                                       "1.0 click Settings\n1.5 click Cockpit view\n2.0 click Back\n3.0 click Arcade\n"
                                       "3.5 click Right\n4.0 click Play\n5.3 screenshot " +
                                           pohled + "\n",
                                       478, test::Window::Offscreen);
    ASSERT_EQ(s["kameraKabina"], true) << s.dump();
    test::Picture uvnitr(pohled);
    ASSERT_FALSE(uvnitr.empty());
    EXPECT_GT(uvnitr.Count(0, 400, 1280, 560, Cervena), 1280 * 160 * 6 / 10) << "the machine's red body fills the lower view";
    EXPECT_LT(letu.Count(0, 400, 1280, 560, Cervena), 1280 * 160 / 10) << "from behind the machine is small";
}

}  // namespace
