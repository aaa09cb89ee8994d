/*
 * Computes where rects lie in canvas space and keeps what a canvas walk found. Placements are
 * chained by version numbers: a recomputed one takes a new version, which no longer matches the
 * one its children recorded, so they recompute in turn. GraphicsOf reuses its list until the
 * root's walk version or placement version moves on.
 */
#include "engine/ui/canvas_walk.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng::ui {
namespace {
std::uint32_t placementCounter = 0;

Matrix4 LocalMatrix(Vector3 p, Quaternion r, Vector3 s) {
    return glm::translate(Matrix4(1), p) * glm::mat4_cast(r) * glm::scale(Matrix4(1), s);
}
}  // namespace

std::uint32_t NextPlacementVersion() {
    // On overflow the counter goes from 0xfffffffe to 1, as kRootParent marks roots and 0 is where
    // the counter starts.
    if (++placementCounter == kRootParent) placementCounter = 1;
    return placementCounter;
}

void RecomputePlacement(RectTransform& rt, const RectTransform::CanvasPlacement* parent) {
    RectTransform::CanvasPlacement& p = rt.placement();
    // A root's own position, rotation and scale are left out, so everything below is measured from
    // it.
    if (!parent) {
        p.parentVersion = kRootParent;
        p.toCanvas = Matrix4(1);
        p.inverseValid = false;
        p.version = NextPlacementVersion();
        return;
    }
    Vector3 position = rt.localPosition();
    Quaternion rotation = rt.localRotation();
    Vector3 scale = rt.localScale();
    p.stamp = rt.changeStamp();
    p.position = position;
    p.rotation = rotation;
    p.scale = scale;
    p.parentVersion = parent->version;
    p.toCanvas = parent->toCanvas * LocalMatrix(position, rotation, scale);
    p.inverseValid = false;
    p.version = NextPlacementVersion();
}

const std::vector<WalkedGraphics::Entry>& GraphicsOf(RectTransform& root, WalkedGraphics& kept) {
    if (!root.gameObject().activeInHierarchy()) {
        kept.valid = false;
        kept.entries.clear();
        return kept.entries;
    }
    UpdatePlacement(root, nullptr);
    if (kept.valid && kept.walk == root.walkVersion() && kept.placement == root.placement().version) return kept.entries;
    std::uint64_t before = root.walkVersion();
    kept.entries.clear();
    WalkCanvas(root, [&kept](RectTransform& rt, const ClipRect& clip) {
        if (rt.graphic()) kept.entries.push_back({&rt, clip, {}});
    });
    // A grid that laid out during the walk changed what it found below: found again next time.
    kept.valid = root.walkVersion() == before;
    kept.walk = before;
    kept.placement = root.placement().version;
    return kept.entries;
}

const Matrix4& FromCanvas(RectTransform& rt) {
    RectTransform::CanvasPlacement& p = rt.placement();
    if (!p.inverseValid) {
        // Inverted on first use after a change, so that rects nobody asks about don't pay for it.
        p.fromCanvas = glm::inverse(p.toCanvas);
        p.inverseValid = true;
    }
    return p.fromCanvas;
}

ClipRect Narrow(const ClipRect& outer, RectTransform& rt) {
    Vector3 corners[4];
    rt.GetLocalCorners(corners);
    const Matrix4& m = rt.placement().toCanvas;
    // Starts inside out, so the first corner sets both bounds.
    ClipRect r{true, Vector2(1e30f), Vector2(-1e30f)};
    for (const Vector3& c : corners) {
        Vector2 p(m * Vector4(c, 1));
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    if (outer.on) {
        // Without overlap min ends up above max on some axis, and Contains then refuses every
        // point.
        r.min = glm::max(r.min, outer.min);
        r.max = glm::min(r.max, outer.max);
    }
    return r;
}

}  // namespace eng::ui
