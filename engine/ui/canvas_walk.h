#pragma once
// The canvas pass's walk: every active RectTransform under a root canvas in drawing order
// (parents before children, earlier siblings first), with its placement relative to the canvas
// brought up to date and the clip rect of the scroll views it is inside. Shared by drawing and
// ray casting, so both always agree on what is where.
#include <cstdint>
#include <typeinfo>

#include "engine/core/gameobject.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

// An axis-aligned rect in canvas space; `on` false means no clipping.
struct ClipRect {
    bool on = false;
    Vector2 min{0}, max{0};
    bool Contains(Vector2 p) const { return !on || (p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y); }
};

std::uint32_t NextPlacementVersion();
// Recomputes rt's placement when its local values or its parent's placement changed.
void UpdatePlacement(RectTransform& rt, const RectTransform::CanvasPlacement* parent);
const Matrix4& FromCanvas(RectTransform& rt);
// rt's rectangle in canvas space (the box around its corners), cut by the outer clip.
ClipRect Narrow(const ClipRect& outer, RectTransform& rt);

// A cast that is cheap for the common case of an exact RectTransform.
inline RectTransform* AsRect(Transform* t) {
    return typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : dynamic_cast<RectTransform*>(t);
}

template <class F>
void WalkNode(RectTransform& rt, const RectTransform::CanvasPlacement* parent, ClipRect clip, F& visit) {
    if (!rt.gameObject().activeSelf()) return;
    UpdatePlacement(rt, parent);
    if (GridLayoutGroup* grid = rt.layoutGroup(); grid && grid->enabled()) grid->LayOutIfChanged();
    visit(rt, clip);
    if (rt.clipper()) clip = Narrow(clip, rt);
    const auto& children = rt.children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (RectTransform* child = AsRect(children[i])) WalkNode(*child, &rt.placement(), clip, visit);
}

// visit(RectTransform&, const ClipRect&) for the canvas object and everything active below it.
template <class F>
void WalkCanvas(RectTransform& root, F&& visit) {
    if (!root.gameObject().activeInHierarchy()) return;
    WalkNode(root, nullptr, ClipRect{}, visit);
}

}  // namespace eng::ui
