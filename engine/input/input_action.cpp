/*
 * Ties actions to the input system between Enable and Disable, and turns their bindings into
 * values and events. The two-axis action reads the devices afresh in ReadValue, and its Evaluate
 * compares the result with last_ to pick an event. The button action works out its state in
 * Evaluate, and its queries read that stored state.
 */
#include "engine/input/input_action.h"

#include <algorithm>

#include "engine/input/input_system.h"

namespace eng {

// Nothing is taken over: the input system registers an action by its address, so the registration
// belongs to the source object alone.
InputAction::InputAction(const InputAction&) {}

InputAction& InputAction::operator=(const InputAction& other) {
    if (this != &other) Disable();
    return *this;
}

// The derived part is already destroyed here, so Disable itself must not call Evaluate or Reset.
InputAction::~InputAction() { Disable(); }

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    // Runs before Register, so the first Evaluate compares against fresh state.
    Reset();
    if (World::Exists()) {
        system_ = &World::Current().Get<InputSystem>();
        system_->Register(this);
    }
}

void InputAction::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

// ---- two-axis ----

InputAction2D& InputAction2D::AddKeys(KeyComposite keys) {
    bindings_.push_back({Binding::Kind::Keys, keys});
    return *this;
}

InputAction2D& InputAction2D::AddStick(Stick stick) {
    bindings_.push_back({stick == Stick::Left ? Binding::Kind::LeftStick : Binding::Kind::RightStick, {}});
    return *this;
}

InputAction2D& InputAction2D::AddDpad() {
    bindings_.push_back({Binding::Kind::Dpad, {}});
    return *this;
}

Vector2 InputAction2D::Read(const Binding& b) {
    if (b.kind == Binding::Kind::Keys) {
        const Keyboard* k = Keyboard::current();
        if (!k) return Vector2(0.f);
        return {float(k->held(b.keys.right)) - float(k->held(b.keys.left)),
                float(k->held(b.keys.up)) - float(k->held(b.keys.down))};
    }
    const Gamepad* pad = Gamepad::current();
    if (!pad) return Vector2(0.f);
    switch (b.kind) {
        case Binding::Kind::LeftStick: return pad->leftStick();
        case Binding::Kind::RightStick: return pad->rightStick();
        default: return pad->dpad();
    }
}

Vector2 InputAction2D::ReadValue() const {
    if (!enabled()) return Vector2(0.f);
    Vector2 sum(0.f);
    for (const Binding& b : bindings_) sum += Read(b);
    // Right and up keys together sum to (1, 1), about 1.41 long, which is brought back to length
    // 1.
    return detail::ClampLength(sum, 1.f);
}

void InputAction2D::Evaluate() {
    const Vector2 value = ReadValue();
    if (value == last_) return;
    // Stored before the events fire, so a listener that disables and enables the action again does
    // not have its reset overwritten.
    last_ = value;
    if (value != Vector2(0.f))
        performed.Invoke(value);
    else
        canceled.Invoke();
}

// ---- button ----

InputButtonAction& InputButtonAction::AddKey(Key key) {
    keys_.push_back(key);
    return *this;
}

InputButtonAction& InputButtonAction::AddGamepadButton(GamepadButton button) {
    buttons_.push_back(button);
    return *this;
}

bool InputButtonAction::AnyBindingPressed() const {
    // A press and release between two polls leaves only the down edge.
    auto pressed = [](const ButtonState& s) { return s.held() || s.down(); };
    if (const Keyboard* k = Keyboard::current())
        if (std::any_of(keys_.begin(), keys_.end(), [&](Key key) { return pressed(k->key(key)); })) return true;
    if (const Gamepad* pad = Gamepad::current())
        return std::any_of(buttons_.begin(), buttons_.end(), [&](GamepadButton b) { return pressed(pad->button(b)); });
    return false;
}

void InputButtonAction::Evaluate() {
    // The old state moves over first: a press gives true and false and performs, and the next poll
    // with the button still held gives true and true and stays silent.
    wasPressed_ = pressed_;
    pressed_ = AnyBindingPressed();
    if (pressed_ && !wasPressed_) performed.Invoke();
}

}  // namespace eng
