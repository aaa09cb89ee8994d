/*
 * Backend calls edit raw finger records, and Latch turns those records into the touch list that
 * the game reads. NextPhase picks one phase per finger and latch, and marks a finger gone once its
 * end is reported. The following Latch then drops the record.
 */
#include "engine/input/touch.h"

#include <algorithm>

#include "engine/input/input_system.h"

namespace eng {
namespace {
constexpr std::size_t kTypicalFingers = 16;
}  // namespace

Touchscreen::Touchscreen() {
    fingers_.reserve(kTypicalFingers);
    touches_.reserve(kTypicalFingers);
}

Touchscreen* Touchscreen::current() {
    InputSystem* input = InputSystem::Find();
    return input && input->touchscreen().present() ? &input->touchscreen() : nullptr;
}

void Touchscreen::EnableExtendedSupport() {
    // Installs the input if needed, so a request made early is still counted.
    if (World::Exists()) ++InputSystem::Install().touchscreen().extendedRequests_;
}

// A world being taken down may have lost its input already: nothing is left to switch off.
void Touchscreen::DisableExtendedSupport() {
    // Stopping at 0 keeps a surplus call from cancelling a later request.
    if (InputSystem* input = InputSystem::Find())
        input->touchscreen().extendedRequests_ = std::max(0, input->touchscreen().extendedRequests_ - 1);
}

bool Touchscreen::extendedSupportEnabled() {
    InputSystem* input = InputSystem::Find();
    return input && input->touchscreen().extendedRequests_ > 0;
}

// Skips ended fingers, so late moves cannot alter a finished touch.
Touchscreen::Finger* Touchscreen::Down(int fingerId) {
    for (Finger& f : fingers_)
        if (f.id == fingerId && !f.ended) return &f;
    return nullptr;
}

bool Touchscreen::InUse(int fingerId) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == fingerId && !f.gone; });
}

void Touchscreen::Begin(int fingerId, Vector2 screenPosition) {
    // A repeated start only moves the finger.
    if (Finger* f = Down(fingerId)) {
        f->raw = screenPosition;
        return;
    }
    fingers_.push_back({fingerId, screenPosition, screenPosition});
}

void Touchscreen::Move(int fingerId, Vector2 screenPosition) {
    if (Finger* f = Down(fingerId)) f->raw = screenPosition;
}

void Touchscreen::End(int fingerId, Vector2 screenPosition) {
    if (Finger* f = Down(fingerId)) {
        f->raw = screenPosition;
        f->ended = true;
    }
}

void Touchscreen::Cancel(int fingerId) {
    if (Finger* f = Down(fingerId)) f->ended = f->canceled = true;
}

void Touchscreen::CancelAll() {
    for (Finger& f : fingers_)
        if (!f.ended) f.ended = f.canceled = true;
}

// Began is tested before ended, so a quick tap spends one latch on each.
TouchPhase Touchscreen::NextPhase(Finger& f) {
    if (f.beganPending) {
        f.beganPending = false;
        return TouchPhase::Began;
    }
    if (f.ended) {
        f.gone = true;
        return f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
    return f.raw != f.reported ? TouchPhase::Moved : TouchPhase::Stationary;
}

void Touchscreen::Latch() {
    std::erase_if(fingers_, [](const Finger& f) { return f.gone; });
    touches_.clear();
    for (Finger& f : fingers_) {
        const TouchPhase phase = NextPhase(f);
        // Begin at x 10 and Move to 14 before the latch gives Began at 14 with delta 0; 20 at the
        // next gives 6.
        const Vector2 delta = phase == TouchPhase::Began ? Vector2(0.f) : f.raw - f.reported;
        f.reported = f.raw;
        touches_.push_back({f.id, f.raw, delta, phase});
    }
}

}  // namespace eng
