/*
 * Replays a parsed script as an input source. Installing parses the text first and then hands a
 * ScriptedInput to the world's input system, whose poll calls Feed. Feed walks the time-sorted
 * events with a single index and passes the due ones to Apply, which writes to the devices, the XR
 * layer, application focus or the screenshot request. Named UI targets are found through a
 * resolver stored as a service in the world, so it can be set before or after the script is
 * installed.
 */
#include "engine/input/scripted_input.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/util/log.h"
#include "engine/xr/xr.h"

namespace eng {
namespace {

// The world's clock adds frame times up; an event due at 0.5 s must not slip a frame for
// rounding.
constexpr double kTimeTolerance = 1e-6;

struct ClickResolverHolder : Service {
    ClickResolver resolve;
};

// The error text carries no path. An empty file is not an error: inserting nothing sets failbit on
// the output stream, not on the input, so the result is an empty script.
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    // Some platforms let a directory be opened as a stream, so it is ruled out first. With the
    // error code overload a missing path does not throw; it falls through to "cannot be read".
    if (std::filesystem::is_directory(path, ec)) {
        error = "is a directory, not a script";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    if (in) all << in.rdbuf();
    if (!in || in.bad()) {
        error = "cannot be read";
        return false;
    }
    text = all.str();
    return true;
}

}  // namespace

bool ScriptedInput::InstallFile(const std::string& path, std::string& error, const ScriptedInputOptions& options) {
    std::string text;
    return ReadFile(path, text, error) && Install(text, error, options);
}

bool ScriptedInput::Install(std::string_view script, std::string& error, const ScriptedInputOptions& options) {
    std::vector<ScriptEvent> events;
    // Parsing comes before anything touches the world, so a bad script installs neither hook nor
    // source.
    if (!ParseInputScript(script, events, error)) return false;
    InputSystem& input = InputSystem::Install();
    input.AddSource(std::make_unique<ScriptedInput>(input, std::move(events), options));
    return true;
}

void ScriptedInput::SetClickResolver(ClickResolver resolver) {
    World::Current().Get<ClickResolverHolder>().resolve = std::move(resolver);
}

void ScriptedInput::SetAcceleration(Vector3 acceleration) {
    // Get does not add the poll hook as Install does, so this call alone does not get the reading
    // latched.
    Accelerometer& a = World::Current().Get<InputSystem>().accelerometer();
    a.SetPresent(true);
    a.Feed(acceleration);
}

void ScriptedInput::SetAttitude(Quaternion attitude) {
    AttitudeSensor& a = World::Current().Get<InputSystem>().attitude();
    a.SetPresent(true);
    a.Feed(attitude);
}

ScriptedInput::ScriptedInput(InputSystem& input, std::vector<ScriptEvent> events, ScriptedInputOptions options)
    : input_(input), events_(std::move(events)), options_(std::move(options)) {
    // Presence is what makes Keyboard::current() and its counterparts return a device. A gamepad,
    // in contrast, appears only when the script connects one.
    input_.keyboard().SetPresent(true);
    input_.mouse().SetPresent(true);
    input_.touchscreen().SetPresent(true);
}

ScriptedInput::~ScriptedInput() {
    // The pad belongs to the input system. Its Shutdown destroys the sources while the gamepad
    // list is still alive, which this call relies on.
    if (pad_) input_.RemoveGamepad(pad_);
}

void ScriptedInput::Feed() {
    // A click holds the button for the one frame it was applied in.
    if (clickHeld_) input_.mouse().Set(MouseButton::Left, false);
    clickHeld_ = false;
    // With a clock at 0.4999999 the sum is 0.5000009, so an event due at 0.5 runs now. A long
    // frame applies all events it passed, in script order.
    const double now = input_.world().time().realtime + kTimeTolerance;
    while (next_ < events_.size() && events_[next_].time <= now) Apply(events_[next_++]);
}

// The height is read when the event is applied, so a resize changes the result: at height 720,
// window y 100 becomes 620.
Vector2 ScriptedInput::ToScreen(Vector2 windowPixels) { return {windowPixels.x, float(Screen::height()) - windowPixels.y}; }

void ScriptedInput::Apply(const ScriptEvent& e) {
    using Kind = ScriptEvent::Kind;
    switch (e.kind) {
        case Kind::KeyDown: input_.keyboard().Set(e.key, true); break;
        case Kind::KeyUp: input_.keyboard().Set(e.key, false); break;
        case Kind::MouseMove: input_.mouse().MoveTo(ToScreen(e.point)); break;
        case Kind::MouseDown: input_.mouse().Set(e.mouseButton, true); break;
        case Kind::MouseUp: input_.mouse().Set(e.mouseButton, false); break;
        case Kind::TouchDown: input_.touchscreen().Begin(e.finger, ToScreen(e.point)); break;
        case Kind::TouchMove: input_.touchscreen().Move(e.finger, ToScreen(e.point)); break;
        case Kind::TouchUp: input_.touchscreen().End(e.finger, ToScreen(e.point)); break;
        case Kind::MouseOver: PointAt(e); break;
        case Kind::Click:
            // Without a target there is no press, since it would land wherever the pointer was
            // last.
            if (PointAt(e)) Press();
            break;
        case Kind::Screenshot: Screenshot(e); break;
        case Kind::FocusLost: Application::SetFocused(false); break;
        case Kind::FocusGained: Application::SetFocused(true); break;
        case Kind::XrConnect:
        case Kind::XrDisconnect:
        case Kind::XrButtonDown:
        case Kind::XrButtonUp:
        case Kind::XrAxis:
        case Kind::XrRotate: ApplyXr(e); break;
        // Only the four gamepad kinds get here; a new kind without its own case would be treated
        // as one too.
        default: ApplyPad(e); break;
    }
}

void ScriptedInput::ApplyPad(const ScriptEvent& e) {
    using Kind = ScriptEvent::Kind;
    if (e.kind == Kind::PadConnect) {
        // The pointer stays valid when more pads are added, because the system stores each pad in
        // its own allocation.
        pad_ = &input_.AddGamepad("Scripted gamepad");
        return;
    }
    if (!pad_) return;  // the parser refuses pad events before the connect
    if (e.kind == Kind::PadAxis)
        pad_->SetAxis(e.axis, e.value);
    else
        pad_->Set(e.padButton, e.kind == Kind::PadDown);
}

void ScriptedInput::ApplyXr(const ScriptEvent& e) {
    using Kind = ScriptEvent::Kind;
    using Control = ScriptEvent::XrControl;
    using xr::XR;
    // The head must be handled before the hand lookup below, where every side but Left selects
    // slot 1, the right hand.
    if (e.kind == Kind::XrRotate && e.xrSide == ScriptEvent::XrSide::Head) {
        XR::SetHeadRotation(Euler(e.angles));
        return;
    }
    int& id = xrHands_[e.xrSide == ScriptEvent::XrSide::Left ? 0 : 1];
    const bool left = e.xrSide == ScriptEvent::XrSide::Left;
    switch (e.kind) {
        case Kind::XrConnect:
            // The returned id is kept because later lines for this hand address the device by it.
            id = XR::Connect(left ? "Scripted left controller" : "Scripted right controller",
                             xr::kHandController | (left ? xr::Left : xr::Right)).id;
            return;
        case Kind::XrDisconnect:
            XR::Disconnect(id);
            id = 0;
            return;
        case Kind::XrRotate: XR::SetFeature(id, xr::QuaternionFeature::DeviceRotation, Euler(e.angles)); return;
        case Kind::XrAxis:
            if (e.xrControl == Control::Stick) {
                XR::SetFeature(id, xr::Vector2Feature::Primary2DAxis, e.point);
                // Touch is derived from the deflection: (0.2, 0) counts as touched, (0, 0) as let
                // go.
                XR::SetFeature(id, xr::BoolFeature::Primary2DAxisTouch, e.point != Vector2(0.f));
            } else {
                XR::SetFeature(id, e.xrControl == Control::Trigger ? xr::FloatFeature::Trigger : xr::FloatFeature::Grip,
                               e.value);
            }
            return;
        default: break;
    }
    // Indexed by XrControl, so the order must follow that enum: Trigger is 3 and gives
    // TriggerButton, Stick is 5 and gives the stick's click.
    static constexpr xr::BoolFeature kButtons[] = {xr::BoolFeature::PrimaryButton, xr::BoolFeature::SecondaryButton,
                                                   xr::BoolFeature::MenuButton,    xr::BoolFeature::TriggerButton,
                                                   xr::BoolFeature::GripButton,    xr::BoolFeature::Primary2DAxisClick};
    XR::SetFeature(id, kButtons[int(e.xrControl)], e.kind == Kind::XrButtonDown);
}

bool ScriptedInput::PointAt(const ScriptEvent& e) {
    const auto* holder = input_.world().Find<ClickResolverHolder>();
    const char* what = e.kind == ScriptEvent::Kind::Click ? "click" : "mouse over";
    Vector2 centre(0.f);
    // A world where no resolver was ever set and one whose resolver was emptied are reported
    // alike.
    if (!holder || !holder->resolve) {
        LogErrorf("Scripted input line {}: {} \"{}\": no UI to point at", e.line, what, Excerpt(e.text));
        return false;
    }
    if (!holder->resolve(e.text, centre)) {
        LogErrorf("Scripted input line {}: {} \"{}\": no UI object of that name", e.line, what, Excerpt(e.text));
        return false;
    }
    // The resolver already answers in screen pixels, so ToScreen must not be applied here.
    input_.mouse().MoveTo(centre);
    return true;
}

// The flag makes the next Feed release the button before it applies further events.
void ScriptedInput::Press() {
    input_.mouse().Set(MouseButton::Left, true);
    clickHeld_ = true;
}

void ScriptedInput::Screenshot(const ScriptEvent& e) const {
    std::filesystem::path path(e.text);
    // With a directory of "shots", "a.png" becomes "shots/a.png"; an absolute path is left alone.
    if (path.is_relative() && !options_.screenshotDir.empty()) path = std::filesystem::path(options_.screenshotDir) / path;
    RequestScreenshot(path.string());
}

}  // namespace eng
