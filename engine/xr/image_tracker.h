#pragma once
// A camera-based image tracker, simulated: nothing looks through a camera here, so tests and
// scenes say when the printed target is seen and where it is relative to the camera. An
// `ImageTarget` reports each change of the tracking state and, while tracked, takes the
// target's pose as its local pose.
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace eng::xr {

class ImageTracker {
public:
    static bool tracking();
    static Vector3 position();
    static Quaternion rotation();

    // Simulation side.
    static void SetTracking(bool tracking);
    static void SetPose(Vector3 position, Quaternion rotation);
};

class ImageTarget : public Component {
public:
    // True when the target becomes visible, false when it is lost.
    Event<bool> trackingChanged;

    void Update() override;

private:
    bool tracked_ = false;
};

}  // namespace eng::xr
