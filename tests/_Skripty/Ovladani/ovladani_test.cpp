/*
 * Checks steering from the single sources up to the sum that moves the flying body. The first
 * tests put values into the sources by hand and call the aggregator, the next run the key and
 * button sources alone, and the last press the run panel's real buttons with a scripted mouse.
 * Which absolute source counts depends on the static VR mode, so a test that switches it on also
 * sets it back. Scripted input needs the input system installed first, and tests that install it
 * shut it down at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickKlavesy.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouchTlacitka.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch_V2.h"
#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"
#include "tests/support/menu_run.h"
#include "tests/support/test_world.h"

namespace {

using hra::OvladaniJoystick;
using VR = hra::VR_System::VR;

// The aggregator with every source it can sum, values set by hand.
struct Sources {
    OvladaniJoystick* agg;
    hra::OvladaniJoystickTouch_V2* touch;
    hra::OvladaniJoystickKlavesy* keys;
    hra::OvladaniGyro* gyro;
    // The constructor leaves this and cube unset; a test that needs them creates them first.
    hra::VR_Ovladani* vr;
    hra::VR_OvladaniPozicovani* cube;

    Sources() {
        eng::GameObject* go = eng::GameObject::Create("Ovladani");
        // The keys source is added before the aggregator on the same object, so it is already
        // there for the aggregator to pick up. No reference is set here.
        keys = go->AddComponent<hra::OvladaniJoystickKlavesy>();
        agg = go->AddComponent<OvladaniJoystick>();
        touch = eng::GameObject::Create("Touch")->AddComponent<hra::OvladaniJoystickTouch_V2>();
        gyro = eng::GameObject::Create("Gyro")->AddComponent<hra::OvladaniGyro>();
        agg->touch.lerp = touch;
        agg->gyroscope.ovladaniGyro = gyro;
        // These flags choose which component of a three-part result feeds which steering axis. The
        // gyro's x steers x, the VR source's z feeds both axes and the cube's y steers y.
        agg->gyroscope.vlivy.vstupX.vysledekX = true;
        agg->VROvladani.vstupX.vysledekZ = true;
        agg->VROvladani.vstupY.vysledekZ = true;
        agg->VRPozicovani.vstupY.vysledekY = true;
    }
    // Calls Update directly instead of running a frame, so the other sources do not update and
    // overwrite the values a test has set.
    eng::Vector2 Sum() {
        keys->SetEnabled(false);  // the hand-set value stands
        agg->Update();
        return agg->vysledekJoysticku;
    }
};

TEST(SteeringSum, RelativeSourcesAddAndEachAxisIsClamped) {
    test::TestWorld tw;
    hra::VR_System::_vr = VR::Vypnuto;
    Sources s;
    EXPECT_EQ(s.agg->ovladaniJoystick.klavesy.get(), s.keys) << "the keys source on its own object is taken";
    const struct {
        eng::Vector2 touch, keys, expected;
    } cases[] = {
        {{0, 0}, {0, 0}, {0, 0}},
        {{1, 0}, {1, 0}, {1, 0}},
        {{0.6f, 0}, {-0.6f, 0}, {0, 0}},
        {{1, 1}, {0.5f, 0.5f}, {1, 1}},
        {{-0.7f, 0.2f}, {-0.7f, -0.5f}, {-1, -0.3f}},
    };
    for (const auto& c : cases) {
        s.touch->vysledek.lerp = c.touch;
        s.keys->vysledekJoysticku = c.keys;
        eng::Vector2 v = s.Sum();
        EXPECT_NEAR(v.x, c.expected.x, 1e-6);
        EXPECT_NEAR(v.y, c.expected.y, 1e-6);
    }
}

TEST(SteeringSum, OneAbsoluteSourceByPriority) {
    test::TestWorld tw;
    Sources s;
    s.gyro->vysledekJoysticku = {0.25f, 0, 0};
    s.gyro->aktivni = true;
    hra::VR_System::_vr = VR::Vypnuto;
    EXPECT_FLOAT_EQ(s.Sum().x, 0.25f) << "the attitude sensor when switched on";
    s.gyro->aktivni = false;
    EXPECT_FLOAT_EQ(s.Sum().x, 0) << "nothing from a switched-off sensor";

    // The gyro is switched on again so that it could interfere. If it still counted in VR, x would
    // be 0.75 instead of 0.5.
    s.gyro->aktivni = true;
    s.vr = eng::GameObject::Create("VR")->AddComponent<hra::VR_Ovladani>();
    s.vr->vysledekJoysticku = {0, 0, 0.5f};
    hra::VR_System::_vr = VR::OculusQuest;
    eng::Vector2 v = s.Sum();
    EXPECT_FLOAT_EQ(v.x, 0.5f) << "in VR only the VR source, z feeding both axes";
    EXPECT_FLOAT_EQ(v.y, 0.5f);

    s.cube = eng::GameObject::Create("Kostka")->AddComponent<hra::VR_OvladaniPozicovani>();
    // The VR source still holds 0.5 in z, so an x of 0 shows that it is left out entirely once the
    // cube mode is chosen.
    s.cube->vysledekJoysticku = {0, -0.4f, 0};
    hra::VR_System::_vr = VR::MergeCube;
    v = s.Sum();
    EXPECT_FLOAT_EQ(v.x, 0);
    EXPECT_FLOAT_EQ(v.y, -0.4f) << "the AR cube positioning wins";
    hra::VR_System::_vr = VR::Vypnuto;
}

TEST(SteeringKeys, ArrowKeysWithAndWithoutEasing) {
    test::TestWorld tw;
    eng::InputSystem::Install();
    std::string error;
    ASSERT_TRUE(eng::ScriptedInput::Install("0.0 key down Right\n2.0 key up Right\n", error)) << error;
    auto* keys = eng::GameObject::Create("Klavesy")->AddComponent<hra::OvladaniJoystickKlavesy>();
    keys->klavesy.AddKeys(eng::KeyComposite::Arrows());
    // The arrow keys were added after the component had come on. Switching it off and on takes it
    // through enabling again with the keys in place.
    keys->SetEnabled(false);
    keys->SetEnabled(true);
    tw.Step(2);
    EXPECT_FLOAT_EQ(keys->vysledekJoysticku.x, 1) << "without easing the value follows the keys at once";

    keys->lerp.aktivni = true;
    // Easing starts from zero while the key is still down, so one second at rate 2 should reach 1
    // - e^-2, about 0.865. The tolerance covers the difference between frame steps and the exact
    // curve.
    keys->vysledekJoysticku = {0, 0};
    tw.StepSeconds(1.0);
    EXPECT_NEAR(keys->vysledekJoysticku.x, 1 - std::exp(-2.0), 0.02) << "eases at rate 2";
    // The key goes up at 2.0, about one second into this stretch. The value climbs to about 0.98
    // and then has a second to fall to about 0.13.
    tw.StepSeconds(2.0);
    EXPECT_LT(keys->vysledekJoysticku.x, 0.3f) << "eases back once the key is up";
    eng::ShutdownInput();
}

TEST(SteeringButtons, PauseReleasesTheVerticalAxis) {
    test::TestWorld tw;
    auto* b = eng::GameObject::Create("Tlacitka")->AddComponent<hra::OvladaniJoystickTouchTlacitka>();
    b->DolevaAktivace();
    tw.Step(2);
    EXPECT_EQ(b->vysledekJoysticku, eng::Vector2(-1, 0)) << "without easing the target at once";
    b->NahoruAktivace();
    tw.Step();
    EXPECT_EQ(b->vysledekJoysticku, eng::Vector2(-1, 1)) << "the other axis keeps its current value";

    eng::Time::SetTimeScale(0);
    // Neither button is released by a call. After the pause the up direction is gone, but left is
    // still held, so only the vertical axis is reset.
    tw.Step(3);
    eng::Time::SetTimeScale(1);
    tw.Step(2);
    EXPECT_EQ(b->vysledekJoysticku, eng::Vector2(-1, 0)) << "a pause releases up although it was never released";
}

TEST(SteeringButtons, EasingHoldsTheFirstAxisWhereItWas) {
    test::TestWorld tw;
    auto* b = eng::GameObject::Create("Tlacitka")->AddComponent<hra::OvladaniJoystickTouchTlacitka>();
    b->lerp.aktivni = true;
    tw.Step();
    b->DolevaAktivace();
    tw.StepSeconds(0.1);
    // Left is still on its way to -1 here. Pressing up makes y the moving axis and must freeze x
    // at this value, neither finishing the move nor easing back.
    float reached = b->vysledekJoysticku.x;
    b->NahoruAktivace();
    tw.StepSeconds(1.0);
    EXPECT_NEAR(b->vysledekJoysticku.x, reached, 1e-5);
    EXPECT_GT(b->vysledekJoysticku.y, 0.8f);
}

}  // namespace

namespace {

// The game's own run panel: its direction buttons, pressed and released by the mouse through
// the event system, steer the flying body. The body is a ghost, so steering into the corridor's
// wall does not end the run.
class SteeringButtonsInTheRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::StartRunInMenu(tw));
        for (eng::Collider* c : hra::Engine::instance->gameObject().GetComponentsInChildren<eng::Collider>())
            c->SetEnabled(false);
        tlacitka = eng::FindObjectOfType<hra::OvladaniJoystickTouchTlacitka>();
        ASSERT_TRUE(tlacitka);
        eng::InputSystem::Install();
    }
    void TearDown() override { eng::ShutdownInput(); }

    // Holds the mouse on the named button for `sekund`, then lets go.
    void Podrz(const char* jmeno, double sekund) {
        eng::Vector2 stred;
        ASSERT_TRUE(eng::UiSystem::Get().ScreenCentreOf(jmeno, stred)) << jmeno;
        // Times in the script are absolute on the real-time clock, so they have to start from now.
        double t = eng::Time::realtimeSinceStartup();
        // The button's centre counts y from the bottom and the scripted mouse from the top: on a
        // screen 600 high, 100 becomes 500.
        float y = float(eng::Screen::height()) - stred.y;
        std::string skript = fmt::format("{} mouse move {} {}\n{} mouse down left\n{} mouse up left\n", t, stred.x, y,
                                         t + 0.02, t + 0.02 + sekund);
        std::string chyba;
        ASSERT_TRUE(eng::ScriptedInput::Install(skript, chyba)) << chyba;
        tw.StepSeconds(sekund);
    }

    test::TestWorld tw{4};
    hra::OvladaniJoystickTouchTlacitka* tlacitka = nullptr;
};

TEST_F(SteeringButtonsInTheRun, EachButtonDrivesItsAxisWhileHeldAndLetsGoOnRelease) {
    const struct {
        const char* jmeno;
        eng::Vector2 drzeno;
    } cases[] = {{"Steer Left", {-1, 0}}, {"Steer Right", {1, 0}}, {"Steer Up", {0, 1}}, {"Steer Down", {0, -1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jmeno);
        Podrz(c.jmeno, 0.2);
        EXPECT_EQ(tlacitka->vysledekJoysticku, c.drzeno);
        EXPECT_EQ(OvladaniJoystick::instance->vysledekJoysticku, c.drzeno) << "summed with the other sources";
        // Long enough to pass the release, which is still 0.02 s away when Podrz returns.
        tw.StepSeconds(0.1);
        EXPECT_EQ(tlacitka->vysledekJoysticku, eng::Vector2(0, 0)) << "released";
    }
}

TEST_F(SteeringButtonsInTheRun, HoldingLeftTurnsTheBodyLeft) {
    eng::Rigidbody* rb = hra::Engine::instance->komponenty.rigidBody.get();
    // Taken before the press, so the last check measures the distance the body really moved and
    // not only its speed at the end.
    float x = hra::Engine::instance->transform().position().x;
    Podrz("Steer Left", 0.6);
    EXPECT_LT(rb->velocity().x, -1);
    EXPECT_LT(hra::Engine::instance->transform().position().x, x - 1);
}

}  // namespace
