// The game scene's animation controllers in the real scene: the garage's departure and the
// dark edges at Play, the machine's lean with the steering, the camera's shake at a crash, and
// in VR the hidden edges and the machine's own wobble.
#include <gtest/gtest.h>

#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "scenes/menu/menu.h"
#include "scenes/menu/panels.h"
#include "tests/_Skripty/_Engine/Engine/engine_fixture.h"
#include "tests/support/test_world.h"

namespace {

using hra::Engine;
using VR = hra::VR_System::VR;

// Runs the real menu scene up to the flight, then reads animator states and the transforms they
// drive. Static game state outlives a test's world, so it is cleared both before the scene is
// registered and after the test.
class AnimaceSceny : public ::testing::Test {
protected:
    AnimaceSceny() {
        enginetest::VycistiStatiky();
        tw.Register("Menu", scenes::BuildMenu);
    }
    ~AnimaceSceny() override {
        eng::ShutdownInput();
        enginetest::VycistiStatiky();
    }
    // From the menu through the garage's Play to the flight.
    void Let(VR vr) {
        // The VR mode is chosen before the load, so the scene is already built and started under
        // it.
        hra::VR_System::_vr = vr;
        // Klavesa uses the input system without a null check, so it must be installed before a key
        // is set.
        eng::InputSystem::Install().keyboard().SetPresent(true);
        tw.Load("Menu");
        tw.StepSeconds(0.5);
        scenes::MenuButton(std::string(scenes::panel::kMenu) + "/Arcade")->Press();
        tw.Step();
        scenes::MenuButton(std::string(scenes::panel::kGaraz) + "/Play")->Press();
        // Only one step after Play, so the tests can still catch the departure and the edges in
        // the states that Play triggers.
        tw.Step();
    }
    eng::Animator& A(const eng::Ref<eng::Animator>& a) { return *a; }
    // Follows the current machine, so it can be used only once the garage has chosen one.
    eng::Transform& Model() { return *Engine::soucasneLitatko->transform().Find("Model"); }
    void Klavesa(eng::Key k, bool dolu) { eng::InputSystem::Find()->keyboard().Set(k, dolu); }

    test::TestWorld tw;
};

TEST_F(AnimaceSceny, PlayDepartsTheGarageAndFadesTheEdgesAndTheMachineLeansWithTheSteering) {
    Let(VR::Vypnuto);
    Engine& e = *Engine::instance;
    EXPECT_EQ(A(e.UI.animatorGaraz).CurrentStateName(), "Odjezd");
    EXPECT_EQ(A(e.UI.animatorTmaveKraje).CurrentStateName(), "ZmizeniKraju");
    EXPECT_TRUE(e.UI.animatorTmaveKraje->gameObject().activeSelf());
    // Outlasts the delayed start, which takes about a second.
    tw.StepSeconds(1.2);
    ASSERT_TRUE(e.startHry);
    EXPECT_FALSE(e.UI.animatorGaraz->transform().Find("Brana")->gameObject().activeSelf()) << "the gate is gone once it has risen";

    // A ghost, so the walls do not end the run while it steers.
    for (eng::Collider* c : e.gameObject().GetComponentsInChildren<eng::Collider>()) c->SetEnabled(false);
    Klavesa(eng::Key::Left, true);
    Klavesa(eng::Key::Up, true);
    // Time for the lean parameters to move well past half. The angles below are checked against
    // the parameters' actual values, so full steering need not be reached.
    tw.StepSeconds(3);
    ASSERT_FALSE(e.konecHry);
    eng::Vector3 naklon = Model().localEulerAngles();
    eng::Animator& lean = *Engine::soucasneLitatko->animator;
    EXPECT_LT(lean.GetFloat("Strana"), -0.5f);
    EXPECT_GT(lean.GetFloat("Vyska"), 0.5f);
    // Left is negative, so Strana at -0.8 gives a roll of 20 degrees.
    EXPECT_NEAR(naklon.z, -25 * lean.GetFloat("Strana"), 0.1) << "left: the model rolls left, 25 degrees at full steering";
    // Euler angles read back from 0 to 360, so a raised nose counts down from 360: Vyska at 0.5
    // gives 354, full steering 348.
    EXPECT_NEAR(naklon.x, 360 - 12 * lean.GetFloat("Vyska"), 0.1) << "up: the nose rises, 12 degrees at full";
    Klavesa(eng::Key::Left, false);
    Klavesa(eng::Key::Up, false);

    // Ends the run as a crash would; the step after it lets the camera's animator enter the shake.
    Engine::soucasneLitatko->UkonciHru();
    tw.Step();
    EXPECT_EQ(hra::ChovaniKamery::instance->komponenty.animator->CurrentStateName(), "ShakeKamera");
    // The local position of the animated object shows the shake alone, without the travel of
    // whatever carries it.
    eng::Transform& kamera = hra::ChovaniKamery::instance->komponenty.animator->transform();
    tw.StepSeconds(0.1);
    EXPECT_GT(glm::length(eng::Vector2(kamera.localPosition())), 0.05f) << "the view wobbles";
    // Together with the 0.1 before, 0.6 seconds after the crash step: the shake has played out,
    // and the position must be exactly zero, not merely close.
    tw.StepSeconds(0.5);
    EXPECT_EQ(hra::ChovaniKamery::instance->komponenty.animator->CurrentStateName(), "Klid");
    EXPECT_EQ(kamera.localPosition(), eng::Vector3(0)) << "and settles where it was";
    EXPECT_NEAR(Model().localEulerAngles().z, 0, 1e-3) << "after the crash the lean is 0";

    tw.StepSeconds(1);
    scenes::MenuButton(std::string(scenes::panel::kKonecHry) + "/Play again")->Press();
    // The engine reference belongs to the scene that is about to be reloaded, so the bars are
    // checked after a single step, while that scene still stands.
    tw.Step();
    EXPECT_TRUE(e.UI.zatmivackaPruhy->gameObject().activeSelf());
    EXPECT_EQ(A(e.UI.zatmivackaPruhy).CurrentStateName(), "Zatmivacka") << "the fade bars close before the reload";
}

// The crash feedback changes place in VR: the machine's model moves sideways and up or down, while
// the camera's animator stays at rest.
TEST_F(AnimaceSceny, InVrTheEdgesAreHiddenAndACrashWobblesTheMachineUntilItRestsAgain) {
    Let(VR::OculusQuest);
    Engine& e = *Engine::instance;
    EXPECT_FALSE(e.UI.animatorTmaveKraje->gameObject().activeSelf());
    EXPECT_EQ(A(e.UI.animatorGaraz).CurrentStateName(), "Odjezd");
    tw.StepSeconds(1.2);
    ASSERT_TRUE(e.startHry);
    Engine::soucasneLitatko->UkonciHru();
    tw.StepSeconds(0.2);
    EXPECT_GT(glm::length(eng::Vector2(Model().localPosition())), 0.01f);
    EXPECT_EQ(hra::ChovaniKamery::instance->komponenty.animator->CurrentStateName(), "Klid") << "no camera shake in VR";
    // A long wait, because the wobble has to end at exactly zero in x and y; a remainder that only
    // fades would fail the comparison.
    tw.StepSeconds(15);
    EXPECT_EQ(eng::Vector2(Model().localPosition()), eng::Vector2(0)) << "back at rest, exactly";
}

}  // namespace
