#pragma once
// The keyboard: every key held, down this frame or up this frame (see button_state.h).
#include <array>

#include "engine/input/button_state.h"
#include "engine/input/key.h"

namespace eng {

class Keyboard {
public:
    // Null when the current world has no keyboard (no input backend, or none that gives keys).
    static Keyboard* current();

    // A value outside the enumeration reads as a released key.
    const ButtonState& key(Key k) const;
    bool held(Key k) const { return key(k).held(); }
    bool down(Key k) const { return key(k).down(); }
    bool up(Key k) const { return key(k).up(); }
    bool anyHeld() const { return anyHeld_; }
    bool anyDown() const { return anyDown_; }

    // Backend side.
    bool present() const { return present_; }
    void SetPresent(bool present) { present_ = present; }
    void Set(Key k, bool pressed);
    void ReleaseAll();
    void Latch();

private:
    std::array<ButtonState, kKeyCount> keys_{};
    bool anyHeld_ = false;
    bool anyDown_ = false;
    bool anyUp_ = false;
    // A latch with no key set since the last one and no key down or up changes nothing.
    bool setSinceLatch_ = false;
    bool present_ = false;
};

}  // namespace eng
