// The SDL backend's keyboard, mouse and touch translation, fed with events pushed into SDL's
// queue (no window: coordinates are taken as screen pixels from the top left).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/sdl_input.h"
#include "engine/render/screen.h"
#include "tests/support/test_world.h"

namespace {

// The helpers only queue events; nothing reaches the engine until the next Step, so events pushed
// between two steps belong to one frame.
class InputSdlDevices : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Screen::SetSize(1280, 720);
        eng::SdlInput::Install();
        // Gets the first frame after installing over with, so a test starts from a running
        // backend.
        tw.Step();
    }

    // SDL copies the event into its queue, so a local one is enough. SDL_PushEvent returns 1 when
    // the event was queued, 0 when it was filtered out and a negative number on error.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Only the scancode, the key's physical place, is filled in; the layout-dependent key symbol
    // stays zero, so the mapping cannot lean on it.
    static void Key(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        Push(e);
    }
    // SDL marks mouse events it makes up from touches with SDL_TOUCH_MOUSEID in this field; the
    // default 0 acts as an ordinary mouse.
    static void MouseMove(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
    static void MouseButton(Uint8 button, bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // SDL gives finger positions as fractions from 0 to 1, measured from the top left, unlike the
    // pixel positions of the mouse. The fingers share one touch device id.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    static void FocusLost() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        Push(e);
    }

    test::TestWorld tw;
};

TEST_F(InputSdlDevices, KeysArePhysicalAndRepeatsAreNotNewPresses) {
    Key(SDL_SCANCODE_W, true);
    Key(SDL_SCANCODE_KP_ENTER, true);
    tw.Step();
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::Key::W));
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::Key::KeypadEnter));
    Key(SDL_SCANCODE_W, true, true);
    tw.Step();
    EXPECT_FALSE(eng::Input::GetKeyDown(eng::Key::W));
    EXPECT_TRUE(eng::Input::GetKey(eng::Key::W));
    Key(SDL_SCANCODE_W, false);
    // Sent in the same frame as the release of W, so an unknown key that counted as a press would
    // show up in anyKeyDown below.
    Key(SDL_SCANCODE_F13, true);
    tw.Step();
    EXPECT_TRUE(eng::Input::GetKeyUp(eng::Key::W));
    EXPECT_TRUE(eng::Input::anyKey()) << "still holding keypad enter";
    EXPECT_FALSE(eng::Input::anyKeyDown()) << "a key the engine does not know is ignored";
}

TEST_F(InputSdlDevices, DigitAndLetterRangesLandOnTheirKeys) {
    // Mostly the ends of runs that a mapping may handle by offset. SDL places 0 after 9, both in
    // the digit row and on the keypad, so an offset counted from 0 would give wrong keys.
    const std::pair<SDL_Scancode, eng::Key> pairs[] = {
        {SDL_SCANCODE_A, eng::Key::A},           {SDL_SCANCODE_Z, eng::Key::Z},
        {SDL_SCANCODE_1, eng::Key::Digit1},      {SDL_SCANCODE_9, eng::Key::Digit9},
        {SDL_SCANCODE_0, eng::Key::Digit0},      {SDL_SCANCODE_F12, eng::Key::F12},
        {SDL_SCANCODE_KP_9, eng::Key::Keypad9},  {SDL_SCANCODE_KP_0, eng::Key::Keypad0},
        {SDL_SCANCODE_RCTRL, eng::Key::RCtrl},   {SDL_SCANCODE_ESCAPE, eng::Key::Escape},
    };
    for (const auto& [code, key] : pairs) {
        Key(code, true);
        tw.Step();
        EXPECT_TRUE(eng::Input::GetKeyDown(key)) << eng::KeyName(key);
        // This release is taken by the next round's Step, together with the next key's press.
        Key(code, false);
    }
}

TEST_F(InputSdlDevices, MouseIsInBottomLeftPixelsAndSyntheticTouchMouseIsIgnored) {
    MouseMove(100, 700);
    tw.Step();
    EXPECT_EQ(eng::Input::mousePosition(), eng::Vector3(100, 20, 0));
    // The event would move the mouse to (500, 220) if it were accepted.
    MouseMove(500, 500, SDL_TOUCH_MOUSEID);
    tw.Step();
    EXPECT_EQ(eng::Mouse::current()->position(), eng::Vector2(100, 20)) << "a finger is not the mouse";
    // A button event carries its own position and moves the mouse even without a motion event: y
    // 690 becomes 30, so the delta from (100, 20) is (10, 10).
    MouseButton(SDL_BUTTON_RIGHT, true, 110, 690);
    tw.Step();
    EXPECT_EQ(eng::Mouse::current()->position(), eng::Vector2(110, 30));
    EXPECT_EQ(eng::Mouse::current()->delta(), eng::Vector2(10, 10));
    EXPECT_TRUE(eng::Input::GetMouseButtonDown(1));
    EXPECT_TRUE(eng::Input::mousePresent());
}

TEST_F(InputSdlDevices, FingersGetSmallIdsAndScreenPixels) {
    // The id does not fit in 32 bits, so it has to be mapped to a small one and not cut down. The
    // position is 0.25 * 1280 = 320 and 720 - 0.75 * 720 = 180.
    Finger(SDL_FINGERDOWN, 1234567890123, 0.25f, 0.75f);
    Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f);
    tw.Step();
    ASSERT_EQ(eng::Input::touchCount(), 2);
    EXPECT_EQ(eng::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(eng::Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(eng::Input::GetTouch(0).position, eng::Vector2(320, 180));
    EXPECT_TRUE(eng::Input::touchSupported());

    Finger(SDL_FINGERUP, 1234567890123, 0.25f, 0.75f);
    Finger(SDL_FINGERMOTION, 42, 0.5f, 0.25f);
    tw.Step();
    EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Ended);
    EXPECT_EQ(eng::Input::GetTouch(1).phase, eng::TouchPhase::Moved);
    // From half height, 360, to a quarter from the top, which is 540 from the bottom.
    EXPECT_EQ(eng::Input::GetTouch(1).deltaPosition, eng::Vector2(0, 180));
    Finger(SDL_FINGERDOWN, 99, 0.f, 0.f);
    tw.Step();
    ASSERT_EQ(eng::Input::touchCount(), 2);
    // The new finger takes id 0 but sits at index 1, because the list keeps the order in which
    // touches began and finger 42 is older.
    EXPECT_EQ(eng::Input::GetTouch(1).fingerId, 0) << "the freed id is given again";
}

TEST_F(InputSdlDevices, LosingFocusReleasesKeysAndButtonsAndCancelsTouches) {
    Key(SDL_SCANCODE_SPACE, true);
    MouseButton(SDL_BUTTON_LEFT, true, 0, 0);
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    tw.Step();
    // No release events are pushed for the key, the button or the finger: what the next frame
    // reports comes from the loss of focus alone.
    FocusLost();
    tw.Step();
    EXPECT_TRUE(eng::Input::GetKeyUp(eng::Key::Space));
    EXPECT_TRUE(eng::Input::GetMouseButtonUp(0));
    ASSERT_EQ(eng::Input::touchCount(), 1);
    EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Canceled);
    // SDL can still deliver the real release afterwards. The finger is no longer tracked by then,
    // so this must neither end it a second time nor bring it back.
    Finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    tw.Step();
    EXPECT_EQ(eng::Input::touchCount(), 0) << "the late release of a canceled finger is dropped";
}

}  // namespace
