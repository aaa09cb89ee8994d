#pragma once
// Hit tests of interface graphics. A screen point becomes a ray per canvas: along +z through
// the pixel for an overlay canvas (whose world units are pixels), from the event camera for a
// world-space canvas. A ray meets each raycast target in the target's own plane and hits it
// when the point is inside its rectangle and inside the scroll views around it.
#include <vector>

#include "engine/render/geometry.h"
#include "engine/ui/pointer_event.h"

namespace eng {

class Canvas;

namespace ui {

// Where a ray carried into a space meets that space's z = 0 plane: false when parallel or behind.
bool MeetPlane(Vector3 origin, Vector3 direction, float& t);
// The ray a screen point gives on this canvas; false for a world-space canvas without a camera.
bool ScreenRay(const Canvas& canvas, Vector2 screen, Ray& out);
// Hits of a screen point on every canvas, front to back.
void RaycastScreen(Vector2 screen, std::vector<RaycastResult>& out);
// Hits of a world ray on world-space canvases, front to back.
void RaycastWorld(const Ray& ray, std::vector<RaycastResult>& out);

}  // namespace ui
}  // namespace eng
