#pragma once
// Gamepads. Buttons are named by their place (south is the bottom face button whatever its
// label); sticks read -1..1 with y up, triggers 0..1. Several pads may be connected; the
// current one is the one used last (a button went down or a stick or trigger went past half way),
// or the one connected last before any was used.
#include <array>
#include <memory>
#include <span>
#include <string>

#include "engine/input/button_state.h"
#include "engine/math/math.h"

namespace eng {

enum class GamepadButton {
    South, East, West, North,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftShoulder, RightShoulder,
    Start, Select,
    LeftStickPress, RightStickPress,
    Count
};

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

class Gamepad {
public:
    explicit Gamepad(std::string name) : name_(std::move(name)) {}

    // Null when no gamepad is connected.
    static Gamepad* current();
    static std::span<const std::unique_ptr<Gamepad>> all();

    const std::string& name() const { return name_; }
    // A value outside the enumeration reads as a released button.
    const ButtonState& button(GamepadButton b) const;
    bool held(GamepadButton b) const { return button(b).held(); }
    bool down(GamepadButton b) const { return button(b).down(); }
    bool up(GamepadButton b) const { return button(b).up(); }
    float axis(GamepadAxis a) const;
    Vector2 leftStick() const { return {axis(GamepadAxis::LeftX), axis(GamepadAxis::LeftY)}; }
    Vector2 rightStick() const { return {axis(GamepadAxis::RightX), axis(GamepadAxis::RightY)}; }
    float leftTrigger() const { return axis(GamepadAxis::LeftTrigger); }
    float rightTrigger() const { return axis(GamepadAxis::RightTrigger); }
    // The d-pad as a two-axis value, each axis -1, 0 or 1.
    Vector2 dpad() const;

    // Backend side. Values are clamped to the axis's range.
    void Set(GamepadButton b, bool pressed);
    void SetAxis(GamepadAxis a, float value);
    // Publishes the frame's state; true when the pad was used since the previous latch.
    bool Latch();

private:
    friend class InputSystem;
    static constexpr std::size_t kAxes = std::size_t(GamepadAxis::Count);

    std::string name_;
    std::array<ButtonState, std::size_t(GamepadButton::Count)> buttons_{};
    std::array<float, kAxes> axes_{};
    std::array<float, kAxes> rawAxes_{};
    unsigned long long lastUse_ = 0;  // the input system's use counter when it was last used
};

}  // namespace eng
