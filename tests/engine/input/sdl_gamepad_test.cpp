// The SDL backend's gamepad path, driven by SDL's virtual joysticks (no display needed: the
// backend starts only SDL's game controller subsystem and pumps the queue itself).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/input_action.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input.h"
#include "tests/engine/input/timeline.h"

namespace {

// Virtual joysticks live in SDL and not in the world, so every attached pad is noted in pads_ and
// taken out again after the test; otherwise it would show up as a gamepad in the next one.
class InputSdlGamepad : public ::testing::Test {
protected:
    struct VirtualPad {
        int deviceIndex;
        SDL_Joystick* joystick;
    };

    void SetUp() override {
        // Has to come before Attach: installing the backend starts the SDL subsystem that the
        // virtual joysticks belong to.
        eng::SdlInput::Install();
        tw.Step();
    }
    void TearDown() override {
        // Runs while tw still exists, since members are destroyed only after TearDown. Pads a test
        // has unplugged itself are no longer in the list.
        for (const VirtualPad& p : pads_) Detach(p);
    }

    // Plugs in a virtual controller and keeps it open, since setting its buttons and axes needs
    // the open joystick. The engine notices it at the next Step.
    SDL_Joystick* Attach(const char* name) {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // With the full number of axes and buttons, the controller's enum values serve directly as
        // joystick indices, which Button and Axis rely on.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        // EXPECT and not ASSERT, because this function returns a value.
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        EXPECT_NE(joystick, nullptr) << SDL_GetError();
        pads_.push_back({index, joystick});
        return joystick;
    }
    void Unplug(SDL_Joystick* joystick) {
        auto it = std::find_if(pads_.begin(), pads_.end(), [&](const VirtualPad& p) { return p.joystick == joystick; });
        ASSERT_NE(it, pads_.end());
        // Detach reads the entry through the iterator, so the erase has to come second. After it,
        // TearDown will not close the same joystick again.
        Detach(*it);
        pads_.erase(it);
    }
    static void Detach(const VirtualPad& p) {
        // The instance id is read first, because the joystick pointer is no longer valid once
        // closed.
        const SDL_JoystickID id = SDL_JoystickInstanceID(p.joystick);
        SDL_JoystickClose(p.joystick);
        // Device indices shift as pads come and go, so the pad is looked up by its instance id,
        // which stays the same, and not by the index it was attached at.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    static void Button(SDL_Joystick* j, SDL_GameControllerButton b, bool down) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(j, b, down ? SDL_PRESSED : SDL_RELEASED), 0) << SDL_GetError();
    }
    // Takes SDL's raw range of -32768 to 32767, with y growing downwards.
    static void Axis(SDL_Joystick* j, SDL_GameControllerAxis a, Sint16 value) {
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(j, a, value), 0) << SDL_GetError();
    }

    test::TestWorld tw;
    std::vector<VirtualPad> pads_;
};

TEST_F(InputSdlGamepad, PlugPressReleaseUnplug) {
    ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER));
    EXPECT_EQ(eng::Gamepad::current(), nullptr);
    SDL_Joystick* joystick = Attach("Test pad");
    tw.Step();
    ASSERT_NE(eng::Gamepad::current(), nullptr) << "hot-plugged";
    EXPECT_EQ(eng::Gamepad::current()->name(), "Test pad");
    EXPECT_TRUE(tw.log().Contains("Gamepad connected: Test pad"));

    std::string south, east;
    // Returns South for Timeline and adds East on the side, so both strings describe the same
    // frames.
    auto sample = [&] {
        east += test::ButtonChar(eng::Gamepad::current()->button(eng::GamepadButton::East));
        return test::ButtonChar(eng::Gamepad::current()->button(eng::GamepadButton::South));
    };
    Button(joystick, SDL_CONTROLLER_BUTTON_A, true);
    south += test::Timeline(tw, 3, sample);
    // Releasing A and pressing B before one step puts both edges into frame 4: U for South and D
    // for East.
    Button(joystick, SDL_CONTROLLER_BUTTON_A, false);
    Button(joystick, SDL_CONTROLLER_BUTTON_B, true);
    south += test::Timeline(tw, 2, sample);
    EXPECT_EQ(south, "DHHU.");
    EXPECT_EQ(east, "...DH");

    Unplug(joystick);
    tw.Step();
    // The engine must drop its pad when the device goes, so the pointer returned before the unplug
    // is not to be used after it.
    EXPECT_EQ(eng::Gamepad::current(), nullptr);
    EXPECT_TRUE(eng::Gamepad::all().empty());
    EXPECT_TRUE(tw.log().Contains("Gamepad disconnected: Test pad"));
}

TEST_F(InputSdlGamepad, ButtonsAreMappedByPlace) {
    SDL_Joystick* joystick = Attach("Test pad");
    // Names follow SDL's layout, where X is the left button and Y the top one; the engine names
    // the place, so X is West and Y is North.
    const std::pair<SDL_GameControllerButton, eng::GamepadButton> pairs[] = {
        {SDL_CONTROLLER_BUTTON_X, eng::GamepadButton::West},
        {SDL_CONTROLLER_BUTTON_Y, eng::GamepadButton::North},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, eng::GamepadButton::DpadRight},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, eng::GamepadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_BACK, eng::GamepadButton::Select},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, eng::GamepadButton::RightStickPress},
    };
    tw.Step();
    for (const auto& [sdl, engine] : pairs) {
        Button(joystick, sdl, true);
        tw.Step();
        EXPECT_TRUE(eng::Gamepad::current()->down(engine)) << int(engine);
        // The release is seen in the next round's Step, alongside the next button's press.
        Button(joystick, sdl, false);
    }
}

TEST_F(InputSdlGamepad, SticksReadYUpTriggersZeroToOneAndRestNoiseReadsZero) {
    SDL_Joystick* joystick = Attach("Test pad");
    tw.Step();
    // 26214 / 32767 is about 0.8. For y, -16384 is half way up in SDL's terms and must read +0.5.
    Axis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 26214);
    Axis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -16384);
    // About 3 percent of full travel, which must read as exactly 0. The other axis of the same
    // stick is at its limit, so the noise is cut per axis and not by how far the stick is pushed
    // as a whole.
    Axis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, 1000);
    Axis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    Axis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    tw.Step();
    const eng::Gamepad& pad = *eng::Gamepad::current();
    EXPECT_NEAR(pad.leftStick().x, 0.8f, 1e-3f);
    EXPECT_NEAR(pad.leftStick().y, 0.5f, 1e-3f) << "pushed up";
    EXPECT_EQ(pad.rightStick(), eng::Vector2(0, -1)) << "x at rest noise, y pulled down";
    EXPECT_NEAR(pad.rightTrigger(), 1.f, 1e-3f);
    EXPECT_NEAR(pad.leftTrigger(), 0.f, 1e-3f);
}

TEST_F(InputSdlGamepad, TheLastUsedOfTwoPadsIsCurrent) {
    SDL_Joystick* first = Attach("First");
    tw.Step();
    SDL_Joystick* second = Attach("Second");
    tw.Step();
    // Connecting counts as being used, so the newcomer takes over before any of its buttons is
    // pressed.
    EXPECT_EQ(eng::Gamepad::current()->name(), "Second");
    Button(first, SDL_CONTROLLER_BUTTON_START, true);
    tw.Step();
    EXPECT_EQ(eng::Gamepad::current()->name(), "First");
    // Removing the current pad must fall back to the one still connected and not leave current()
    // empty.
    Unplug(first);
    tw.Step();
    EXPECT_EQ(eng::Gamepad::current()->name(), "Second");
    (void)second;
}

TEST_F(InputSdlGamepad, TwoAxisActionSumsTheRealStickWithKeysAndClamps) {
    SDL_Joystick* joystick = Attach("Test pad");
    eng::InputAction2D move;
    // Both sources feed one action: the arrow keys as a pair of full-strength directions and the
    // stick with its analogue value.
    move.AddKeys(eng::KeyComposite::Arrows()).AddStick(eng::Stick::Left).Enable();
    tw.Step();
    Axis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -16384);
    tw.Step();
    EXPECT_NEAR(move.ReadValue().x, -0.5f, 1e-3f);
    // Set straight on the engine's keyboard, without an SDL event, and left down for the rest of
    // the test. The sum is then -0.5 + 1 = 0.5.
    eng::InputSystem::Find()->keyboard().Set(eng::Key::Right, true);
    tw.Step();
    EXPECT_NEAR(move.ReadValue().x, 0.5f, 1e-3f);
    Axis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    tw.Step();
    // The stick at 1 plus the key at 1 makes 2, which is cut to a length of exactly 1.
    EXPECT_EQ(move.ReadValue(), eng::Vector2(1, 0));
}

}  // namespace
