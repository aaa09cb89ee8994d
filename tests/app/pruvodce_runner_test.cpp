// Black-box runs of a first visit: the tutorial page on "Arcade", the hint that holds the first
// run still, and the custom track kept across processes and flown by the Explorer without a
// stored best. These runs leave LITATKO_SEEN_ONCE unset.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_binary.h"
#include "tests/support/seen_once.h"

namespace {

// "Arcade" at 1.5 s: the page shows from then on.
constexpr const char* kArcade = "1.5 click Arcade\n";

std::string Stisk(double kdy, const std::string& dolu, const std::string& nahoru) {
    return std::to_string(kdy) + " " + dolu + "\n" + std::to_string(kdy + 0.1) + " " + nahoru + "\n";
}
std::string Klik(double kdy) { return Stisk(kdy, "mouse down left", "mouse up left"); }
int Snimku(double sekundy) { return int(sekundy * 90); }

TEST(RunnerPruvodce, ArcadeShowsTheHeadsetPageUntilAPressAfterTwoSeconds) {
    test::FirstVisit poprve;
    struct Case {
        const char* co;
        std::string skript;
        double konec;
        const char* panel;
        const char* stranka;
    } cases[] = {
        {"a press 1 s after it shows keeps it", kArcade + Klik(2.5), 3.5, "Tutorial", "Headset"},
        {"a click at 2.5 s opens the garage", kArcade + Klik(2.5) + Klik(4.0), 4.5, "Garaz", ""},
        // The garage takes a held Return or south button as its own "Play": only the leave is checked.
        {"Return at 2.5 s", kArcade + Stisk(4.0, "key down Return", "key up Return"), 4.5, nullptr, ""},
        {"the right trigger at 2.5 s",
         "0.2 xr connect right\n" + std::string(kArcade) + Stisk(4.0, "xr button right trigger down", "xr button right trigger up"),
         4.5, "Garaz", ""},
        {"the pad's south button at 2.5 s", "0.1 pad connect\n" + std::string(kArcade) + Stisk(4.0, "pad down south", "pad up south"),
         4.5, nullptr, ""},
        {"nothing: it leaves by itself after 10 s", kArcade, 11.7, "Garaz", ""},
        {"a gamepad in use: its own page", "0.1 pad connect\n0.5 pad down lshoulder\n0.6 pad up lshoulder\n" + std::string(kArcade),
         2.5, "Tutorial", "Gamepad VR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.co);
        test::TempDir dir;
        nlohmann::json s = test::RunScript(dir, c.skript, Snimku(c.konec));
        if (c.panel) {
            EXPECT_EQ(s["panel"], c.panel);
        }
        EXPECT_NE(s["panel"], std::string(c.stranka).empty() ? "Tutorial" : "");
        EXPECT_EQ(s["tutorial"], c.stranka);
        EXPECT_EQ(s["tutorialOpusten"], std::string(c.stranka).empty());
    }
}

TEST(RunnerPruvodce, TheFirstRunWaitsForAPressAndASecondProcessShowsNeither) {
    test::FirstVisit poprve;
    // The tutorial is left at 4 s; "Play" at 5 s shows the run with its hint.
    const std::string doRunu = kArcade + Klik(4.0) + "5.0 click Play\n";
    {
        test::TempDir dir;
        nlohmann::json s = test::RunScript(dir, doRunu + Klik(6.0), Snimku(6.8));
        EXPECT_EQ(s["panel"], "Ingame");
        EXPECT_EQ(s["hints"], nlohmann::json::array({"Hint"}));
        EXPECT_EQ(s["timeScale"], 0) << "held still; the press 1 s after it showed does not count";
    }
    test::TempDir dir;
    nlohmann::json s = test::RunScript(dir, doRunu + Klik(6.0) + Klik(7.5), Snimku(8.2));
    EXPECT_EQ(s["hints"], nlohmann::json::array({"Hint"}));
    EXPECT_EQ(s["timeScale"], 1);
    EXPECT_TRUE(s["startHry"]) << "the run flies";
    EXPECT_FALSE(s["konecHry"]);

    nlohmann::json druhy = test::RunScript(dir, std::string(kArcade) + "2.5 click Play\n", Snimku(4.5));
    EXPECT_EQ(druhy["panel"], "Ingame");
    EXPECT_EQ(druhy["tutorial"], "");
    EXPECT_EQ(druhy["hints"], nlohmann::json::array());
    EXPECT_EQ(druhy["timeScale"], 1);
    EXPECT_TRUE(druhy["startHry"]);
}

TEST(RunnerPruvodce, TheCustomTrackIsKeptFlownAndNotCompared) {
    test::FirstVisit poprve;
    test::TempDir dir;
    nlohmann::json s =
        test::RunScript(dir, "1.5 click Custom track\n2.5 click Slot 1 next\n3.0 click Slot 1 next\n", Snimku(3.5));
    EXPECT_EQ(s["panel"], "Custom track");
    EXPECT_EQ(s["custom"]["aktivni"], true);
    EXPECT_EQ(s["custom"]["sloty"], nlohmann::json::array({2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s["uiItems"]["Custom track warning"][0], true) << s["uiItems"].dump();

    // Through the tutorial and the hint into an Explorer run that crashes into the wall.
    const std::string beh = kArcade + Klik(4.0) + "5.0 click Play\n" + Klik(7.5) + "8.5 key down Left\n12.0 key up Left\n";
    nlohmann::json r = test::RunScript(dir, beh, Snimku(14));
    EXPECT_EQ(r["mode"], 0);
    EXPECT_EQ(r["panel"], "Konec hry");
    ASSERT_FALSE(r["segmentTemplates"].empty());
    for (const auto& sablona : r["segmentTemplates"]) EXPECT_EQ(sablona, "Tunel Okna");
    EXPECT_EQ(r["vysledek"], "DEACTIVATE\nCUSTOMIZE\nTO COMPARE\nRESULTS");
    EXPECT_EQ(r["nejlepsiSkore"], 0) << "no best is stored";

    nlohmann::json pozdeji = test::RunScript(dir, "", Snimku(1));
    EXPECT_EQ(pozdeji["custom"]["aktivni"], true);
    EXPECT_EQ(pozdeji["custom"]["sloty"], nlohmann::json::array({2, 0, 0, 0, 0, 0}));
}

}  // namespace
