// Black-box runs of the game binary in its headset mode: the rig's reticle follows the mouse
// (the right hand stands in for a controller) and selects the control under it; a click, a gaze
// dwell or a connected controller's trigger presses it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/store/prefs.h"
#include "tests/support/game_binary.h"

namespace {

using test::RunScript;

constexpr const char* kNaArkade = "1.5 mouse over Arcade\n";

std::string Popis(const nlohmann::json& stav) { return stav.is_object() ? stav.dump() : "no state dump"; }

TEST(RunnerVRVyber, TheMouseRestingOnArcadeSelectsItAndAClickOpensTheGarage) {
    const struct {
        const char* co;
        std::string script;
        int frames;
        const char* panel;
        const char* vybrane;
    } cases[] = {
        {"resting", kNaArkade, 250, "Mise nebo Arkady", "Arcade"},
        {"resting long, no click", kNaArkade, 500, "Mise nebo Arkady", "Arcade"},
        {"clicked", std::string(kNaArkade) + "2.8 mouse down left\n2.85 mouse up left\n", 330, "Garaz", nullptr},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const nlohmann::json stav = RunScript(dir, c.script, c.frames);
        ASSERT_TRUE(stav.is_object()) << c.co;
        EXPECT_EQ(stav["panel"], c.panel) << c.co << ": " << Popis(stav);
        EXPECT_EQ(stav["reticle"], true) << c.co;
        EXPECT_EQ(stav["pointingHand"], "right") << c.co;
        if (c.vybrane) { EXPECT_EQ(stav["selected"], c.vybrane) << c.co << ": " << Popis(stav); }
    }
}

// The six-degree headset's settings panel hides its "Gaze select" toggle, so the choice is stored
// as that toggle stores it; the rig reads it at its first frame.
TEST(RunnerVRVyber, WithGazeSelectionTheDwellOnArcadeOpensTheGarageWithoutAClick) {
    const struct {
        int frames;
        const char* panel;
    } cases[] = {
        {250, "Mise nebo Arkady"},  // a second into the dwell
        {500, "Garaz"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        eng::OpenPrefsDatabase(dir.File("prefs.db"))->SetInt("VRVyberPohledem", 1);
        const nlohmann::json stav = RunScript(dir, kNaArkade, c.frames);
        ASSERT_TRUE(stav.is_object()) << c.frames;
        EXPECT_EQ(stav["gaze"], true) << Popis(stav);
        EXPECT_EQ(stav["panel"], c.panel) << c.frames << ": " << Popis(stav);
        if (c.frames == 250) { EXPECT_EQ(stav["selected"], "Arcade") << Popis(stav); }
    }
}

// A connected right controller takes over from the mouse: turned onto the garage's "Play", its
// trigger starts the run; held as it was connected, the trigger presses nothing.
TEST(RunnerVRVyber, AConnectedControllerTurnedOntoPlayStartsARunWithItsTrigger) {
    const std::string garaz = "0.1 xr connect right\n1.5 click Arcade\n";
    const std::string spoust = "3.5 xr button right trigger down\n3.6 xr button right trigger up\n";
    const struct {
        const char* co;
        std::string script;
        int frames;
        const char* panel;
        bool startHry;
        const char* vybrane;
    } cases[] = {
        {"turned onto Play", garaz + "2.5 xr rotate right -4.7 -24 0\n", 320, "Garaz", false, "Play"},
        {"turned onto Play, trigger", garaz + "2.5 xr rotate right -4.7 -24 0\n" + spoust, 450, "Ingame", true, nullptr},
        {"not turned, trigger", garaz + spoust, 450, "Garaz", false, nullptr},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const nlohmann::json stav = RunScript(dir, c.script, c.frames);
        ASSERT_TRUE(stav.is_object()) << c.co;
        EXPECT_EQ(stav["panel"], c.panel) << c.co << ": " << Popis(stav);
        EXPECT_EQ(stav["startHry"], c.startHry) << c.co;
        if (c.vybrane) { EXPECT_EQ(stav["selected"], c.vybrane) << c.co << ": " << Popis(stav); }
    }
}

// Under the offscreen driver, through the rig, a second into a gaze dwell on "Arcade": the
// ring fills on the button and the laser comes up to it from the hand at the lower right.
TEST(RunnerVRVyber, ScreenshotShowsTheRingAndTheLaserOnArcade) {
    test::TempDir dir;
    eng::OpenPrefsDatabase(dir.File("prefs.db"))->SetInt("VRVyberPohledem", 1);
    const nlohmann::json stav = RunScript(dir, std::string(kNaArkade) + "2.6 screenshot " + dir.File("vyber.png") + "\n",
                                          250, test::Window::Offscreen);
    ASSERT_TRUE(stav.is_object());
    EXPECT_EQ(stav["vrRig"], "VR Rig(Clone)");
    EXPECT_EQ(stav["canvas"], "WorldSpace");
    EXPECT_EQ(stav["selected"], "Arcade") << Popis(stav);
    const test::Picture snimek(dir.File("vyber.png"));
    ASSERT_FALSE(snimek.empty());
    ASSERT_EQ(snimek.width, 1280);
    auto kruh = [](const unsigned char* c) { return c[2] > 200 && c[1] > 150 && c[0] < 150; };
    auto laser = [](const unsigned char* c) { return c[1] > c[0] + 15 && c[2] > c[0] + 30 && c[0] < 32; };
    EXPECT_GT(snimek.Count(460, 205, 820, 275, kruh), 50) << "the ring, part filled, on Arcade";
    EXPECT_EQ(snimek.Count(0, 275, 1280, 720, kruh), 0) << "and nowhere else";
    EXPECT_GT(snimek.Count(830, 560, 960, 720, laser), 150) << "the laser below and right of the buttons";
}

}  // namespace
