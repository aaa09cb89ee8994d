#pragma once
// Fingers on a touch screen. Each frame lists the active touches in the order they began;
// a touch that began and ended between two frames still shows as Began, then Ended, and an
// Ended or Canceled touch is listed for exactly one frame.
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    Vector2 position{0.f};       // screen pixels, origin bottom left
    Vector2 deltaPosition{0.f};  // since the previous frame; zero when it began
    TouchPhase phase = TouchPhase::Canceled;
};

class Touchscreen {
public:
    Touchscreen();

    // Null when the current world has no touch screen.
    static Touchscreen* current();

    std::span<const Touch> activeTouches() const { return touches_; }

    // The extended touch support of the current world (its active touches with phases, as the
    // game's touch tests read them). Every touch control switches it on while it is enabled;
    // the requests are counted, so switching one user off leaves it on for the others.
    static void EnableExtendedSupport();
    static void DisableExtendedSupport();
    static bool extendedSupportEnabled();

    // Backend side. Finger ids are the backend's small integers, unique among active fingers.
    bool present() const { return present_; }
    void SetPresent(bool present) { present_ = present; }
    void Begin(int fingerId, Vector2 screenPosition);
    void Move(int fingerId, Vector2 screenPosition);
    void End(int fingerId, Vector2 screenPosition);
    void Cancel(int fingerId);
    void CancelAll();
    // A finger that is down or not yet reported as ended.
    bool InUse(int fingerId) const;
    void Latch();

private:
    struct Finger {
        int id;
        Vector2 raw;
        Vector2 reported;
        bool beganPending = true;
        bool ended = false;
        bool canceled = false;
        bool gone = false;  // its Ended or Canceled frame has been reported
    };
    Finger* Down(int fingerId);
    static TouchPhase NextPhase(Finger& f);

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    bool present_ = false;
    int extendedRequests_ = 0;
};

}  // namespace eng
