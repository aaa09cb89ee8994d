/*
 * Collects key changes from backends and turns them into per-frame state when latched. Set and
 * ReleaseAll only mark raw state; the any-key flags are rebuilt in Latch.
 */
#include "engine/input/keyboard.h"

#include "engine/input/input_system.h"

namespace eng {
namespace {
bool Valid(Key k) { return int(k) >= 0 && int(k) < kKeyCount; }
const ButtonState kReleased{};
}  // namespace

Keyboard* Keyboard::current() {
    InputSystem* input = InputSystem::Find();
    return input && input->keyboard().present() ? &input->keyboard() : nullptr;
}

const ButtonState& Keyboard::key(Key k) const { return Valid(k) ? keys_[std::size_t(k)] : kReleased; }

void Keyboard::Set(Key k, bool pressed) {
    if (!Valid(k)) return;
    keys_[std::size_t(k)].Set(pressed);
    setSinceLatch_ = true;
}

void Keyboard::ReleaseAll() {
    for (ButtonState& k : keys_) k.Set(false);
    setSinceLatch_ = true;
}

void Keyboard::Latch() {
    // A press latched in frame 1 sets anyDown_, so frame 2 still latches to end the edge; frame 3
    // can skip.
    if (!setSinceLatch_ && !anyDown_ && !anyUp_) return;
    setSinceLatch_ = false;
    anyHeld_ = anyDown_ = anyUp_ = false;
    for (ButtonState& k : keys_) {
        k.Latch();
        anyHeld_ |= k.held();
        anyDown_ |= k.down();
        anyUp_ |= k.up();
    }
}

}  // namespace eng
