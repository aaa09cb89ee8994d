#pragma once
// Components of a headset rig that the XR layer drives: a hand anchor follows its hand
// controller's rotation and takes haptic impulses; the head follows the headset, and its camera
// draws at the eye images' scale.
//
// A desktop has no tracked hands: while no right controller is connected the right hand stays
// where the rig put it and points where the mouse does (at the interface under the mouse, else
// along the mouse's ray), so a pointer on it follows the mouse.
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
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

private:
    void AimAtMouse();
    // Reused every frame.
    std::vector<RaycastResult> hits_;
};

class HeadPose : public Component {
public:
    void Update() override;
};

}  // namespace eng::xr
