// The devices' frame timing and bookkeeping, fed directly through their backend side.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/input/sensors.h"
#include "tests/engine/input/timeline.h"

namespace {

// Writes raw keyboard, touch, gamepad and sensor state by hand and checks what a frame then reads
// from it. The fixture's tests write through the InputSystem reference, call tw.Step() so that the
// poll latches the writes, and read back mostly through the static eng::Input queries and the
// devices' current(). A key or touch write therefore shows only after the next Step, and a Step is
// also what moves key edges and touch phases on. The tests at the end do without the fixture: they
// cover reading with nothing installed, key names, and the count of users behind extended touch
// support.
class InputDevices : public ::testing::Test {
protected:
    InputDevices() : input(eng::InputSystem::Install()) {
        // Keyboard and touchscreen are marked present for all tests of the fixture. Gamepads are
        // left to the tests that need them, because the order in which pads are added decides
        // which one is current at first.
        input.keyboard().SetPresent(true);
        input.touchscreen().SetPresent(true);
    }
    // Members are built in declaration order, so the world stands before Install() runs in the
    // initializer list. Swapping these two would install the input system before there is a world.
    test::TestWorld tw;
    eng::InputSystem& input;
};

TEST_F(InputDevices, NothingChangesBetweenPollsSoAFrameReadsOneState) {
    tw.Step();
    // The raw state changes here, but GetKey still answers from what the Step above latched.
    input.keyboard().Set(eng::Key::Z, true);
    EXPECT_FALSE(eng::Input::GetKey(eng::Key::Z)) << "seen from the next poll on";
    tw.Step();
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::Key::Z));
}

TEST_F(InputDevices, ReleasingEverythingGivesUpEdgesForHeldKeysOnly) {
    input.keyboard().Set(eng::Key::A, true);
    tw.Step();
    // A was latched as held by the Step before, so the next poll sees it go from held to up. B was
    // never down and must not get an up edge from the same call.
    input.keyboard().ReleaseAll();
    tw.Step();
    EXPECT_TRUE(eng::Input::GetKeyUp(eng::Key::A));
    EXPECT_FALSE(eng::Input::GetKeyUp(eng::Key::B));
    EXPECT_FALSE(eng::Input::anyKey());
}

// Edges last one frame, also through frames in which no key changes.
TEST_F(InputDevices, KeyEdgesLastOneFrameThroughQuietFrames) {
    enum Act { None, PressA, ReleaseA, TapB };
    struct Frame {
        Act act;
        bool heldA, downA, upA, downB, upB, any, anyDown;
    };
    // A row is one frame: its act is applied, one Step runs, then the flags are compared. The
    // repeated None rows are there to catch an edge that is cleared only when some other key
    // changes.
    const Frame frames[] = {
        {None, false, false, false, false, false, false, false},
        {PressA, true, true, false, false, false, true, true},
        {None, true, false, false, false, false, true, false},
        {None, true, false, false, false, false, true, false},
        {ReleaseA, false, false, true, false, false, false, false},
        {None, false, false, false, false, false, false, false},
        {TapB, false, false, false, true, true, false, true},
        {None, false, false, false, false, false, false, false},
        {None, false, false, false, false, false, false, false},
    };
    int n = 0;
    for (const Frame& f : frames) {
        if (f.act == PressA) input.keyboard().Set(eng::Key::A, true);
        if (f.act == ReleaseA) input.keyboard().Set(eng::Key::A, false);
        if (f.act == TapB) {
            // Both writes come before the same Step, so the poll finds B already up. The tap must
            // still give a down and an up edge in that one frame, with anyKeyDown true and anyKey
            // false.
            input.keyboard().Set(eng::Key::B, true);
            input.keyboard().Set(eng::Key::B, false);
        }
        tw.Step();
        // Names the row in a failure message, counting from 0.
        SCOPED_TRACE("frame " + std::to_string(n++));
        EXPECT_EQ(eng::Input::GetKey(eng::Key::A), f.heldA);
        EXPECT_EQ(eng::Input::GetKeyDown(eng::Key::A), f.downA);
        EXPECT_EQ(eng::Input::GetKeyUp(eng::Key::A), f.upA);
        EXPECT_EQ(eng::Input::GetKeyDown(eng::Key::B), f.downB);
        EXPECT_EQ(eng::Input::GetKeyUp(eng::Key::B), f.upB);
        EXPECT_EQ(eng::Input::anyKey(), f.any);
        EXPECT_EQ(eng::Input::anyKeyDown(), f.anyDown);
    }
}

TEST_F(InputDevices, TouchThatBeganAndEndedBetweenTwoPollsShowsBeganThenEnded) {
    // Begin and End reach the same poll, yet a reader must not miss the start. Began is listed in
    // the first frame, Ended with the lift position (12, 10) in the second, and nothing in the
    // third.
    input.touchscreen().Begin(0, {10, 10});
    input.touchscreen().End(0, {12, 10});
    tw.Step();
    ASSERT_EQ(eng::Input::touchCount(), 1);
    EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Began);
    tw.Step();
    ASSERT_EQ(eng::Input::touchCount(), 1);
    EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Ended);
    EXPECT_EQ(eng::Input::GetTouch(0).position, eng::Vector2(12, 10));
    tw.Step();
    EXPECT_EQ(eng::Input::touchCount(), 0);
}

TEST_F(InputDevices, CanceledTouchIsListedForOneFrameAndItsIdIsFreeAfter) {
    eng::Touchscreen& screen = input.touchscreen();
    screen.Begin(3, {0, 0});
    tw.Step();
    screen.CancelAll();
    // Cancelling does not free the id at once. It stays in use until the poll that lists the touch
    // as Canceled, so the old touch and a new one with id 3 cannot be mixed up before readers have
    // seen the end.
    EXPECT_TRUE(screen.InUse(3));
    tw.Step();
    ASSERT_EQ(eng::Touchscreen::current()->activeTouches().size(), 1u);
    EXPECT_EQ(eng::Touchscreen::current()->activeTouches()[0].phase, eng::TouchPhase::Canceled);
    // The id is free in the same frame that still lists the canceled touch.
    EXPECT_FALSE(screen.InUse(3));
    tw.Step();
    EXPECT_TRUE(eng::Touchscreen::current()->activeTouches().empty());
}

TEST_F(InputDevices, FingerLiftedAndPutDownAgainInOneFrameEndsTheOldTouchAndBeginsANewOne) {
    eng::Touchscreen& screen = input.touchscreen();
    screen.Begin(1, {0, 0});
    tw.Step();
    screen.End(1, {0, 0});
    // The id is reused before the poll has reported the lift. The frame lists two touches, the
    // ended one at index 0 and the new one at index 1, instead of one touch that jumps from (0, 0)
    // to (50, 50).
    screen.Begin(1, {50, 50});
    tw.Step();
    ASSERT_EQ(eng::Input::touchCount(), 2);
    EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Ended);
    EXPECT_EQ(eng::Input::GetTouch(1).phase, eng::TouchPhase::Began);
    EXPECT_EQ(eng::Input::GetTouch(1).position, eng::Vector2(50, 50));
}

TEST_F(InputDevices, TouchIndexOutOfRangeIsLoggedNotACrash) {
    tw.Step();
    // No finger is down, so 0 is as much out of range as -1. Both calls return a touch with
    // fingerId -1 and log an error, which makes the two errors counted below.
    EXPECT_EQ(eng::Input::GetTouch(0).fingerId, -1);
    EXPECT_EQ(eng::Input::GetTouch(-1).fingerId, -1);
    EXPECT_EQ(tw.log().Count(eng::LogLevel::Error), 2);
}

TEST_F(InputDevices, CurrentGamepadIsTheOneUsedLast) {
    eng::Gamepad& first = input.AddGamepad("first");
    eng::Gamepad& second = input.AddGamepad("second");
    tw.Step();
    EXPECT_EQ(eng::Gamepad::current(), &second) << "connected last, nothing used yet";

    first.Set(eng::GamepadButton::Start, true);
    tw.Step();
    EXPECT_EQ(eng::Gamepad::current(), &first);

    // 0.3 does not make a pad current while -0.7 below does, so the limit lies between them and
    // applies to the size of the deflection, not its sign.
    second.SetAxis(eng::GamepadAxis::LeftX, 0.3f);
    tw.Step();
    EXPECT_EQ(eng::Gamepad::current(), &first) << "a small deflection is not use";
    second.SetAxis(eng::GamepadAxis::LeftX, -0.7f);
    tw.Step();
    EXPECT_EQ(eng::Gamepad::current(), &second);
    tw.Step();
    EXPECT_EQ(eng::Gamepad::current(), &second) << "held buttons on the other pad do not take it back";

    // A trigger pulled far enough counts as use, just like a button or a stick.
    first.SetAxis(eng::GamepadAxis::RightTrigger, 0.9f);
    tw.Step();
    EXPECT_EQ(eng::Gamepad::current(), &first);
    // No Step follows the removals: RemoveGamepad itself must choose the next current pad, or null
    // once the last one is gone, so that current() does not name a removed pad until the next
    // poll.
    input.RemoveGamepad(&first);
    EXPECT_EQ(eng::Gamepad::current(), &second);
    input.RemoveGamepad(&second);
    EXPECT_EQ(eng::Gamepad::current(), nullptr);
    EXPECT_TRUE(eng::Gamepad::all().empty());
}

TEST_F(InputDevices, RemovingAnotherPadKeepsTheCurrentOne) {
    eng::Gamepad& a = input.AddGamepad("a");
    eng::Gamepad& b = input.AddGamepad("b");
    eng::Gamepad& c = input.AddGamepad("c");
    // Pressing a button makes a current although c was connected last. Removing the unused c must
    // leave that choice alone, and removing a then leaves b as the one remaining pad.
    a.Set(eng::GamepadButton::South, true);
    tw.Step();
    input.RemoveGamepad(&c);
    EXPECT_EQ(eng::Gamepad::current(), &a);
    input.RemoveGamepad(&a);
    EXPECT_EQ(eng::Gamepad::current(), &b);
}

TEST_F(InputDevices, GamepadAxesAreKeptInTheirRanges) {
    eng::Gamepad& pad = input.AddGamepad("pad");
    // Stick axes are limited to -1..1, so -3 becomes -1. Triggers are limited to 0..1, so -0.5
    // becomes 0.
    pad.SetAxis(eng::GamepadAxis::LeftY, -3.f);
    pad.SetAxis(eng::GamepadAxis::LeftTrigger, -0.5f);
    pad.SetAxis(eng::GamepadAxis::RightTrigger, 0.25f);
    // The good reading of 0.25 comes first so that a dropped NaN can be told from one that resets
    // the axis to 0. Comparisons with NaN are false, so range checks alone may not stop it.
    pad.SetAxis(eng::GamepadAxis::RightTrigger, std::nanf(""));
    pad.Set(eng::GamepadButton::DpadLeft, true);
    pad.Set(eng::GamepadButton::DpadUp, true);
    tw.Step();
    EXPECT_EQ(pad.leftStick(), eng::Vector2(0, -1));
    EXPECT_EQ(pad.leftTrigger(), 0.f);
    EXPECT_EQ(pad.rightTrigger(), 0.25f) << "a NaN reading is dropped";
    // Each held direction sets its own component. Left and up give (-1, 1), which is not scaled
    // down to length one here.
    EXPECT_EQ(pad.dpad(), eng::Vector2(-1, 1));
    EXPECT_FALSE(pad.held(eng::GamepadButton::Count));
}

TEST_F(InputDevices, ShutdownStopsThePollButKeepsTheLastState) {
    input.keyboard().Set(eng::Key::A, true);
    tw.Step();
    eng::ShutdownInput();
    input.keyboard().Set(eng::Key::A, false);
    // Both frames pass without a latch. The release above is not taken over, and even the down
    // edge, which otherwise lasts one frame, stays set.
    tw.Step(2);
    EXPECT_TRUE(eng::Input::GetKey(eng::Key::A));
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::Key::A)) << "no poll, no new frame of input";
}

TEST_F(InputDevices, SensorsAreAbsentUntilScriptedAndReadRestWhileDisabled) {
    EXPECT_EQ(eng::Accelerometer::current(), nullptr);
    EXPECT_EQ(eng::AttitudeSensor::current(), nullptr);
    // Scripting a value is what makes the sensor appear: current() is null before and not null
    // after the next Step.
    eng::ScriptedInput::SetAcceleration({0, -1, 0});
    const eng::Quaternion tilted = eng::Quaternion(eng::Vector3(0.3f, 0, 0));
    eng::ScriptedInput::SetAttitude(tilted);
    tw.Step();
    eng::Accelerometer* accelerometer = eng::Accelerometer::current();
    eng::AttitudeSensor* attitude = eng::AttitudeSensor::current();
    ASSERT_NE(accelerometer, nullptr);
    ASSERT_NE(attitude, nullptr);
    // Being present is not enough to be read. Until Enable() the sensors give their rest values,
    // zero and (1, 0, 0, 0), although other values have been scripted.
    EXPECT_EQ(accelerometer->acceleration(), eng::Vector3(0, 0, 0));
    EXPECT_EQ(attitude->attitude(), eng::Quaternion(1, 0, 0, 0));
    accelerometer->Enable();
    attitude->Enable();
    // There is no Step after Enable(), so the scripted values must have been kept while the
    // sensors were disabled.
    EXPECT_EQ(accelerometer->acceleration(), eng::Vector3(0, -1, 0));
    EXPECT_EQ(attitude->attitude(), tilted);
}

TEST(InputWithoutBackend, ReadsAsNothingPressed) {
    // Install() is not called in this test. The devices' current() is null, and the static queries
    // must cope with that and answer as if nothing were pressed or present.
    test::TestWorld tw;
    tw.Step();
    EXPECT_EQ(eng::Keyboard::current(), nullptr);
    EXPECT_EQ(eng::Mouse::current(), nullptr);
    EXPECT_EQ(eng::Touchscreen::current(), nullptr);
    EXPECT_EQ(eng::Gamepad::current(), nullptr);
    EXPECT_TRUE(eng::Gamepad::all().empty());
    EXPECT_FALSE(eng::Input::GetKey(eng::Key::Return));
    EXPECT_FALSE(eng::Input::anyKeyDown());
    EXPECT_FALSE(eng::Input::GetMouseButton(0));
    EXPECT_FALSE(eng::Input::mousePresent());
    EXPECT_FALSE(eng::Input::touchSupported());
    EXPECT_EQ(eng::Input::touchCount(), 0);
    EXPECT_EQ(eng::Input::mousePosition(), eng::Vector3(0, 0, 0));
}

TEST(InputKeyNames, EveryKeyHasANameThatReadsBack) {
    // Relies on key values running from 0 to kKeyCount - 1. A key whose name is missing, or is the
    // same as another key's, does not read back as itself and fails here.
    for (int i = 0; i < eng::kKeyCount; ++i) {
        const auto key = eng::Key(i);
        EXPECT_EQ(eng::KeyFromName(eng::KeyName(key)), key) << eng::KeyName(key);
    }
    EXPECT_EQ(eng::KeyFromName("return"), eng::Key::Return);
    EXPECT_EQ(eng::KeyFromName("Enter"), std::nullopt);
}

TEST(ExtendedTouchSupport, CountsItsUsersAndBelongsToItsWorld) {
    {
        test::TestWorld tw;
        EXPECT_FALSE(eng::Touchscreen::extendedSupportEnabled());
        eng::Touchscreen::EnableExtendedSupport();
        eng::Touchscreen::EnableExtendedSupport();
        eng::Touchscreen::DisableExtendedSupport();
        EXPECT_TRUE(eng::Touchscreen::extendedSupportEnabled()) << "the other user still has it";
        eng::Touchscreen::DisableExtendedSupport();
        EXPECT_FALSE(eng::Touchscreen::extendedSupportEnabled());
        // The count is already 0. If this call took it to -1, the enable after it would only bring
        // it back to 0 and support would read as off.
        eng::Touchscreen::DisableExtendedSupport();
        eng::Touchscreen::EnableExtendedSupport();
        EXPECT_TRUE(eng::Touchscreen::extendedSupportEnabled()) << "an extra switch-off is not kept as a debt";
    }
    // The first world ended with one enable still open, so this fails if the count outlives its
    // world.
    test::TestWorld next;
    EXPECT_FALSE(eng::Touchscreen::extendedSupportEnabled()) << "a new world starts without it";
}

}  // namespace
