/*
 * Gathers pointer movement, wheel and button changes between polls and publishes them together in
 * Latch.
 */
#include "engine/input/mouse.h"

#include "engine/input/input_system.h"

namespace eng {
namespace {
bool Valid(MouseButton b) { return int(b) >= 0 && b < MouseButton::Count; }
const ButtonState kReleased{};
}  // namespace

Mouse* Mouse::current() {
    InputSystem* input = InputSystem::Find();
    return input && input->mouse().present() ? &input->mouse() : nullptr;
}

const ButtonState& Mouse::button(MouseButton b) const { return Valid(b) ? buttons_[std::size_t(b)] : kReleased; }

// Steps add up until the next latch: after a known x of 10, moves to 15 and then 12 give a delta
// of 2.
void Mouse::MoveTo(Vector2 screenPosition) {
    // The first position ever seen is where the pointer is, not a jump from the corner.
    if (positionKnown_) pendingDelta_ += screenPosition - rawPosition_;
    rawPosition_ = screenPosition;
    positionKnown_ = true;
}

void Mouse::Set(MouseButton b, bool pressed) {
    if (Valid(b)) buttons_[std::size_t(b)].Set(pressed);
}

void Mouse::ReleaseAll() {
    for (ButtonState& b : buttons_) b.Set(false);
}

void Mouse::Latch() {
    position_ = rawPosition_;
    delta_ = pendingDelta_;
    scroll_ = pendingScroll_;
    // Clearing the sums here makes a frame without movement report zero, while the raw position
    // carries over.
    pendingDelta_ = pendingScroll_ = Vector2(0.f);
    for (ButtonState& b : buttons_) b.Latch();
}

}  // namespace eng
