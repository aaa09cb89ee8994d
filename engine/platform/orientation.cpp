#include "engine/platform/orientation.h"

namespace eng {
namespace {
ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
AutoRotation rotation;
}  // namespace

ScreenOrientation Orientation::current() { return orientation; }
void Orientation::Set(ScreenOrientation o) { orientation = o; }
AutoRotation& Orientation::autoRotation() { return rotation; }

}  // namespace eng
