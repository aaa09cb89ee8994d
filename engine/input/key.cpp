/*
 * Translates between key values and the names used in scripts through one table indexed by the
 * enum value. Both directions read that table, so a name returned for a valid key also parses back
 * to it.
 */
#include "engine/input/key.h"

#include <array>
#include <cctype>

namespace eng {
namespace {

// The order must match Key exactly: Digit0 has value 26 and so reads the 27th entry, "0". A
// forgotten entry still compiles, leaving an empty name at the end.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Left", "Right", "Up", "Down",
    "Space", "Return", "Escape", "Backspace", "Tab",
    "LShift", "RShift", "LCtrl", "RCtrl", "LAlt", "RAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Plus", "Minus",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8",
    "Keypad9", "KeypadPlus", "KeypadMinus", "KeypadEnter",
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because std::tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    const int i = int(key);
    return i >= 0 && i < kKeyCount ? kNames[std::size_t(i)] : std::string_view("?");
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (EqualsIgnoringCase(kNames[std::size_t(i)], name)) return Key(i);
    return std::nullopt;
}

}  // namespace eng
