#pragma once
// Input modules turn device input into event-system calls. The current event system runs the
// first enabled module on its own object once a frame.
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/ui/pointer_event.h"

namespace eng {

class EventSystem;

class BaseInputModule : public Component {
public:
    virtual void Process(EventSystem& system) = 0;
};

// Mouse (left button), touches, arrow keys / d-pad / left stick navigation with key repeat,
// and submit on Return, Space, keypad Enter or the pad's south button. While touches are
// active the mouse is not read, so a touch screen that also moves the mouse counts once.
class StandaloneInputModule : public BaseInputModule {
public:
    float repeatDelay = 0.5f;      // seconds a direction is held before it repeats
    float repeatInterval = 0.1f;   // seconds between repeats
    float stickDeadZone = 0.5f;

    void Process(EventSystem& system) override;

private:
    bool ProcessTouches(EventSystem& system);
    void ProcessMouse(EventSystem& system);
    void ProcessNavigation(EventSystem& system);
    MoveDirection HeldDirection() const;

    MoveDirection heldDirection_ = MoveDirection::None;
    double nextRepeat_ = 0;
    bool mouseWasPresent_ = false;
};

}  // namespace eng
