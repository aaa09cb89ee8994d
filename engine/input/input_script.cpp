/*
 * Turns a text script of timed input into a list of ScriptEvents, or into one error message with a
 * line number. ParseInputScript cuts the text into lines, ParseLine reads the time, and LineParser
 * picks a method by the device word and fills the event. Parsers and checks return an empty string
 * on success and a reason otherwise, and the first reason ends the run. When the lines are read,
 * the events are sorted by time and SequenceCheck walks them in that order, because what is
 * connected or down depends on time and not on the order of lines.
 */
#include "engine/input/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "engine/util/log.h"

namespace eng {
namespace {

using Kind = ScriptEvent::Kind;

constexpr std::pair<std::string_view, MouseButton> kMouseButtons[] = {
    {"left", MouseButton::Left}, {"right", MouseButton::Right}, {"middle", MouseButton::Middle}};

// These words are the script's vocabulary, matched exactly and with case. ParsePad repeats them in
// its error text, so a new entry belongs in both places. The stick presses have no word here.
constexpr std::pair<std::string_view, GamepadButton> kPadButtons[] = {
    {"south", GamepadButton::South},         {"east", GamepadButton::East},
    {"west", GamepadButton::West},           {"north", GamepadButton::North},
    {"dpup", GamepadButton::DpadUp},         {"dpdown", GamepadButton::DpadDown},
    {"dpleft", GamepadButton::DpadLeft},     {"dpright", GamepadButton::DpadRight},
    {"lshoulder", GamepadButton::LeftShoulder}, {"rshoulder", GamepadButton::RightShoulder},
    {"start", GamepadButton::Start},         {"back", GamepadButton::Select}};

constexpr std::pair<std::string_view, GamepadAxis> kPadAxes[] = {
    {"leftx", GamepadAxis::LeftX},   {"lefty", GamepadAxis::LeftY},
    {"rightx", GamepadAxis::RightX}, {"righty", GamepadAxis::RightY},
    {"lefttrigger", GamepadAxis::LeftTrigger}, {"righttrigger", GamepadAxis::RightTrigger}};

using XrSide = ScriptEvent::XrSide;
using XrControl = ScriptEvent::XrControl;

// Head is left out on purpose of the lookup: connect, button and axis refuse it through this
// table, and ParseXrRotate accepts it with a test of its own.
constexpr std::pair<std::string_view, XrSide> kXrHands[] = {{"left", XrSide::Left}, {"right", XrSide::Right}};

constexpr std::pair<std::string_view, XrControl> kXrButtons[] = {
    {"primary", XrControl::Primary}, {"secondary", XrControl::Secondary}, {"menu", XrControl::Menu},
    {"trigger", XrControl::Trigger}, {"grip", XrControl::Grip},           {"stick", XrControl::Stick}};

// Returns the first entry whose name equals the word. An empty word, from a line that ended early,
// matches nothing.
template <class T, std::size_t N>
std::optional<T> Lookup(const std::pair<std::string_view, T> (&table)[N], std::string_view word) {
    for (const auto& [name, value] : table)
        if (name == word) return value;
    return std::nullopt;
}

// The carriage return counts as space because lines are cut at '\n', which leaves a '\r' at the
// end of lines from files with CRLF endings.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Whitespace-separated words of one line, comment removed.
class Words {
public:
    // Without a '#', find gives npos and substr keeps the whole line. A '#' starts a comment
    // wherever it stands, even inside an object or file name.
    explicit Words(std::string_view line) : rest_(Trim(line.substr(0, line.find('#')))) {}
    std::string_view Next() {
        // On the last word find_first_of gives npos, and min turns that into the full length. From
        // "down Space" this returns "down" and leaves "Space"; with nothing left it returns an
        // empty word.
        const std::size_t end = std::min(rest_.size(), rest_.find_first_of(" \t\r"));
        const std::string_view word = rest_.substr(0, end);
        rest_ = Trim(rest_.substr(end));
        return word;
    }
    // Takes the remainder with its inner spaces, so a name of several words needs no quotes.
    std::string_view Rest() {
        const std::string_view r = rest_;
        rest_ = {};
        return r;
    }
    bool empty() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// Accepts a word only when the number fills it completely: "12px" stops at the p and is refused,
// and so is a value too large for T. from_chars also reads "inf" and "nan", which the finite test
// then turns away.
template <class T>
std::optional<T> Number(std::string_view word) {
    T value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view word) { return word.empty() ? "nothing" : fmt::format("\"{}\"", Excerpt(word)); }

// Fills `e` from the words after the time; the reason when they cannot be read.
class LineParser {
public:
    LineParser(Words& words, ScriptEvent& e) : words_(words), e_(e) {}

    // Reads the device word and passes the rest of the line to the method for that device.
    std::string Parse() {
        const std::string_view device = words_.Next();
        std::string reason;
        if (device == "key") reason = ParseKey();
        else if (device == "mouse") reason = ParseMouse();
        else if (device == "touch") reason = ParseTouch();
        else if (device == "pad") reason = ParsePad();
        else if (device == "click") reason = Named(Kind::Click, "click: missing the UI object name");
        else if (device == "screenshot") reason = Named(Kind::Screenshot, "screenshot: missing the file name");
        else if (device == "focus") reason = ParseFocus();
        else if (device == "xr") reason = ParseXr();
        else return fmt::format("unknown event {} (key, mouse, touch, pad, xr, click, screenshot, focus)", Quoted(device));
        // Checked once here for all devices, since their methods stop after the words they need:
        // "key down" with a valid key and one more word is refused for that extra word. An earlier
        // reason wins over this one.
        if (reason.empty() && !words_.empty()) reason = fmt::format("unexpected {} at the end", Quoted(words_.Rest()));
        return reason;
    }

private:
    std::string ParseKey() {
        const std::string_view action = words_.Next();
        if (action != "down" && action != "up") return fmt::format("key: expected down or up, got {}", Quoted(action));
        // The kind may be set before the rest of the line proves readable, because
        // ParseInputScript drops the event when a reason comes back.
        e_.kind = action == "down" ? Kind::KeyDown : Kind::KeyUp;
        const std::string_view name = words_.Next();
        const auto key = KeyFromName(name);
        if (!key) return fmt::format("key: unknown key {}", Quoted(name));
        e_.key = *key;
        return {};
    }

    std::string ParseFocus() {
        const std::string_view action = words_.Next();
        if (action != "lost" && action != "gained") return fmt::format("focus: expected lost or gained, got {}", Quoted(action));
        e_.kind = action == "lost" ? Kind::FocusLost : Kind::FocusGained;
        return {};
    }

    // A move takes a point in pixels, while over takes the name of a UI object, read to the end of
    // the line.
    std::string ParseMouse() {
        const std::string_view action = words_.Next();
        if (action == "move") {
            e_.kind = Kind::MouseMove;
            return Point("mouse move");
        }
        if (action == "over") return Named(Kind::MouseOver, "mouse over: missing the UI object name");
        if (action != "down" && action != "up")
            return fmt::format("mouse: expected move, over, down or up, got {}", Quoted(action));
        e_.kind = action == "down" ? Kind::MouseDown : Kind::MouseUp;
        const std::string_view name = words_.Next();
        const auto button = Lookup(kMouseButtons, name);
        if (!button) return fmt::format("mouse: unknown button {} (left, right, middle)", Quoted(name));
        e_.mouseButton = *button;
        return {};
    }

    std::string ParseTouch() {
        const std::string_view action = words_.Next();
        if (action == "down") e_.kind = Kind::TouchDown;
        else if (action == "move") e_.kind = Kind::TouchMove;
        else if (action == "up") e_.kind = Kind::TouchUp;
        else return fmt::format("touch: expected down, move or up, got {}", Quoted(action));
        const std::string_view id = words_.Next();
        // Whole numbers only: "1.5" fails because the parse stops at the point, and "-1" parses
        // but fails the sign test below.
        const auto finger = Number<int>(id);
        if (!finger || *finger < 0)
            return fmt::format("touch: the finger id must be a whole number from 0, got {}", Quoted(id));
        e_.finger = *finger;
        // An up needs its x and y too, just like down and move.
        return Point("touch");
    }

    // No pad number is read, so pad lines all speak of one gamepad, which matches the single flag
    // in SequenceCheck.
    std::string ParsePad() {
        const std::string_view action = words_.Next();
        if (action == "connect") {
            e_.kind = Kind::PadConnect;
            return {};
        }
        if (action == "axis") return ParsePadAxis();
        if (action != "down" && action != "up")
            return fmt::format("pad: expected connect, down, up or axis, got {}", Quoted(action));
        e_.kind = action == "down" ? Kind::PadDown : Kind::PadUp;
        const std::string_view name = words_.Next();
        const auto button = Lookup(kPadButtons, name);
        if (!button)
            return fmt::format("pad: unknown button {} (south east west north dpup dpdown dpleft dpright "
                               "lshoulder rshoulder start back)", Quoted(name));
        e_.padButton = *button;
        return {};
    }

    std::string ParsePadAxis() {
        e_.kind = Kind::PadAxis;
        const std::string_view name = words_.Next();
        const auto axis = Lookup(kPadAxes, name);
        if (!axis)
            return fmt::format("pad axis: unknown axis {} (leftx lefty rightx righty lefttrigger righttrigger)",
                               Quoted(name));
        e_.axis = *axis;
        const std::string_view word = words_.Next();
        const auto value = Number<float>(word);
        if (!value) return fmt::format("pad axis: expected a value, got {}", Quoted(word));
        // The limits are those of Gamepad::SetAxis, but a value outside them is reported here
        // instead of clamped: -0.2 is fine for leftx and an error for lefttrigger.
        const bool trigger = *axis == GamepadAxis::LeftTrigger || *axis == GamepadAxis::RightTrigger;
        const float low = trigger ? 0.f : -1.f;
        if (*value < low || *value > 1.f)
            return fmt::format("pad axis: {} {} is outside {}..1", name, Excerpt(word), low);
        e_.value = *value;
        return {};
    }

    std::string ParseXr() {
        const std::string_view action = words_.Next();
        if (action == "connect" || action == "disconnect") {
            e_.kind = action == "connect" ? Kind::XrConnect : Kind::XrDisconnect;
            return Hand(action);
        }
        if (action == "button") return ParseXrButton();
        if (action == "axis") return ParseXrAxis();
        if (action == "rotate") return ParseXrRotate();
        return fmt::format("xr: expected connect, disconnect, button, axis or rotate, got {}", Quoted(action));
    }

    // Reads the hand into xrSide; `what` only names the action in the error text.
    std::string Hand(std::string_view what) {
        const std::string_view name = words_.Next();
        const auto side = Lookup(kXrHands, name);
        if (!side) return fmt::format("xr {}: expected left or right, got {}", what, Quoted(name));
        e_.xrSide = *side;
        return {};
    }

    std::string ParseXrButton() {
        // The hand comes before the control, as in "xr button left trigger down", and its reason
        // is passed on unchanged.
        if (std::string reason = Hand("button"); !reason.empty()) return reason;
        const std::string_view name = words_.Next();
        const auto control = Lookup(kXrButtons, name);
        if (!control)
            return fmt::format("xr button: unknown button {} (primary secondary menu trigger grip stick)", Quoted(name));
        e_.xrControl = *control;
        const std::string_view action = words_.Next();
        if (action != "down" && action != "up")
            return fmt::format("xr button: expected down or up, got {}", Quoted(action));
        e_.kind = action == "down" ? Kind::XrButtonDown : Kind::XrButtonUp;
        return {};
    }

    std::string ParseXrAxis() {
        e_.kind = Kind::XrAxis;
        if (std::string reason = Hand("axis"); !reason.empty()) return reason;
        const std::string_view name = words_.Next();
        if (name == "stick") {
            e_.xrControl = XrControl::Stick;
            const std::string_view xs = words_.Next();
            const std::string_view ys = words_.Next();
            const auto x = Number<float>(xs);
            const auto y = Number<float>(ys);
            if (!x || !y) return fmt::format("xr axis stick: expected x and y, got {} {}", Quoted(xs), Quoted(ys));
            // The two parts are limited separately, so a full diagonal of 1 and 1 is accepted
            // although it is longer than 1.
            if (std::fabs(*x) > 1.f || std::fabs(*y) > 1.f)
                return fmt::format("xr axis stick: {} {} is outside -1..1", Excerpt(xs), Excerpt(ys));
            // The stick fills point, while trigger and grip fill value, so code that reads an
            // XrAxis event has to look at xrControl first.
            e_.point = {*x, *y};
            return {};
        }
        if (name != "trigger" && name != "grip")
            return fmt::format("xr axis: unknown axis {} (stick trigger grip)", Quoted(name));
        e_.xrControl = name == "trigger" ? XrControl::Trigger : XrControl::Grip;
        const std::string_view word = words_.Next();
        const auto value = Number<float>(word);
        if (!value) return fmt::format("xr axis {}: expected a value, got {}", name, Quoted(word));
        if (*value < 0.f || *value > 1.f) return fmt::format("xr axis {}: {} is outside 0..1", name, Excerpt(word));
        e_.value = *value;
        return {};
    }

    std::string ParseXrRotate() {
        e_.kind = Kind::XrRotate;
        const std::string_view name = words_.Next();
        // Head is tested first because the hand table does not hold it.
        if (name == "head") e_.xrSide = XrSide::Head;
        else if (const auto side = Lookup(kXrHands, name)) e_.xrSide = *side;
        else return fmt::format("xr rotate: expected left, right or head, got {}", Quoted(name));
        float angles[3];
        for (float& a : angles) {
            const std::string_view word = words_.Next();
            const auto value = Number<float>(word);
            if (!value) return fmt::format("xr rotate: expected pitch, yaw and roll in degrees, got {}", Quoted(word));
            a = *value;
        }
        // Kept in the order pitch, yaw, roll and in degrees as written; 450 is stored as 450 and
        // not wrapped.
        e_.angles = {angles[0], angles[1], angles[2]};
        return {};
    }

    // Both words are taken before either is tested, so the message can show the pair. Any finite
    // value passes, negative ones included.
    std::string Point(std::string_view what) {
        const std::string_view xs = words_.Next();
        const std::string_view ys = words_.Next();
        const auto x = Number<float>(xs);
        const auto y = Number<float>(ys);
        if (!x || !y) return fmt::format("{}: expected x and y in pixels, got {} {}", what, Quoted(xs), Quoted(ys));
        e_.point = {*x, *y};
        return {};
    }

    // Takes the rest of the line as the text, which leaves nothing for the check of extra words in
    // Parse.
    std::string Named(Kind kind, std::string_view missing) {
        e_.kind = kind;
        e_.text = std::string(words_.Rest());
        return e_.text.empty() ? std::string(missing) : std::string();
    }

    Words& words_;
    ScriptEvent& e_;
};

// The reason a line cannot be read, or empty; `skip` for blank and comment lines.
std::string ParseLine(std::string_view line, ScriptEvent& e, bool& skip) {
    Words words(line);
    // Tells a line without content from a parsed event, since both return an empty reason.
    skip = words.empty();
    if (skip) return {};
    const std::string_view timeWord = words.Next();
    const auto time = Number<double>(timeWord);
    if (!time) return fmt::format("expected a time in seconds, got {}", Quoted(timeWord));
    if (*time < 0) return fmt::format("the time {} is before the start", Excerpt(timeWord));
    e.time = *time;
    return LineParser(words, e).Parse();
}

// What the events before `e` leave unusable: a pad not connected, a finger not down.
class SequenceCheck {
public:
    // Relies on being called once per event in time order on the same object, because each call
    // also records what the event changes.
    std::string Check(const ScriptEvent& e) {
        switch (e.kind) {
            case Kind::PadConnect:
                if (padConnected_) return "pad connect: the gamepad is already connected";
                padConnected_ = true;
                return {};
            case Kind::PadDown:
            case Kind::PadUp:
            case Kind::PadAxis: return padConnected_ ? std::string() : "pad: used before pad connect";
            case Kind::TouchDown:
                // insert reports false in `second` when the finger is already in the set, so test
                // and update are one step.
                if (!fingers_.insert(e.finger).second) return fmt::format("touch down: finger {} is already down", e.finger);
                return {};
            case Kind::XrConnect:
                if (!hands_.insert(int(e.xrSide)).second) return fmt::format("xr connect: {} is already connected", HandName(e));
                return {};
            case Kind::XrDisconnect: {
                std::string reason = Connected(e, "disconnect");
                // Must follow the test above, which would otherwise find the hand gone each time.
                // Erasing a hand that was not connected changes nothing.
                hands_.erase(int(e.xrSide));
                return reason;
            }
            case Kind::XrButtonDown:
            case Kind::XrButtonUp: return Connected(e, "button");
            case Kind::XrAxis: return Connected(e, "axis");
            // The head has no connect event, so it may rotate at any time; a hand has to be
            // connected first.
            case Kind::XrRotate: return e.xrSide == ScriptEvent::XrSide::Head ? std::string() : Connected(e, "rotate");
            case Kind::TouchMove: return Down(e.finger, "move");
            case Kind::TouchUp: {
                std::string reason = Down(e.finger, "up");
                fingers_.erase(e.finger);
                return reason;
            }
            // The remaining kinds need nothing before them: a key up without an earlier key down
            // passes.
            default: return {};
        }
    }

private:
    // Naming anything but Left "right" is enough, because Head comes only from rotate events and
    // those are answered before this is reached.
    static std::string_view HandName(const ScriptEvent& e) { return e.xrSide == ScriptEvent::XrSide::Left ? "left" : "right"; }
    std::string Connected(const ScriptEvent& e, std::string_view action) const {
        return hands_.count(int(e.xrSide)) ? std::string()
                                            : fmt::format("xr {}: {} is not connected", action, HandName(e));
    }
    std::string Down(int finger, std::string_view action) const {
        return fingers_.count(finger) ? std::string() : fmt::format("touch {}: finger {} is not down", action, finger);
    }
    bool padConnected_ = false;
    std::set<int> fingers_;
    std::set<int> hands_;
};

std::string LineError(int line, std::string_view reason) { return fmt::format("line {}: {}", line, reason); }

}  // namespace

// On false, `error` holds the reason and `events` may still hold what was read so far, so the
// return value decides whether the list can be used. On true, `error` is left untouched.
bool ParseInputScript(std::string_view script, std::vector<ScriptEvent>& events, std::string& error) {
    events.clear();
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (script.starts_with("\xEF\xBB\xBF")) script.remove_prefix(3);
    int number = 0;
    while (!script.empty()) {
        // A last line without '\n' makes find give npos, and min falls back to the remaining size.
        // For "ab\ncd" the first pass removes 3 characters; the second has end 2, and the min
        // below removes 2 instead of 3.
        const std::size_t end = std::min(script.size(), script.find('\n'));
        const std::string_view line = script.substr(0, end);
        script.remove_prefix(std::min(script.size(), end + 1));
        // Blank and comment lines count too, so the number matches what an editor shows, starting
        // at 1.
        ++number;
        ScriptEvent e;
        e.line = number;
        bool skip = false;
        if (std::string reason = ParseLine(line, e, skip); !reason.empty()) {
            error = LineError(number, reason);
            return false;
        }
        if (!skip) events.push_back(std::move(e));
    }
    // Lines may stand in any order of time. The sort has to be stable so that events with equal
    // times keep their order in the script, for instance a down and an up both at 1.0.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    SequenceCheck sequence;
    for (const ScriptEvent& e : events)
        if (std::string reason = sequence.Check(e); !reason.empty()) {
            // Uses the line stored in the event, because after the sort its place in the list no
            // longer tells where it was written.
            error = LineError(e.line, reason);
            return false;
        }
    return true;
}

}  // namespace eng
