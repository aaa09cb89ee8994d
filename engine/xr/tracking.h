#pragma once
// Components of a headset rig that the XR layer drives: a hand anchor follows its hand
// controller's rotation and takes haptic impulses; the head follows the headset.
#include "engine/core/world.h"
#include "engine/xr/xr.h"

namespace eng::xr {

enum class Hand { Left, Right };

// What a hand anchor was asked to play, kept so a run can be checked.
struct HapticRecord {
    int count = 0;
    float amplitude = 0;
    float duration = 0;
};

class HandController : public Component {
public:
    Hand hand = Hand::Right;
    HapticRecord haptics;

    // The first connected controller of this hand; null when none.
    const InputDevice* device() const;
    // Amplitude 0..1 (clamped), duration in seconds; false without a controller.
    bool SendHapticImpulse(float amplitude, float duration);
    void Update() override;
};

class HeadPose : public Component {
public:
    void Update() override;
};

}  // namespace eng::xr
