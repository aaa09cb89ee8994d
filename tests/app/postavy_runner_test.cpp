// Black-box runs of the game binary in the crew yard: the crew walks, crosses links and reacts
// to the visitor; "Back" returns to the menu; a screenshot shows the yard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/game_binary.h"
#include "tests/support/test_world.h"

namespace {

// Each test enters the yard from the menu with the same first click, runs the game for a chosen
// number of frames and judges the crew by the state dumped at the end. Characters are looked up by
// name in that dump, and movement is found by comparing positions, either between two dumps or
// against a fixed point. The dumps compared come from separate processes that both play from
// launch, so the crew must behave alike in each for the comparison to hold.
constexpr const char* kDoDvora = "1.0 click Crew yard\n";

nlohmann::json RunGame(const test::TempDir& dir, int frames, const std::string& script,
                       test::Window window = test::Window::Headless) {
    return test::RunScript(dir, script, frames, window);
}

// The result refers into the dump passed in, so that dump must outlive it. An unknown name records
// a failure without stopping the test and yields a static null value, which keeps the reference
// valid.
const nlohmann::json& Postava(const nlohmann::json& s, const std::string& jmeno) {
    for (const nlohmann::json& p : s["postavy"])
        if (p["name"] == jmeno) return p;
    static const nlohmann::json nic;
    ADD_FAILURE() << "no character " << jmeno;
    return nic;
}

// Distance over the ground: the height at index 1 is left out, so climbing alone does not count as
// walking. From (0, 0, 0) to (3, 2, 4) it gives 5.
float Vzdalenost(const nlohmann::json& a, const nlohmann::json& b) {
    float dx = a[0].get<float>() - b[0].get<float>(), dz = a[2].get<float>() - b[2].get<float>();
    return std::hypot(dx, dz);
}

TEST(RunnerPostavy, TheCrewWalksItsRoutesWandersAndCrossesALinkBetweenTwoDumps) {
    test::TempDir dir;
    // At 90 frames a second these dumps fall at 5 s and 15 s, which is 4 s and 14 s after the
    // click that opens the yard.
    nlohmann::json s5 = RunGame(dir, 450, kDoDvora);
    nlohmann::json s15 = RunGame(dir, 1350, kDoDvora);
    ASSERT_EQ(s5["activeScene"], "Postavy");
    EXPECT_GT(s5["navmesh"]["polygons"].get<int>(), 10);
    EXPECT_EQ(s5["navmesh"]["links"], 4);
    EXPECT_EQ(s5["postavy"].size(), 13u);
    for (const char* jmeno : {"Obchuzka", "Nosic", "Skokan"}) {
        SCOPED_TRACE(jmeno);
        EXPECT_EQ(Postava(s15, jmeno)["chovani"], "NavMesh_ChovaniTrasa");
        EXPECT_TRUE(Postava(s15, jmeno)["cil"].get<bool>());
    }
    EXPECT_GT(Vzdalenost(Postava(s5, "Obchuzka")["position"], Postava(s15, "Obchuzka")["position"]), 3)
        << "the round walker is at a later target";
    EXPECT_EQ(Postava(s15, "Tulak")["chovani"], "NavMesh_ChovaniNahodneChozeni");
    EXPECT_GT(Vzdalenost(Postava(s5, "Tulak")["position"], Postava(s15, "Tulak")["position"]), 0.5f)
        << "the wanderer is elsewhere";
    // Being on the link early, then off it and high up later, shows a finished climb; leaving the
    // link alone could also mean a return to the ground.
    EXPECT_TRUE(Postava(s5, "Lezec")["naLinku"].get<bool>()) << "climbing the ladder";
    EXPECT_FALSE(Postava(s15, "Lezec")["naLinku"].get<bool>());
    EXPECT_GT(Postava(s15, "Lezec")["position"][1].get<float>(), 1.4f) << "up on the deck, past the link's end";
    EXPECT_EQ(Postava(s15, "Strazny")["chovani"], "NavMesh_ChovaniNahodneChozeni") << "no visitor in sight";
}

TEST(RunnerPostavy, AVisitorWalkedTowardTheGuardIsChasedScaresTheFleeingOneAndEndsTheMarkedOne) {
    test::TempDir dir;
    nlohmann::json s = RunGame(dir, 800, std::string(kDoDvora) + "2.0 key down Up\n7.5 key up Up\n");
    ASSERT_EQ(s["activeScene"], "Postavy");
    EXPECT_EQ(Postava(s, "Strazny")["chovani"], "NavMesh_ChovaniTrasa") << "on its chase";
    const nlohmann::json& zajic = Postava(s, "Zajic");
    EXPECT_TRUE(zajic["cil"].get<bool>());
    EXPECT_GT(Vzdalenost(zajic["position"], nlohmann::json::array({-7, 0, -6})), 5) << "it ran off";
    EXPECT_TRUE(Postava(s, "Obet")["ukonceno"].get<bool>()) << "touched on the way";
    // The wanderer is the control: the visit must not end every character.
    EXPECT_FALSE(Postava(s, "Tulak")["ukonceno"].get<bool>());
}

TEST(RunnerPostavy, BackReturnsToTheMenu) {
    test::TempDir dir;
    nlohmann::json s = RunGame(dir, 360, std::string(kDoDvora) + "3.0 click Back\n");
    EXPECT_EQ(s["activeScene"], "Menu");
    EXPECT_TRUE(s["postavy"].empty());
}

TEST(RunnerPostavy, ScreenshotShowsTheYardWithTheCrew) {
    test::TempDir dir;
    std::string shot = dir.File("dvur.png");
    // The run ends in the frame of the shot, so its dump tells who is in the air there.
    nlohmann::json s = RunGame(dir, 289, std::string(kDoDvora) + "3.2 screenshot " + shot + "\n", test::Window::Offscreen);
    // file_size throws when the file is missing, so its existence is asserted first.
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 20000u) << "more than a blank frame";
    // A window run keeps the wall clock: the ladder's slow climb (5 s) is the crossing surely
    // under way then, and the jumps may be too.
    int chodi = 0, naLinku = 0;
    // The flags add as 0 or 1, and one character can count in both totals.
    for (const nlohmann::json& p : s["postavy"]) {
        chodi += p["cil"].get<bool>();
        naLinku += p["naLinku"].get<bool>();
    }
    EXPECT_GE(chodi, 8) << "the crew is walking";
    EXPECT_GE(naLinku, 1) << "one is crossing a link in the air";
}

}  // namespace
