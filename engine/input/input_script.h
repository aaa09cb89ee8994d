#pragma once
// The scripted input format (README, "Scripted input"): one timed event a line, `#` starts a
// comment. Parsing checks every line and the order of events (a pad used before it is
// connected, a finger moved that is not down), so a script fails before it runs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/key.h"
#include "engine/input/mouse.h"
#include "engine/math/math.h"

namespace eng {

struct ScriptEvent {
    enum class Kind {
        KeyDown, KeyUp,
        MouseMove, MouseOver, MouseDown, MouseUp,
        TouchDown, TouchMove, TouchUp,
        PadConnect, PadDown, PadUp, PadAxis,
        Click, Screenshot,
        FocusLost, FocusGained,
        XrConnect, XrDisconnect, XrButtonDown, XrButtonUp, XrAxis, XrRotate
    };
    // Headset lines: which hand controller (or the head, for `xr rotate`) and which control.
    enum class XrSide { Left, Right, Head };
    enum class XrControl { Primary, Secondary, Menu, Trigger, Grip, Stick };

    double time = 0;  // seconds of real time since start
    int line = 0;
    Kind kind = Kind::KeyDown;
    Key key = Key::A;
    MouseButton mouseButton = MouseButton::Left;
    GamepadButton padButton = GamepadButton::South;
    GamepadAxis axis = GamepadAxis::LeftX;
    int finger = 0;
    Vector2 point{0.f};  // window pixels, origin top left, as written; xr axis stick: x, y
    float value = 0;     // axis value in the engine's convention (stick y up)
    XrSide xrSide = XrSide::Right;
    XrControl xrControl = XrControl::Primary;
    Vector3 angles{0.f};  // xr rotate: pitch, yaw, roll in degrees
    std::string text;    // click, mouse over: the object name; screenshot: the file
};

// Events sorted by time (lines with equal times keep their order). False with
// "line N: reason" in `error` at the first line that cannot be read.
bool ParseInputScript(std::string_view script, std::vector<ScriptEvent>& events, std::string& error);

}  // namespace eng
