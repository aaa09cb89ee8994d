/*
 * Keeps the screen orientation and the rotation permissions for the whole process, but the
 * reported device orientation in the current world. Without a report or a world, the device's
 * orientation is derived from the screen's.
 */
#include "engine/platform/orientation.h"

#include <optional>

#include "engine/core/world.h"

namespace eng {
namespace {
ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
AutoRotation rotation;

struct Held : Service {
    // Empty means no report yet; a reported Unknown is a value and is returned as such.
    std::optional<DeviceOrientation> reported;
};

DeviceOrientation FromScreen(ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait: return DeviceOrientation::Portrait;
        case ScreenOrientation::PortraitUpsideDown: return DeviceOrientation::PortraitUpsideDown;
        case ScreenOrientation::LandscapeRight: return DeviceOrientation::LandscapeRight;
        case ScreenOrientation::LandscapeLeft:
        // AutoRotation names no direction of its own, so it counts as LandscapeLeft.
        case ScreenOrientation::AutoRotation: break;
    }
    return DeviceOrientation::LandscapeLeft;
}
}  // namespace

DeviceOrientation Orientation::device() {
    if (!World::Exists()) return FromScreen(orientation);
    const std::optional<DeviceOrientation>& r = World::Current().Get<Held>().reported;
    return r ? *r : FromScreen(orientation);
}
void Orientation::SetDevice(DeviceOrientation o) {
    // Without a world there is nowhere to keep a report, and it is dropped.
    if (World::Exists()) World::Current().Get<Held>().reported = o;
}

ScreenOrientation Orientation::current() { return orientation; }
void Orientation::Set(ScreenOrientation o) { orientation = o; }
AutoRotation& Orientation::autoRotation() { return rotation; }

}  // namespace eng
