// Tilt steering in the game's own menu scene on a phone (the mode set to no VR after the start
// would force the headset's): the first run switches it on, Play takes the held attitude as
// neutral, and a 10 degree turn to the right steers the run to the right.
#include <gtest/gtest.h>

#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/input/scripted_input.h"
#include "engine/input/sensors.h"
#include "engine/store/prefs.h"
#include "scenes/menu/panels.h"
#include "tests/support/menu_run.h"
#include "tests/support/test_world.h"

namespace {

using hra::OvladaniGyro;

void Natoc(float yaw) { eng::ScriptedInput::SetAttitude(eng::RightHandedAttitude(eng::Euler(0, yaw, 0))); }

class NaklonVMenu : public ::testing::Test {
protected:
    NaklonVMenu() {
        eng::Prefs::DeleteAll();
        hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
        hra::OvladaniGyroSystem::podporovano = false;
        hra::Engine::playAgainArcade = false;
        std::string chyba;
        eng::ScriptedInput::Install("", chyba);
        // The player holds the phone turned while the menu shows.
        Natoc(25);
    }
    ~NaklonVMenu() override { hra::OvladaniGyroSystem::podporovano = false; }

    test::TestWorld tw;
};

TEST_F(NaklonVMenu, PlayRecentresAndATurnToTheRightSteersRight) {
    ASSERT_TRUE(test::StartRunInMenu(tw));
    OvladaniGyro* g = OvladaniGyro::instance;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(eng::Prefs::GetInt("ovladanigyro"), 1) << "the switch's first-run default";
    EXPECT_TRUE(g->Aktivni());
    EXPECT_EQ(hra::Engine::mode, hra::Engine::Mode::Explorer);
    EXPECT_NEAR(g->vysledekJoysticku.x, 0, 0.01f) << "the attitude at Play is neutral";
    const float x0 = hra::Engine::instance->transform().position().x;
    tw.StepSeconds(0.5);
    EXPECT_NEAR(hra::Engine::instance->transform().position().x, x0, 0.05f) << "held still, it flies straight";

    const float x1 = hra::Engine::instance->transform().position().x;
    Natoc(35);
    tw.StepSeconds(0.5);
    EXPECT_NEAR(g->vysledekJoysticku.x, 0.5f, 0.01f);
    EXPECT_NEAR(hra::OvladaniJoystick::instance->vysledekJoysticku.x, 0.5f, 0.01f) << "yaw steers sideways";
    EXPECT_GT(hra::Engine::instance->transform().position().x, x1 + 1) << "drifting right, toward the corridor's wall";
}

TEST_F(NaklonVMenu, TheRecentreButtonTakesTheHeldAttitude) {
    ASSERT_TRUE(test::StartRunInMenu(tw));
    Natoc(40);
    tw.StepSeconds(0.5);
    EXPECT_NEAR(OvladaniGyro::instance->vysledekJoysticku.x, 0.75f, 0.01f);
    eng::Button* b = scenes::MenuButton(std::string(scenes::panel::kIngame) + "/Recentre");
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->gameObject().activeInHierarchy());
    b->Press();
    tw.StepSeconds(0.5);
    EXPECT_NEAR(OvladaniGyro::instance->vysledekJoysticku.x, 0, 0.01f);
}

}  // namespace
