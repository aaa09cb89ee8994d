/*
 * Keeps a pad's state in two stages: Set and SetAxis store raw values as they arrive, and Latch
 * copies them into the state that button, axis and dpad read, so readers see one steady picture
 * between latches. The static lookups go through the input system and give null or an empty span
 * without one.
 */
#include "engine/input/gamepad.h"

#include <cmath>

#include "engine/input/input_system.h"

namespace eng {
namespace {
constexpr float kUsedDeflection = 0.5f;
const ButtonState kReleased{};

bool Valid(GamepadButton b) { return int(b) >= 0 && b < GamepadButton::Count; }
bool Valid(GamepadAxis a) { return int(a) >= 0 && a < GamepadAxis::Count; }
bool IsTrigger(std::size_t axis) {
    return axis == std::size_t(GamepadAxis::LeftTrigger) || axis == std::size_t(GamepadAxis::RightTrigger);
}
}  // namespace

Gamepad* Gamepad::current() {
    InputSystem* input = InputSystem::Find();
    return input ? input->currentGamepad() : nullptr;
}

std::span<const std::unique_ptr<Gamepad>> Gamepad::all() {
    InputSystem* input = InputSystem::Find();
    if (!input) return {};
    return input->gamepads();
}

const ButtonState& Gamepad::button(GamepadButton b) const {
    return Valid(b) ? buttons_[std::size_t(b)] : kReleased;
}

float Gamepad::axis(GamepadAxis a) const { return Valid(a) ? axes_[std::size_t(a)] : 0.f; }

Vector2 Gamepad::dpad() const {
    // Opposite directions held together cancel out: left and right both give 1 - 1 = 0.
    auto pair = [this](GamepadButton negative, GamepadButton positive) {
        return float(held(positive)) - float(held(negative));
    };
    return {pair(GamepadButton::DpadLeft, GamepadButton::DpadRight), pair(GamepadButton::DpadDown, GamepadButton::DpadUp)};
}

void Gamepad::Set(GamepadButton b, bool pressed) {
    if (Valid(b)) buttons_[std::size_t(b)].Set(pressed);
}

void Gamepad::SetAxis(GamepadAxis a, float value) {
    // A NaN is dropped, so the axis keeps its previous raw value.
    if (!Valid(a) || std::isnan(value)) return;
    const std::size_t i = std::size_t(a);
    rawAxes_[i] = Clamp(value, IsTrigger(i) ? 0.f : -1.f, 1.f);
}

bool Gamepad::Latch() {
    bool used = false;
    for (ButtonState& b : buttons_) {
        b.Latch();
        used |= b.down();
    }
    for (std::size_t i = 0; i < kAxes; ++i) {
        // Taken before axes_ is overwritten, so a crossing counts and a held stick does not: 0.4
        // to 0.6 is use, 0.6 to 0.9 is not.
        const bool wasPast = std::fabs(axes_[i]) > kUsedDeflection;
        axes_[i] = rawAxes_[i];
        used |= !wasPast && std::fabs(axes_[i]) > kUsedDeflection;
    }
    return used;
}

}  // namespace eng
