/*
 * Answers two yes-or-no questions from the environment and the current input devices, read afresh
 * on each call with no state kept.
 */
#include "_Skripty/GUI/Zobrazeni/ZobrazenoJednou.h"

#include <cstdlib>
#include <string_view>

#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"

namespace hra {

bool VseUzZobrazeno() {
    const char* v = std::getenv("LITATKO_SEEN_ONCE");
    // An unset variable gives null and so false; "true" or "01" do not count either.
    return v && std::string_view(v) == "1";
}

bool StiskMistoVR() {
    const eng::Mouse* mys = eng::Mouse::current();
    const eng::Keyboard* klavesnice = eng::Keyboard::current();
    const eng::Gamepad* pad = eng::Gamepad::current();
    return (mys && mys->down(eng::MouseButton::Left)) || (klavesnice && klavesnice->down(eng::Key::Return)) ||
           (pad && pad->down(eng::GamepadButton::South));
}

}  // namespace hra
