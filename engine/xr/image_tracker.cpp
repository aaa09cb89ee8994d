/*
 * Keeps the simulated target's tracking flag and pose in a service of the current world, from
 * which each ImageTarget reads on update. The pose is applied before a change is reported, so a
 * handler told of a found target sees it in place.
 */
#include "engine/xr/image_tracker.h"

namespace eng::xr {
namespace {

struct Tracker : Service {
    bool tracking = false;
    Vector3 position{0.f};
    Quaternion rotation{1, 0, 0, 0};
};

Tracker& T() { return World::Current().Get<Tracker>(); }

}  // namespace

bool ImageTracker::tracking() { return T().tracking; }
Vector3 ImageTracker::position() { return T().position; }
Quaternion ImageTracker::rotation() { return T().rotation; }
void ImageTracker::SetTracking(bool tracking) { T().tracking = tracking; }

void ImageTracker::SetPose(Vector3 position, Quaternion rotation) {
    T().position = position;
    T().rotation = rotation;
}

void ImageTarget::Update() {
    const bool now = ImageTracker::tracking();
    // While the target is lost, the transform keeps the last pose.
    if (now) {
        transform().SetLocalPosition(ImageTracker::position());
        transform().SetLocalRotation(ImageTracker::rotation());
    }
    if (now == tracked_) return;
    // Stored before the event, so a handler that leads back into Update does not report the same
    // change twice.
    tracked_ = now;
    trackingChanged.Invoke(now);
}

}  // namespace eng::xr
