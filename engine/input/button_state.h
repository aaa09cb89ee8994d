#pragma once
// One on/off control (a key, a mouse or gamepad button). Backends set the raw state as events
// arrive; the input poll latches it once per frame, so `down` and `up` last exactly one frame
// and a press released before the next poll still shows as down (and up) for that frame.
namespace eng {

class ButtonState {
public:
    bool held() const { return held_; }
    bool down() const { return down_; }
    bool up() const { return up_; }

    void Set(bool pressed) {
        if (pressed == raw_) return;
        raw_ = pressed;
        (pressed ? pressedSinceLatch_ : releasedSinceLatch_) = true;
    }
    void Latch() {
        down_ = pressedSinceLatch_;
        up_ = releasedSinceLatch_;
        held_ = raw_;
        pressedSinceLatch_ = releasedSinceLatch_ = false;
    }

private:
    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
    bool raw_ = false;
    bool pressedSinceLatch_ = false;
    bool releasedSinceLatch_ = false;
};

}  // namespace eng
