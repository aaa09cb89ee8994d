#pragma once
// Keyboard keys by their physical place on a US layout, so WASD stays WASD on any layout.
#include <optional>
#include <string_view>

namespace eng {

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down,
    Space, Return, Escape, Backspace, Tab,
    LShift, RShift, LCtrl, RCtrl, LAlt, RAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Plus,  // the "= +" key beside Backspace
    Minus,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPlus, KeypadMinus, KeypadEnter,
    Count
};

inline constexpr int kKeyCount = int(Key::Count);

// The name used in input scripts: "A", "0", "Left", "Return", "LCtrl", "F1", "KeypadPlus" ...
std::string_view KeyName(Key key);
// Case-insensitive; nullopt for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace eng
