/*
 * Polls the current devices and turns what they report into pointer, move and submit calls on the
 * event system. Each pass tries touches first and falls back to the mouse only when there are
 * none, while navigation runs either way. Between passes it remembers the last held direction,
 * when that direction may repeat, and whether a mouse was there.
 */
#include "engine/ui/input_module.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/touch.h"
#include "engine/ui/event_system.h"

namespace eng {

void StandaloneInputModule::Process(EventSystem& system) {
    if (!ProcessTouches(system)) ProcessMouse(system);
    ProcessNavigation(system);
}

bool StandaloneInputModule::ProcessTouches(EventSystem& system) {
    Touchscreen* screen = Touchscreen::current();
    if (!screen || screen->activeTouches().empty()) return false;
    for (const Touch& t : screen->activeTouches()) {
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        system.ProcessScreenPointer(t.fingerId, t.position, t.phase == TouchPhase::Began, released);
        // The release has to be processed first, while the finger's pointer still exists; only
        // then is it dropped.
        if (released) system.RemovePointer(t.fingerId);
    }
    return true;
}

void StandaloneInputModule::ProcessMouse(EventSystem& system) {
    Mouse* mouse = Mouse::current();
    bool present = mouse && mouse->present();
    if (!present) {
        // An unplugged mouse leaves what it was over.
        if (mouseWasPresent_) system.RemovePointer(EventSystem::kMousePointer);
        mouseWasPresent_ = false;
        return;
    }
    mouseWasPresent_ = true;
    system.ProcessScreenPointer(EventSystem::kMousePointer, mouse->position(), mouse->down(MouseButton::Left),
                                mouse->up(MouseButton::Left));
}

// Keys, d-pad and stick are summed, so opposite inputs cancel to None. The larger axis wins and a
// tie goes to the vertical one: Right and Up held together give (1, 1), hence Up.
MoveDirection StandaloneInputModule::HeldDirection() const {
    Vector2 v(0);
    if (Keyboard* k = Keyboard::current()) {
        v.x += float(k->held(Key::Right)) - float(k->held(Key::Left));
        v.y += float(k->held(Key::Up)) - float(k->held(Key::Down));
    }
    if (Gamepad* pad = Gamepad::current()) {
        v += pad->dpad();
        Vector2 stick = pad->leftStick();
        if (glm::length(stick) >= stickDeadZone) v += stick;
    }
    if (v.x == 0 && v.y == 0) return MoveDirection::None;
    if (std::abs(v.x) > std::abs(v.y)) return v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

void StandaloneInputModule::ProcessNavigation(EventSystem& system) {
    MoveDirection held = HeldDirection();
    double now = Time::unscaledTime();
    bool fresh = held != heldDirection_;
    heldDirection_ = held;
    // A new direction is sent at once, then waits the longer delay. With the defaults, Right held
    // from 10.0 s moves at 10.0, about 10.5, then about 10.6. Letting go stores None, so the next
    // press counts as fresh.
    if (held != MoveDirection::None && (fresh || now >= nextRepeat_)) {
        system.SendMove(held);
        nextRepeat_ = now + (fresh ? repeatDelay : repeatInterval);
    }
    Keyboard* k = Keyboard::current();
    Gamepad* pad = Gamepad::current();
    bool submit = (k && (k->down(Key::Return) || k->down(Key::Space) || k->down(Key::KeypadEnter))) ||
                  (pad && pad->down(GamepadButton::South));
    if (submit) system.SendSubmit();
}

}  // namespace eng
