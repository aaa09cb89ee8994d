#include "engine/xr/tracking.h"

namespace eng::xr {

const InputDevice* HandController::device() const {
    return XR::FirstWith(kHandController | (hand == Hand::Left ? Left : Right));
}

bool HandController::SendHapticImpulse(float amplitude, float duration) {
    if (!device()) return false;
    haptics.count++;
    haptics.amplitude = Clamp01(amplitude);
    haptics.duration = duration;
    return true;
}

void HandController::Update() {
    Quaternion rotation;
    const InputDevice* d = device();
    if (d && XR::TryGetFeatureValue(*d, QuaternionFeature::DeviceRotation, rotation))
        transform().SetLocalRotation(rotation);
}

void HeadPose::Update() { transform().SetLocalRotation(XR::headRotation()); }

}  // namespace eng::xr
