/*
 * Turns the rig's hands and head on each update. A hand takes its controller's rotation, and a
 * right hand without a controller is aimed by the mouse; the head takes the headset's rotation and
 * hands the eye scale to its camera. The controller is looked up anew each time, so connecting or
 * disconnecting one takes effect at the next update.
 */
#include "engine/xr/tracking.h"

#include "engine/input/mouse.h"
#include "engine/render/camera.h"
#include "engine/ui/raycaster.h"
#include "engine/util/type_memo.h"

namespace eng::xr {
namespace {

constexpr float kMouseReach = 10;  // where the hand aims when the mouse is over no interface

}  // namespace

const InputDevice* HandController::device() const {
    return XR::FirstWith(kHandController | (hand == Hand::Left ? Left : Right));
}

bool HandController::SendHapticImpulse(float amplitude, float duration) {
    if (!device()) return false;
    // The record changes only when a controller is there to take the impulse.
    haptics.count++;
    haptics.amplitude = Clamp01(amplitude);
    haptics.duration = duration;
    return true;
}

void HandController::Update() {
    const InputDevice* controller = device();
    Quaternion rotation;
    if (controller && XR::TryGetFeatureValue(*controller, QuaternionFeature::DeviceRotation, rotation))
        transform().SetLocalRotation(rotation);
    else if (hand == Hand::Right && !controller)
        AimAtMouse();
}

void HandController::AimAtMouse() {
    const Mouse* mouse = Mouse::current();
    const eng::Camera* camera = eng::Camera::main();
    if (!mouse || !mouse->present() || !camera) return;
    Vector3 target = camera->ScreenPointToRay(mouse->position()).GetPoint(kMouseReach);
    ui::RaycastScreen(mouse->position(), hits_);
    // Overlay hits are passed over; the first other hit in the list replaces the point on the
    // mouse's ray.
    for (const RaycastResult& hit : hits_)
        if (!hit.overlay) {
            target = hit.worldPosition;
            break;
        }
    const Vector3 direction = target - transform().position();
    // A target exactly at the hand gives no direction to normalise, so the hand keeps its
    // rotation.
    if (SqrMagnitude(direction) > 0) transform().SetRotation(LookRotation(Normalized(direction)));
}

void HeadPose::Update() {
    transform().SetLocalRotation(XR::headRotation());
    if (eng::Camera* c = MemoFirst<eng::Camera>(gameObject().components())) c->SetRenderScale(XR::eyeTextureResolutionScale());
}

}  // namespace eng::xr
