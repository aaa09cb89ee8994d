// A script file drives every device through the scripted backend, seen frame by frame.
// Frame n runs at n/90 s of real time, so an event at 0.1 s lands in frame 9, 0.2 s in frame 18.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "tests/engine/input/timeline.h"
#include "engine/xr/xr.h"

namespace {

// The count goes through size_t because std::string takes an unsigned length; n must not be
// negative, or the cast turns it into a huge one.
std::string Repeat(int n, char c) { return std::string(std::size_t(n), c); }
// Reads the keyboard at the moment of the call, so it has to run after a Step. It is the sample
// most key tests hand to Timeline, and it needs a current keyboard to exist.
char KeyChar(eng::Key key) { return test::ButtonChar(eng::Keyboard::current()->key(key)); }

// Each test gets a fresh world, calls Play before its first Step and then counts steps, which is
// what lets a test name the frame in which an event must show up.
class InputScripted : public ::testing::Test {
protected:
    // The height matters to every pointer test: script positions count from the top, engine
    // positions from the bottom, so script y 200 reads back as 720 - 200 = 520.
    void SetUp() override { eng::Screen::SetSize(1280, 720); }

    // Writes the script into the world's data directory and installs it from there, so the tests
    // go through the same file reading as a real script. It returns void because ASSERT_TRUE can
    // only be used in a void function.
    void Play(const std::string& script) {
        const std::string path = tw.dataDir().File("input.txt");
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // InstallFile opens the same path.
        std::ofstream(path) << script;
        std::string error;
        ASSERT_TRUE(eng::ScriptedInput::InstallFile(path, error)) << error;
    }

    test::TestWorld tw;
};

TEST_F(InputScripted, KeyIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    Play("0.1 key down Return\n0.2 key up Return\n");
    const std::string timeline = test::Timeline(tw, 20, [] { return KeyChar(eng::Key::Return); });
    // Frames 1 to 8 are idle, 9 has the press, 10 to 17 hold, 18 has the release and 19 and 20 are
    // idle again: 8 + 1 + 8 + 3 = 20 characters.
    EXPECT_EQ(timeline, Repeat(8, '.') + "D" + Repeat(8, 'H') + "U..");
}

TEST_F(InputScripted, ClassicKeyCallsFollowTheSameEdges) {
    Play("0.1 key down LCtrl\n0.2 key up LCtrl\n");
    std::string seen;
    // Counting starts at 1 and the step comes first, so frame equals the number of steps made and
    // matches the frame numbers of the script times.
    for (int frame = 1; frame <= 19; ++frame) {
        tw.Step();
        if (eng::Input::GetKeyDown(eng::Key::LCtrl)) seen += "down@" + std::to_string(frame) + " ";
        if (eng::Input::GetKeyUp(eng::Key::LCtrl)) seen += "up@" + std::to_string(frame) + " ";
        if (eng::Input::anyKeyDown()) seen += "any@" + std::to_string(frame) + " ";
        // The held state covers the press frame but not the release frame: in frame 18 GetKeyUp is
        // true and GetKey is already false.
        EXPECT_EQ(eng::Input::GetKey(eng::Key::LCtrl), frame >= 9 && frame < 18) << frame;
        EXPECT_EQ(eng::Input::anyKey(), frame >= 9 && frame < 18) << frame;
    }
    // The single any@9 shows that anyKeyDown reports the edge and not the holding, and that a
    // release does not count as one.
    EXPECT_EQ(seen, "down@9 any@9 up@18 ");
}

TEST_F(InputScripted, KeyPressedAndReleasedWithinOneFrameIsStillSeen) {
    // Frame 8 runs at 0.0889 s and frame 9 at 0.1 s, so both events fall between them and arrive
    // together in frame 9. If only the final state were kept, the press would be lost; both edges
    // are reported instead, which ButtonChar shows as X.
    Play("0.09 key down Space\n0.095 key up Space\n");
    const std::string timeline = test::Timeline(tw, 10, [] { return KeyChar(eng::Key::Space); });
    EXPECT_EQ(timeline, Repeat(8, '.') + "X.");
}

TEST_F(InputScripted, MousePositionIsConvertedToBottomLeftWithDeltaAndButtons) {
    Play(
        "0.1 mouse move 640 200\n"
        "0.2 mouse move 650 190\n"
        "0.2 mouse down left\n"
        "0.3 mouse up left\n");
    tw.Step(9);
    // The reference is kept across the steps below, so the tests read one device object as it
    // changes and not a snapshot.
    const eng::Mouse& mouse = *eng::Mouse::current();
    EXPECT_EQ(mouse.position(), eng::Vector2(640, 520));
    // There is no earlier position to measure from, so the jump to the first one must not look
    // like a large movement.
    EXPECT_EQ(mouse.delta(), eng::Vector2(0, 0)) << "the first position is no movement";
    EXPECT_EQ(eng::Input::mousePosition(), eng::Vector3(640, 520, 0));

    // Frame 18 takes both 0.2 s lines, the move and the press. Position goes from script y 200 to
    // 190, which is 520 to 530 in engine pixels.
    tw.Step(9);
    EXPECT_EQ(mouse.position(), eng::Vector2(650, 530));
    EXPECT_EQ(mouse.delta(), eng::Vector2(10, 10)) << "up the window is up the screen";
    EXPECT_TRUE(eng::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(eng::Input::GetMouseButton(0));
    EXPECT_FALSE(eng::Input::GetMouseButton(1));

    // Frame 19 has no events: the delta and the down edge last one frame, while the held state
    // stays.
    tw.Step();
    EXPECT_EQ(mouse.delta(), eng::Vector2(0, 0));
    EXPECT_FALSE(eng::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(eng::Input::GetMouseButton(0));
    // 9 + 9 + 1 + 8 = 27 frames, which is 0.3 s and the release.
    tw.Step(8);
    EXPECT_TRUE(eng::Input::GetMouseButtonUp(0));
    EXPECT_FALSE(eng::Input::GetMouseButton(0));
}

char PhaseChar() {
    // The count is checked first because GetTouch(0) has a touch to return only when there is at
    // least one. Later touches are not looked at.
    if (eng::Input::touchCount() == 0) return '.';
    switch (eng::Input::GetTouch(0).phase) {
        case eng::TouchPhase::Began: return 'B';
        case eng::TouchPhase::Moved: return 'M';
        case eng::TouchPhase::Stationary: return 'S';
        case eng::TouchPhase::Ended: return 'E';
        case eng::TouchPhase::Canceled: return 'C';
    }
    // Reached only by a value outside the listed phases; the question mark would then stand out in
    // the compared timeline.
    return '?';
}

TEST_F(InputScripted, TouchGoesThroughBeganMovedEndedWithBottomLeftPositions) {
    Play(
        "0.1 touch down 1 300 500\n"
        "0.2 touch move 1 340 500\n"
        "0.3 touch up 1 340 480\n");
    std::vector<eng::Touch> seen;
    const std::string phases = test::Timeline(tw, 28, [&] {
        // Touches are stored as values, one per frame with a touch, so that positions and deltas
        // can be checked after the whole run.
        if (eng::Input::touchCount() > 0) seen.push_back(eng::Input::GetTouch(0));
        return PhaseChar();
    });
    // Began in frame 9, Moved in 18, Ended in 27. A finger at rest reports Stationary in between,
    // and the ended touch stays listed for its one frame before the count drops to 0.
    EXPECT_EQ(phases, Repeat(8, '.') + "B" + Repeat(8, 'S') + "M" + Repeat(8, 'S') + "E.");
    // Frames 9 to 27 give 19 entries. This has to stop the test on failure, since the lines below
    // index into the vector; entry 9 is frame 18, the move.
    ASSERT_EQ(seen.size(), 19u);
    EXPECT_EQ(seen.front().fingerId, 1);
    EXPECT_EQ(seen.front().position, eng::Vector2(300, 220));
    EXPECT_EQ(seen[9].position, eng::Vector2(340, 220));
    EXPECT_EQ(seen[9].deltaPosition, eng::Vector2(40, 0));
    EXPECT_EQ(seen.back().position, eng::Vector2(340, 240));
    // The up line carries a new position, so the last frame has movement as well: y 500 to 480 in
    // the script is 220 to 240 in the engine.
    EXPECT_EQ(seen.back().deltaPosition, eng::Vector2(0, 20));
    EXPECT_TRUE(eng::Input::touchSupported());
}

TEST_F(InputScripted, TwoFingersAreListedInTheOrderTheyBegan) {
    Play(
        "0.1 touch down 4 10 10\n"
        "0.1 touch down 2 20 20\n"
        "0.2 touch up 4 10 10\n");
    tw.Step(9);
    ASSERT_EQ(eng::Input::touchCount(), 2);
    // Both fingers begin in the same frame, so the order of the lines decides. Sorting by id would
    // put finger 2 first.
    EXPECT_EQ(eng::Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(eng::Input::GetTouch(1).fingerId, 2);
    // Ten steps and not nine: in frame 18 finger 4 is still listed as Ended. In frame 19 it is
    // gone and finger 2 has moved down to index 0.
    tw.Step(10);
    ASSERT_EQ(eng::Input::touchCount(), 1);
    EXPECT_EQ(eng::Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Stationary);
}

TEST_F(InputScripted, HeadsetLinesConnectHandControllersAndSetTheirFeatures) {
    using eng::xr::XR;
    Play(
        "0.1 xr connect right\n"
        "0.2 xr button right secondary down\n"
        "0.2 xr axis right stick 0.5 -1\n"
        "0.2 xr axis right trigger 0.75\n"
        "0.2 xr rotate right 0 90 0\n"
        "0.2 xr rotate head 20 0 0\n"
        "0.3 xr button right secondary up\n"
        "0.4 xr disconnect right\n");
    tw.Step(9);
    // The flags are combined, so the device must be both a hand controller and on the right. The
    // check stops the test before the pointer is dereferenced on the next line.
    ASSERT_NE(XR::FirstWith(eng::xr::kHandController | eng::xr::Right), nullptr);
    // A copy, so that the same device can still be asked about after it has been disconnected in
    // frame 36.
    const eng::xr::InputDevice right = *XR::FirstWith(eng::xr::kHandController | eng::xr::Right);
    EXPECT_EQ(XR::FirstWith(eng::xr::Left), nullptr);
    // Starts as true so that the false expected below can only come from the read: a connected
    // controller has the button, and it is up.
    bool secondary = true;
    EXPECT_TRUE(XR::TryGetFeatureValue(right, eng::xr::BoolFeature::SecondaryButton, secondary));
    EXPECT_FALSE(secondary);
    tw.Step(9);
    XR::TryGetFeatureValue(right, eng::xr::BoolFeature::SecondaryButton, secondary);
    EXPECT_TRUE(secondary);
    eng::Vector2 stick(0.f);
    float trigger = 0;
    eng::Quaternion rotation;
    bool touched = false;
    XR::TryGetFeatureValue(right, eng::xr::Vector2Feature::Primary2DAxis, stick);
    XR::TryGetFeatureValue(right, eng::xr::BoolFeature::Primary2DAxisTouch, touched);
    XR::TryGetFeatureValue(right, eng::xr::FloatFeature::Trigger, trigger);
    XR::TryGetFeatureValue(right, eng::xr::QuaternionFeature::DeviceRotation, rotation);
    EXPECT_EQ(stick, eng::Vector2(0.5f, -1));
    // No script line mentions touch; moving the stick off centre is enough to make the stick count
    // as touched.
    EXPECT_TRUE(touched);
    EXPECT_FLOAT_EQ(trigger, 0.75f);
    EXPECT_NEAR(eng::Angle(rotation * eng::kForward, eng::kRight), 0, 1e-3);
    // Pitching 20 degrees down turns forward into (0, -sin 20, cos 20) = (0, -0.342, 0.940). The
    // tolerance of 0.1 degrees covers the rounded constants.
    EXPECT_NEAR(eng::Angle(XR::headRotation() * eng::kForward, eng::Vector3(0, -0.342f, 0.940f)), 0, 0.1);
    tw.Step(9);
    XR::TryGetFeatureValue(right, eng::xr::BoolFeature::SecondaryButton, secondary);
    EXPECT_FALSE(secondary);
    // Frame 36 is 0.4 s, the disconnect.
    tw.Step(9);
    EXPECT_EQ(XR::FirstWith(eng::xr::Right), nullptr);
    EXPECT_FALSE(XR::TryGetFeatureValue(right, eng::xr::BoolFeature::SecondaryButton, secondary))
        << "a disconnected controller reads nothing";
}

TEST_F(InputScripted, VirtualGamepadConnectsThenGivesButtonEdgesAndEngineAxes) {
    Play(
        "0.1 pad connect\n"
        "0.2 pad down south\n"
        "0.3 pad up south\n"
        "0.3 pad axis leftx 0.8\n"
        "0.3 pad axis lefty 0.5\n"
        "0.3 pad axis righttrigger 1\n");
    // One frame short of the connect line at 0.1 s, so there must be no gamepad yet.
    tw.Step(8);
    EXPECT_EQ(eng::Gamepad::current(), nullptr);
    const std::string south = test::Timeline(tw, 20, [] {
        const eng::Gamepad* pad = eng::Gamepad::current();
        // A dash for no pad keeps an absent pad apart from a pad whose button is up, which reads
        // as a dot.
        return pad ? test::ButtonChar(pad->button(eng::GamepadButton::South)) : '-';
    });
    // The record covers frames 9 to 28. The first dot is frame 9, where the pad is already
    // present; D is frame 18 and U is frame 27.
    EXPECT_EQ(south, "." + Repeat(8, '.') + "D" + Repeat(8, 'H') + "U.");
    const eng::Gamepad& pad = *eng::Gamepad::current();
    EXPECT_EQ(pad.leftStick(), eng::Vector2(0.8f, 0.5f)) << "file values are engine values, y up";
    EXPECT_EQ(pad.rightTrigger(), 1.f);
    EXPECT_EQ(pad.rightStick(), eng::Vector2(0, 0));
    EXPECT_EQ(eng::Gamepad::all().size(), 1u);
}

TEST_F(InputScripted, ClickMovesToTheResolvedCentrePressesAndReleasesNextFrame) {
    // The resolver stands in for the UI: it turns a name into a position, or returns false and
    // leaves centre alone. The name is the rest of the script line, spaces included.
    eng::ScriptedInput::SetClickResolver([](std::string_view name, eng::Vector2& centre) {
        if (name != "Play again") return false;
        centre = {100, 50};
        return true;
    });
    Play("0.1 click Play again\n0.2 click Nothing here\n");
    const std::string left = test::Timeline(tw, 11, [] {
        return test::ButtonChar(eng::Mouse::current()->button(eng::MouseButton::Left));
    });
    // One click line gives two frames: the press in frame 9 and the release in frame 10, with no
    // up line in the script.
    EXPECT_EQ(left, Repeat(8, '.') + "DU.");
    // The centre comes back unchanged, so the resolver answers in engine pixels from the bottom
    // left and no flip is applied.
    EXPECT_EQ(eng::Mouse::current()->position(), eng::Vector2(100, 50));

    // 11 + 7 = 18, the frame of the second click, whose name the resolver rejects. It logs one
    // error and presses nothing.
    tw.Step(7);
    EXPECT_EQ(tw.log().Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(tw.log().Contains("line 2")) << "the failed click names its line";
    EXPECT_TRUE(tw.log().Contains("\"Nothing here\""));
    EXPECT_FALSE(eng::Mouse::current()->held(eng::MouseButton::Left));
}

// A mouse over moves the mouse onto the object as a click does, and presses nothing.
TEST_F(InputScripted, MouseOverMovesToTheResolvedCentreWithoutAPress) {
    eng::ScriptedInput::SetClickResolver([](std::string_view name, eng::Vector2& centre) {
        if (name != "Arcade") return false;
        centre = {300, 200};
        return true;
    });
    Play("0.1 mouse over Arcade\n0.2 mouse over Nothing\n");
    // Twenty frames run past both lines, in frames 9 and 18, so the row of dots rules out a press
    // for the found name and for the unknown one.
    const std::string left = test::Timeline(tw, 20, [] {
        return test::ButtonChar(eng::Mouse::current()->button(eng::MouseButton::Left));
    });
    EXPECT_EQ(left, Repeat(20, '.'));
    EXPECT_EQ(eng::Mouse::current()->position(), eng::Vector2(300, 200)) << "an unknown name leaves it where it was";
    EXPECT_TRUE(tw.log().Contains("line 2: mouse over \"Nothing\": no UI object of that name"));
}

TEST_F(InputScripted, ClickWithoutUiIsLoggedAndTheRunGoesOn) {
    // No resolver is set in this test. The key line after the click proves that a click that
    // cannot be carried out does not stop the rest of the script.
    Play("0.1 click Play\n0.2 key down A\n");
    tw.Step(18);
    EXPECT_TRUE(tw.log().Contains("click \"Play\""));
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::Key::A));
}

TEST_F(InputScripted, EventsWaitForTheirTimeEvenWhenTheFileListsThemOutOfOrder) {
    // Taken in file order, the release would come before the press, or hold it back until 0.2 s.
    // Ordered by time, the press lands in frame 9 and the release in frame 18.
    Play("0.2 key up A\n0.1 key down A\n");
    tw.Step(9);
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::Key::A));
    tw.Step(9);
    EXPECT_TRUE(eng::Input::GetKeyUp(eng::Key::A));
}

TEST_F(InputScripted, FocusLinesSetTheApplicationsFocusAtTheirTime) {
    Play("0.1 focus lost\n0.2 focus gained\n");
    const std::string timeline = test::Timeline(tw, 20, [] { return eng::Application::isFocused() ? 'F' : '-'; });
    // Focus is a state and not an edge: it is on from the start, off in frames 9 to 17, and on
    // again from frame 18.
    EXPECT_EQ(timeline, Repeat(8, 'F') + Repeat(9, '-') + "FFF");
}

TEST_F(InputScripted, AMissingFileOrADirectoryIsAnError) {
    // A directory is a separate case from a missing file because on Linux a file stream may open
    // one without complaint and fail only when reading.
    std::filesystem::create_directory(tw.dataDir().File("adresar"));
    for (const char* name : {"none.txt", "adresar"}) {
        // Declared inside the loop so that a message left by the first name cannot satisfy the
        // check for the second.
        std::string error;
        EXPECT_FALSE(eng::ScriptedInput::InstallFile(tw.dataDir().File(name), error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

}  // namespace
