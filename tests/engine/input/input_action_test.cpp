// Input actions over keys and the current gamepad.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/input_action.h"
#include "engine/input/input_system.h"
#include "tests/support/test_world.h"

namespace {

using eng::GamepadAxis;
using eng::GamepadButton;
using eng::Key;
using eng::Vector2;

// Checks how input actions turn keys and the current gamepad into values and events. The fixture
// builds one 2D action, move, from four bindings and enables it. Tests then set raw device state,
// call tw.Step() so that the poll evaluates the enabled actions, and look at ReadValue() or at
// what the performed and canceled listeners collected. Button actions are made in the tests that
// need them, and the last test runs without the fixture because its action has to outlive the
// world.
class InputActions : public ::testing::Test {
protected:
    InputActions() : input(eng::InputSystem::Install()), pad(input.AddGamepad("pad")) {
        input.keyboard().SetPresent(true);
        // Two key sets, a stick and the dpad make the four bindings that the bindingCount() checks
        // expect.
        move.AddKeys(eng::KeyComposite::Arrows()).AddKeys(eng::KeyComposite::Wasd()).AddStick(eng::Stick::Left).AddDpad();
        move.Enable();
    }
    // Only presses. A test that needs a release writes it itself.
    void Hold(std::initializer_list<Key> keys) {
        for (Key k : keys) input.keyboard().Set(k, true);
    }
    void Stick(Vector2 v) {
        pad.SetAxis(GamepadAxis::LeftX, v.x);
        pad.SetAxis(GamepadAxis::LeftY, v.y);
    }

    // The declaration order matters: the world comes first, then the system installed in it, then
    // the pad, which the constructor adds through input. Members are destroyed in reverse, so move
    // goes before the world.
    test::TestWorld tw;
    eng::InputSystem& input;
    eng::Gamepad& pad;
    eng::InputAction2D move;
};

// One frame of input: the keys, buttons and stick of a case are all held together.
struct MoveCase {
    std::vector<Key> keys;
    std::vector<GamepadButton> buttons;
    Vector2 stick;
    Vector2 expected;
};

class InputActionSum : public InputActions, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(InputActionSum, SumsKeysStickAndDpadLimitedToLengthOne) {
    const MoveCase& c = GetParam();
    for (Key k : c.keys) input.keyboard().Set(k, true);
    for (GamepadButton b : c.buttons) pad.Set(b, true);
    Stick(c.stick);
    tw.Step();
    const Vector2 value = move.ReadValue();
    // Compared with a tolerance, since scaling a vector to length one rounds.
    EXPECT_NEAR(value.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(value.y, c.expected.y, 1e-5f);
}

constexpr float kDiagonal = 0.70710678f;

// Bindings are added up first and the sum is then limited. Right with stick x -0.25 gives 0.75,
// while Right with 0.5 gives 1.5 and is cut to 1. Right with D would be 2 and is also cut to 1.
// Down with stick x 0.6 gives (0.6, -1), whose length is the root of 1.36, about 1.16619, so both
// parts are divided by that. A stick alone at (0.3, -0.4) is shorter than one and stays as it is.
INSTANTIATE_TEST_SUITE_P(
    InputActionSum, InputActionSum,
    ::testing::Values(
        MoveCase{{}, {}, {0, 0}, {0, 0}},
        MoveCase{{Key::Right}, {}, {0, 0}, {1, 0}},
        MoveCase{{Key::A}, {}, {0, 0}, {-1, 0}},
        MoveCase{{Key::Up, Key::D}, {}, {0, 0}, {kDiagonal, kDiagonal}},
        MoveCase{{Key::Left, Key::Right}, {}, {0, 0}, {0, 0}},
        MoveCase{{Key::Right, Key::D}, {}, {0, 0}, {1, 0}},
        MoveCase{{}, {}, {0.3f, -0.4f}, {0.3f, -0.4f}},
        MoveCase{{Key::Right}, {}, {-0.25f, 0}, {0.75f, 0}},
        MoveCase{{Key::Right}, {}, {0.5f, 0}, {1, 0}},
        MoveCase{{Key::Down}, {}, {0.6f, 0}, {0.6f / 1.16619038f, -1 / 1.16619038f}},
        MoveCase{{}, {GamepadButton::DpadUp, GamepadButton::DpadLeft}, {0, 0}, {-kDiagonal, kDiagonal}}));

TEST_F(InputActions, PerformedFiresOnEveryChangeAwayFromZeroAndCanceledOnReturn) {
    std::vector<Vector2> performed;
    int canceled = 0;
    move.performed.AddListener([&](Vector2 v) { performed.push_back(v); });
    move.canceled.AddListener([&] { ++canceled; });
    tw.Step();
    EXPECT_TRUE(performed.empty());

    Hold({Key::Right});
    tw.Step(3);
    ASSERT_EQ(performed.size(), 1u) << "held still: one event";
    EXPECT_EQ(performed[0], Vector2(1, 0));

    // Right is still held, so the sum becomes (1, -1) and is scaled to about (0.707, -0.707). A
    // change from one value to another that is not zero performs again, with no cancel in between.
    Stick({0, -1});
    tw.Step();
    ASSERT_EQ(performed.size(), 2u);
    EXPECT_NEAR(performed[1].y, -kDiagonal, 1e-5f);

    input.keyboard().Set(Key::Right, false);
    Stick({0, 0});
    // Key and stick return to rest before the same poll, which gives one cancel. The second frame
    // stays at zero and must not cancel again.
    tw.Step(2);
    EXPECT_EQ(performed.size(), 2u);
    EXPECT_EQ(canceled, 1);
}

TEST_F(InputActions, DisabledActionReadsZeroFiresNothingAndStartsFromRestWhenEnabledAgain) {
    int performed = 0;
    move.performed.AddListener([&](Vector2) { ++performed; });
    Hold({Key::Up});
    tw.Step();
    move.Disable();
    tw.Step();
    EXPECT_EQ(move.ReadValue(), Vector2(0, 0));
    // Disabling put the value back to zero, so the Up key that is still held counts as a fresh
    // change from (0, 0) to (0, 1). That is the second performed event.
    move.Enable();
    tw.Step();
    EXPECT_EQ(performed, 2) << "the held key performs again after enabling";
    EXPECT_EQ(move.ReadValue(), Vector2(0, 1));
}

TEST_F(InputActions, ActionWithoutGamepadOrKeyboardReadsZero) {
    input.RemoveGamepad(&pad);
    input.keyboard().SetPresent(false);
    // The key is down in the raw state, but its keyboard is not present and so adds nothing. The
    // bindings belong to the action and stay at four without any device.
    input.keyboard().Set(Key::Right, true);
    tw.Step();
    EXPECT_EQ(move.ReadValue(), Vector2(0, 0));
    EXPECT_EQ(move.bindingCount(), 4);
}

TEST_F(InputActions, ListenerMayDisableActionsWhileTheyAreEvaluated) {
    eng::InputButtonAction submit;
    // Enabled after move, which the fixture enabled. The test needs move to be evaluated first, so
    // that its listener can switch submit off before submit's turn in the same poll.
    submit.AddKey(Key::Return).Enable();
    int submits = 0;
    submit.performed.AddListener([&] { ++submits; });
    move.performed.AddListener([&](Vector2) {
        move.Disable();
        submit.Disable();
    });
    // On the heap so that the test can destroy it, still enabled, between two polls.
    auto later = std::make_unique<eng::InputAction2D>();
    later->AddKeys(eng::KeyComposite::Arrows()).Enable();
    Hold({Key::Right, Key::Return});
    tw.Step();
    EXPECT_FALSE(move.enabled());
    EXPECT_EQ(submits, 0) << "disabled before its turn";
    EXPECT_TRUE(later->enabled());
    later.reset();
    tw.Step();  // a destroyed action has left the poll (the sanitizer build sees any use after)
}

TEST_F(InputActions, CopyHasTheBindingsAndStartsDisabled) {
    eng::InputAction2D copy = move;
    EXPECT_FALSE(copy.enabled());
    EXPECT_EQ(copy.bindingCount(), 4);
    Hold({Key::W});
    // Enabled so that the assignment further down has something to switch off. Copying brings the
    // bindings but not the enabled state, although move is enabled both times.
    copy.Enable();
    tw.Step();
    EXPECT_EQ(copy.ReadValue(), Vector2(0, 1));
    copy = move;
    EXPECT_FALSE(copy.enabled()) << "assigning disables too";
}

TEST_F(InputActions, ButtonActionPerformsOncePerPressOverAllItsBindings) {
    eng::InputButtonAction submit;
    submit.AddKey(Key::Return).AddKey(Key::Space).AddGamepadButton(GamepadButton::South).Enable();
    int performed = 0;
    submit.performed.AddListener([&] { ++performed; });

    input.keyboard().Set(Key::Return, true);
    tw.Step();
    EXPECT_TRUE(submit.WasPressedThisFrame());
    // The action is already pressed through Return, so a second button adds no new press. It is
    // released only once both are up, which keeps performed at 1.
    pad.Set(GamepadButton::South, true);
    tw.Step();
    EXPECT_FALSE(submit.WasPressedThisFrame());
    EXPECT_TRUE(submit.IsPressed());
    input.keyboard().Set(Key::Return, false);
    pad.Set(GamepadButton::South, false);
    tw.Step();
    EXPECT_TRUE(submit.WasReleasedThisFrame());
    EXPECT_EQ(performed, 1);

    // Press and release fall between two polls. The action still performs and reports the press in
    // one frame and the release in the next, unlike the keyboard itself, which shows both edges of
    // such a tap in one frame.
    input.keyboard().Set(Key::Space, true);
    input.keyboard().Set(Key::Space, false);
    tw.Step();
    EXPECT_EQ(performed, 2) << "a press released before the poll still performs";
    EXPECT_TRUE(submit.WasPressedThisFrame());
    tw.Step();
    EXPECT_TRUE(submit.WasReleasedThisFrame());
    EXPECT_EQ(submit.bindingCount(), 3);
}

TEST_F(InputActions, ButtonActionEnabledWhileItsButtonIsHeldWaitsForTheNextPress) {
    eng::InputButtonAction play;
    play.AddGamepadButton(GamepadButton::South);
    int performed = 0;
    play.performed.AddListener([&] { ++performed; });
    pad.Set(GamepadButton::South, true);
    tw.Step();
    play.Enable();  // as a panel shown by that very press
    // A button action ignores what is already held when it is enabled, so one press cannot trigger
    // two actions in a row. The 2D action differs: it performs again for a key still held.
    tw.Step(2);
    EXPECT_EQ(performed, 0);
    EXPECT_FALSE(play.WasPressedThisFrame());
    pad.Set(GamepadButton::South, false);
    tw.Step();
    pad.Set(GamepadButton::South, true);
    tw.Step();
    EXPECT_EQ(performed, 1);
}

TEST(InputActionLifetime, ActionMayOutliveItsWorld) {
    // Declared outside the inner scope, so it is destroyed after the world it was enabled in.
    eng::InputAction2D move;
    move.AddKeys(eng::KeyComposite::Arrows());
    {
        test::TestWorld tw;
        eng::InputSystem::Install();
        move.Enable();
        tw.Step();
    }
    EXPECT_TRUE(move.enabled());
    // The world and its poll are gone by now, so disabling must work without them.
    move.Disable();
    EXPECT_EQ(move.ReadValue(), Vector2(0, 0));
}

}  // namespace
