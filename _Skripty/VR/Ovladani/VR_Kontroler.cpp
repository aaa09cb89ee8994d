#include "_Skripty/VR/Ovladani/VR_Kontroler.h"

#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"

namespace hra {

bool VR_Kontroler::StisknutiVRTlacitkaZpet() {
    eng::Keyboard* k = eng::Keyboard::current();
    eng::Gamepad* pad = eng::Gamepad::current();
    return (k && k->down(eng::Key::Escape)) || (pad && pad->down(eng::GamepadButton::East));
}

}  // namespace hra
