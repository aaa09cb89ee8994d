/*
 * Builds a ribbon out of one quad per pair of neighbouring points, each widened at right angles to
 * the line of sight. Callers supply the points through a callable and pick the blend from their
 * material.
 */
#pragma once
// Camera-facing ribbons through a list of points (trails and lines), as quads.
#include "engine/render/frame_plan.h"
#include "engine/render/quad_batch.h"

namespace eng::detail {

struct StripPoint {
    Vector3 position;
    float width;
    Color color;
};

// point(i) gives the i-th of `count` points; u runs 0..1 along the ribbon.
template <class PointAt>
void AppendStrip(const CameraView& view, QuadBatch& batch, const Texture2D* texture, QuadBlend blend, int count,
                 PointAt point) {
    if (count < 2) return;
    auto side = [&](Vector3 at, Vector3 along, float width) {
        // The cross product vanishes when the segment points straight at the camera; the view's up
        // vector then gives the ribbon a side.
        Vector3 s = Normalized(Cross(along, at - view.position));
        if (s == Vector3(0.f)) s = view.up;
        return s * (width * 0.5f);
    };
    StripPoint a = point(0);
    for (int i = 1; i < count; ++i) {
        StripPoint b = point(i);
        Vector3 along = b.position - a.position;
        // Coincident points have no direction, so they add no quad, but they still count in u:
        // with 5 points, i = 2 spans 0.25 to 0.5.
        if (SqrMagnitude(along) > 0.f) {
            Vector3 sa = side(a.position, along, a.width), sb = side(b.position, along, b.width);
            float ua = float(i - 1) / float(count - 1), ub = float(i) / float(count - 1);
            const QuadVertex q[4] = {{a.position - sa, {ua, 0}, a.color},
                                     {a.position + sa, {ua, 1}, a.color},
                                     {b.position + sb, {ub, 1}, b.color},
                                     {b.position - sb, {ub, 0}, b.color}};
            batch.Add(texture, q, blend);
        }
        a = b;
    }
}

inline QuadBlend BlendOf(const Material& m) {
    return m.shader() == ShaderKind::Additive ? QuadBlend::Additive : QuadBlend::Alpha;
}

}  // namespace eng::detail
