/*
 * Finds where a pointer meets a rectangle by carrying its ray into the rectangle's space, first
 * building that ray from the root canvas for a screen pointer.
 */
#include "engine/ui/pointer_event.h"

#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"

namespace eng {

bool PointerEventData::LocalPoint(const RectTransform& rt, Vector2& local) const {
    Ray r = ray;
    if (!isRay) {
        Canvas* canvas = rt.gameObject().GetComponentInParent<Canvas>();
        if (!canvas || !ui::ScreenRay(*canvas->rootCanvas(), position, r)) return false;
    }
    Matrix4 fromWorld = rt.worldToLocalMatrix();
    // The w of 0 keeps translation out of the direction.
    Vector3 o(fromWorld * Vector4(r.origin, 1)), d(fromWorld * Vector4(r.direction, 0));
    float t;
    if (!ui::MeetPlane(o, d, t)) return false;
    local = Vector2(o) + Vector2(d) * t;
    return true;
}

}  // namespace eng
