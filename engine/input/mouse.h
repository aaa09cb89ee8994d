#pragma once
// The mouse. Positions are screen pixels with the origin at the bottom left, y up, like every
// screen position in the engine; backends convert from their window's top-left pixels.
#include <array>

#include "engine/input/button_state.h"
#include "engine/math/math.h"

namespace eng {

enum class MouseButton { Left, Right, Middle, Count };

class Mouse {
public:
    // Null when the current world has no mouse.
    static Mouse* current();

    Vector2 position() const { return position_; }
    // Movement since the previous frame, in pixels.
    Vector2 delta() const { return delta_; }
    // Wheel movement since the previous frame; y > 0 is away from the player.
    Vector2 scroll() const { return scroll_; }
    // A value outside the enumeration reads as a released button.
    const ButtonState& button(MouseButton b) const;
    bool held(MouseButton b) const { return button(b).held(); }
    bool down(MouseButton b) const { return button(b).down(); }
    bool up(MouseButton b) const { return button(b).up(); }

    // Backend side.
    bool present() const { return present_; }
    void SetPresent(bool present) { present_ = present; }
    void MoveTo(Vector2 screenPosition);
    void Scroll(Vector2 amount) { pendingScroll_ += amount; }
    void Set(MouseButton b, bool pressed);
    void ReleaseAll();
    void Latch();

private:
    std::array<ButtonState, std::size_t(MouseButton::Count)> buttons_{};
    Vector2 position_{0.f};
    Vector2 delta_{0.f};
    Vector2 scroll_{0.f};
    Vector2 rawPosition_{0.f};
    Vector2 pendingDelta_{0.f};
    Vector2 pendingScroll_{0.f};
    bool positionKnown_ = false;
    bool present_ = false;
};

}  // namespace eng
