#pragma once
// The canvas pass's walk: every active RectTransform under a root canvas in drawing order
// (parents before children, earlier siblings first), with its placement relative to the canvas
// brought up to date and the clip rect of the scroll views it is inside. Shared by drawing and
// ray casting, so both always agree on what is where.
#include <cstdint>
#include <typeinfo>
#include <vector>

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

// A ray cast target's rect as a box in canvas space, worked out for one placement and rect
// (versions 0: not yet). Usable only while the rect lies in the canvas plane, its z axis
// along the canvas's, and its in-plane scales are within a hundredfold of each other: then
// where a ray meets the canvas plane tells, up to rounding, where it meets the rect.
struct TargetBox {
    std::uint32_t placement = 0;
    std::uint32_t geometry = 0;
    bool usable = false;
    Vector2 min{0}, max{0};
    float reach = 0;  // the box's largest coordinate
};

// What a canvas's walk found that ray casts need: each walked object with a graphic, in walk
// order, with the clip it is under. Kept by the canvas while nothing below it changed; a copy
// starts empty.
struct WalkedGraphics {
    struct Entry {
        RectTransform* rt;
        ClipRect clip;
        mutable TargetBox box;
    };
    std::vector<Entry> entries;
    std::uint64_t walk = 0;       // the root's walk version they were found at
    std::uint32_t placement = 0;  // the root's placement version then
    bool valid = false;

    WalkedGraphics() = default;
    WalkedGraphics(const WalkedGraphics&) {}
    WalkedGraphics& operator=(const WalkedGraphics&) {
        entries.clear();
        valid = false;
        return *this;
    }
};

std::uint32_t NextPlacementVersion();
// Marks the placement of a canvas root, which is the identity.
constexpr std::uint32_t kRootParent = 0xffffffffu;
void RecomputePlacement(RectTransform& rt, const RectTransform::CanvasPlacement* parent);
// Recomputes rt's placement when its local values or its parent's placement changed. The check
// is inline: the walks make it for every object every frame, and it almost always passes. An
// unchanged stamp means unchanged local values; a changed one is confirmed by the values, as
// animations write the same values again.
inline void UpdatePlacement(RectTransform& rt, const RectTransform::CanvasPlacement* parent) {
    RectTransform::CanvasPlacement& p = rt.placement();
    if (!parent) {
        if (p.parentVersion != kRootParent) RecomputePlacement(rt, parent);
        return;
    }
    if (p.parentVersion == parent->version && p.stamp == rt.changeStamp()) return;
    if (p.parentVersion == parent->version && p.position == rt.localPosition() && p.rotation == rt.localRotation() &&
        p.scale == rt.localScale()) {
        p.stamp = rt.changeStamp();
        return;
    }
    RecomputePlacement(rt, parent);
}
const Matrix4& FromCanvas(RectTransform& rt);
// rt's rectangle in canvas space (the box around its corners), cut by the outer clip.
ClipRect Narrow(const ClipRect& outer, RectTransform& rt);

// A cast that is cheap for the common case of an exact RectTransform.
inline RectTransform* AsRect(Transform* t) {
    return typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : dynamic_cast<RectTransform*>(t);
}

// rt is active; its children are tested before the call, as most inactive ones are whole panels.
template <class F>
void WalkNode(RectTransform& rt, const RectTransform::CanvasPlacement* parent, const ClipRect& outer, F& visit) {
    UpdatePlacement(rt, parent);
    if (GridLayoutGroup* grid = rt.layoutGroup(); grid && grid->enabled()) grid->LayOutIfChanged();
    visit(rt, outer);
    ClipRect narrowed;
    const ClipRect& clip = rt.clipper() ? (narrowed = Narrow(outer, rt)) : outer;
    const auto& children = rt.children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (RectTransform* child = AsRect(children[i]); child && child->gameObject().activeSelf())
            WalkNode(*child, &rt.placement(), clip, visit);
}

// visit(RectTransform&, const ClipRect&) for the canvas object and everything active below it.
template <class F>
void WalkCanvas(RectTransform& root, F&& visit) {
    if (!root.gameObject().activeInHierarchy()) return;
    WalkNode(root, nullptr, ClipRect{}, visit);
}

// The walked graphics of an active canvas root, found again only when something below it changed.
const std::vector<WalkedGraphics::Entry>& GraphicsOf(RectTransform& root, WalkedGraphics& kept);

}  // namespace eng::ui
