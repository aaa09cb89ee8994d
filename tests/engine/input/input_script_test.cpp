// Reading scripted input files: every event form, and the reason and line of a bad one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_script.h"

namespace {

using Kind = eng::ScriptEvent::Kind;

// Feeds script text to eng::ParseInputScript() and checks the events or the error that come out.
// Good scripts go through Parse(), which fails the test with the parser's own message but still
// returns the events, so callers check the size before they index. Bad scripts call the parser
// directly and compare the reported line and reason, most of them through the table at the end.
// Between them the tests cover the event forms, ordering by time, and the rules that tie an event
// to an earlier one, such as a touch up to its touch down.
std::vector<eng::ScriptEvent> Parse(std::string_view script) {
    std::vector<eng::ScriptEvent> events;
    std::string error;
    EXPECT_TRUE(eng::ParseInputScript(script, events, error)) << error;
    return events;
}

TEST(InputScriptParse, EveryEventFormOfTheFormatIsRead) {
    const auto events = Parse(
        "# a demo\n"
        "0.5  key down Return          # comment after an event\n"
        "0.6  key up lctrl\n"
        "1.0  mouse move 640 360\n"
        "1.1  mouse down middle\n"
        "2.0  touch down 1 300 500\n"
        "2.2  touch up 1 340.5 500\n"
        "\n"
        "3.0  pad connect\n"
        "3.1  pad down dpleft\n"
        "3.2  pad up back\n"
        "3.3  pad axis lefty -0.25\n"
        "3.4  pad axis lefttrigger 1\n"
        "4.0  click   Play again  \n"
        "9.0  screenshot shots/end.png\n");
    ASSERT_EQ(events.size(), 13u);
    EXPECT_EQ(events[0].kind, Kind::KeyDown);
    EXPECT_EQ(events[0].key, eng::Key::Return);
    EXPECT_EQ(events[0].line, 2);
    EXPECT_DOUBLE_EQ(events[0].time, 0.5);
    EXPECT_EQ(events[1].key, eng::Key::LCtrl) << "key names ignore case";
    EXPECT_EQ(events[2].kind, Kind::MouseMove);
    EXPECT_EQ(events[2].point, eng::Vector2(640, 360));
    EXPECT_EQ(events[3].mouseButton, eng::MouseButton::Middle);
    EXPECT_EQ(events[4].kind, Kind::TouchDown);
    EXPECT_EQ(events[4].finger, 1);
    EXPECT_EQ(events[5].point, eng::Vector2(340.5f, 500));
    EXPECT_EQ(events[6].kind, Kind::PadConnect);
    EXPECT_EQ(events[7].padButton, eng::GamepadButton::DpadLeft);
    // The script's word for this button is "back". The word "select" is refused, as the table of
    // bad lines shows.
    EXPECT_EQ(events[8].padButton, eng::GamepadButton::Select);
    EXPECT_EQ(events[9].axis, eng::GamepadAxis::LeftY);
    EXPECT_FLOAT_EQ(events[9].value, -0.25f);
    EXPECT_EQ(events[10].axis, eng::GamepadAxis::LeftTrigger);
    EXPECT_EQ(events[11].kind, Kind::Click);
    EXPECT_EQ(events[11].text, "Play again") << "the name keeps its inner space, not the outer ones";
    EXPECT_EQ(events[12].kind, Kind::Screenshot);
    EXPECT_EQ(events[12].text, "shots/end.png");
    EXPECT_EQ(events[12].line, 15);
}

TEST(InputScriptParse, HeadsetLinesNameTheHandTheControlAndTheValues) {
    using Side = eng::ScriptEvent::XrSide;
    using Control = eng::ScriptEvent::XrControl;
    // All lines have the same time, so they must stay in file order: a hand has to be connected
    // before its other events and disconnected after them. The head is rotated without any connect
    // line, which a hand would not be allowed.
    const auto events = Parse(
        "1 xr connect left\n"
        "1 xr button left menu down\n"
        "1 xr button left stick up\n"
        "1 xr axis left stick -0.5 1\n"
        "1 xr axis left grip 0.25\n"
        "1 xr rotate left 10 -20 30.5\n"
        "1 xr rotate head 0 15 0\n"
        "1 xr disconnect left\n");
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].kind, Kind::XrConnect);
    EXPECT_EQ(events[0].xrSide, Side::Left);
    EXPECT_EQ(events[1].kind, Kind::XrButtonDown);
    EXPECT_EQ(events[1].xrControl, Control::Menu);
    EXPECT_EQ(events[2].kind, Kind::XrButtonUp);
    EXPECT_EQ(events[2].xrControl, Control::Stick);
    // The stick is both a button and an axis. As an axis it has two numbers, kept in point, while
    // the grip has one, kept in value.
    EXPECT_EQ(events[3].point, eng::Vector2(-0.5f, 1));
    EXPECT_EQ(events[4].xrControl, Control::Grip);
    EXPECT_FLOAT_EQ(events[4].value, 0.25f);
    EXPECT_EQ(events[5].angles, eng::Vector3(10, -20, 30.5f));
    EXPECT_EQ(events[6].xrSide, Side::Head);
    EXPECT_EQ(events[7].kind, Kind::XrDisconnect);
}

TEST(InputScriptParse, EventsAreOrderedByTimeKeepingTheFileOrderForEqualTimes) {
    const auto events = Parse("1.0 key up A\n0.5 key down A\n0.5 key down B\n");
    ASSERT_EQ(events.size(), 3u);
    // The two events at 0.5 move ahead of the one at 1.0 and keep their order from the file, so
    // the lines come out as 2, 3, 1.
    EXPECT_EQ(events[0].line, 2);
    EXPECT_EQ(events[1].line, 3);
    EXPECT_EQ(events[2].line, 1);
}

TEST(InputScriptParse, TouchAndPadOrderIsCheckedAfterSortingByTime) {
    // In file order the finger is lifted before it is put down and the pad is used before it
    // connects. Sorted, the times are 0.1 connect, 0.5 touch down, 1.0 touch up and 2.0 pad down,
    // which is valid. A check made while reading line by line would refuse it.
    const auto events = Parse("1.0 touch up 3 0 0\n2.0 pad down east\n0.5 touch down 3 0 0\n0.1 pad connect\n");
    EXPECT_EQ(events.size(), 4u);
}

TEST(InputScriptParse, EmptyScriptHasNoEvents) { EXPECT_TRUE(Parse("# nothing yet\n\n   \n").empty()); }

TEST(InputScriptParse, AByteOrderMarkAtTheStartIsSkipped) {
    // The literal is split because a hex escape takes in all hex digits that follow it, so the 0
    // of 0.5 would become part of \xBF.
    const auto events = Parse("\xEF\xBB\xBF" "0.5 key down A\n");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_DOUBLE_EQ(events[0].time, 0.5);
    std::vector<eng::ScriptEvent> none;
    std::string error;
    EXPECT_FALSE(eng::ParseInputScript("0.5 key down A\n\xEF\xBB\xBF" "0.6 key up A\n", none, error))
        << "only at the start of the file";
}

TEST(InputScriptParse, AnErrorQuotesAtMost200CharactersOfTheLine) {
    std::vector<eng::ScriptEvent> events;
    std::string error;
    // An unknown key name of 5000 characters stands in for a file that is not a script at all. The
    // message must not grow with it.
    ASSERT_FALSE(eng::ParseInputScript("0.5 key down " + std::string(5000, 'Q'), events, error));
    EXPECT_NE(error.find("unknown key \"" + std::string(200, 'Q') + "...\""), std::string::npos) << error;
    // The quoted 200 characters plus the line number, the reason and the dots come to about 230,
    // so 260 leaves a little room for wording but not for the whole name.
    EXPECT_LT(error.size(), 260u);
}

// One script that must be refused.
struct BadLine {
    const char* script;
    // Counted from 1, with comment and blank lines included.
    int line;
    // A part of the message is enough, so a row can leave out wording that other rows already
    // check.
    const char* reason;
};

class InputScriptBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptBadLine, StopsWithTheLineNumberAndTheReason) {
    const BadLine& bad = GetParam();
    std::vector<eng::ScriptEvent> events;
    std::string error;
    ASSERT_FALSE(eng::ParseInputScript(bad.script, events, error)) << bad.script;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the line number.
    EXPECT_EQ(error.rfind("line " + std::to_string(bad.line) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(bad.reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    InputScript, InputScriptBadLine,
    ::testing::Values(
        BadLine{"soon key down A", 1, "expected a time in seconds, got \"soon\""},
        BadLine{"# header\n\n0.5s key down A", 3, "expected a time"},
        BadLine{"-1 key down A", 1, "before the start"},
        BadLine{"nan key down A", 1, "expected a time"},
        BadLine{"1e999 key down A", 1, "expected a time"},
        BadLine{"0.5", 1, "unknown event nothing"},
        BadLine{"0.5 jump", 1, "unknown event \"jump\""},
        BadLine{"0.5 key down A\n0.6 key press A", 2, "key: expected down or up, got \"press\""},
        BadLine{"0.5 key down Foo", 1, "unknown key \"Foo\""},
        BadLine{"0.5 key down", 1, "unknown key nothing"},
        BadLine{"0.5 key down A B", 1, "unexpected \"B\" at the end"},
        BadLine{"0.5 mouse move 10", 1, "mouse move: expected x and y in pixels"},
        BadLine{"0.5 mouse move 10 up", 1, "expected x and y"},
        BadLine{"0.5 mouse down thumb", 1, "unknown button \"thumb\""},
        BadLine{"0.5 mouse wiggle", 1, "expected move, over, down or up"},
        BadLine{"0.5 mouse up left now", 1, "unexpected \"now\""},
        BadLine{"0.5 touch down x 1 2", 1, "finger id must be a whole number"},
        BadLine{"0.5 touch down -1 1 2", 1, "finger id"},
        BadLine{"0.5 touch down 1.5 1 2", 1, "finger id"},
        BadLine{"0.5 touch tap 1 1 2", 1, "touch: expected down, move or up"},
        BadLine{"0.5 touch down 1 300", 1, "touch: expected x and y"},
        BadLine{"0.5 touch move 1 10 10", 1, "touch move: finger 1 is not down"},
        BadLine{"0.5 touch down 1 1 1\n0.6 touch up 1 1 1\n0.7 touch up 1 1 1", 3, "touch up: finger 1 is not down"},
        BadLine{"0.5 touch down 1 1 1\n0.6 touch down 1 2 2", 2, "finger 1 is already down"},
        BadLine{"0.5 pad down south", 1, "pad: used before pad connect"},
        BadLine{"0.5 pad axis leftx 0.5", 1, "before pad connect"},
        BadLine{"0.5 pad connect\n0.6 pad connect", 2, "already connected"},
        BadLine{"0.5 pad connect now", 1, "unexpected \"now\""},
        BadLine{"0.5 pad press south", 1, "pad: expected connect, down, up or axis"},
        BadLine{"0.5 pad connect\n0.6 pad down select", 2, "unknown button \"select\""},
        BadLine{"0.5 pad connect\n0.6 pad axis leftz 1", 2, "unknown axis \"leftz\""},
        BadLine{"0.5 pad connect\n0.6 pad axis leftx", 2, "expected a value, got nothing"},
        BadLine{"0.5 pad connect\n0.6 pad axis leftx 1.5", 2, "outside -1..1"},
        BadLine{"0.5 pad connect\n0.6 pad axis righttrigger -0.5", 2, "outside 0..1"},
        BadLine{"0.5 focus", 1, "focus: expected lost or gained, got nothing"},
        BadLine{"0.5 focus away", 1, "focus: expected lost or gained, got \"away\""},
        BadLine{"0.5 focus lost now", 1, "unexpected \"now\""},
        BadLine{"0.5 click", 1, "click: missing the UI object name"},
        BadLine{"0.5 click   # the name went into the comment", 1, "missing the UI object name"},
        BadLine{"0.5 mouse over", 1, "mouse over: missing the UI object name"},
        BadLine{"0.5 screenshot", 1, "screenshot: missing the file name"},
        BadLine{"0.5 xr connect middle", 1, "xr connect: expected left or right, got \"middle\""},
        BadLine{"0.5 xr connect head", 1, "expected left or right"},
        BadLine{"0.5 xr connect left\n0.6 xr connect left", 2, "xr connect: left is already connected"},
        BadLine{"0.5 xr button right primary down", 1, "xr button: right is not connected"},
        BadLine{"0.5 xr connect left\n0.6 xr disconnect left\n0.7 xr axis left trigger 1", 3, "left is not connected"},
        BadLine{"0.5 xr rotate right 0 0 0", 1, "xr rotate: right is not connected"},
        BadLine{"0.5 xr connect right\n0.6 xr button right thumb down", 2, "unknown button \"thumb\""},
        BadLine{"0.5 xr connect right\n0.6 xr button right primary press", 2, "expected down or up"},
        BadLine{"0.5 xr connect right\n0.6 xr axis right stick 1.5 0", 2, "outside -1..1"},
        BadLine{"0.5 xr connect right\n0.6 xr axis right stick 1", 2, "expected x and y"},
        BadLine{"0.5 xr connect right\n0.6 xr axis right trigger -0.1", 2, "outside 0..1"},
        BadLine{"0.5 xr connect right\n0.6 xr axis right wheel 1", 2, "unknown axis \"wheel\""},
        BadLine{"0.5 xr rotate head 0 10", 1, "expected pitch, yaw and roll"},
        BadLine{"0.5 xr shake", 1, "xr: expected connect, disconnect, button, axis or rotate"}));

}  // namespace
