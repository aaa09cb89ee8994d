/*
 * Turns a list of points into a camera-facing strip of quads and works out the box that encloses
 * it. Both methods place the points through the same transform, the identity in world space, so
 * the box and the drawing agree.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/affine.h"
#include "engine/render/strip.h"

namespace eng {

LineRenderer::LineRenderer(const LineRenderer& o)
    : Renderer(o), positions(o.positions), startWidth(o.startWidth), endWidth(o.endWidth), startColor(o.startColor),
      endColor(o.endColor), useWorldSpace(o.useWorldSpace) {}

Bounds LineRenderer::bounds() const {
    Affine world = useWorldSpace ? Affine{} : WorldAffine(transform());
    if (positions.empty()) return {transform().position(), Vector3(0.f)};
    Bounds b{world.Point(positions[0]), Vector3(0.f)};
    // The ribbon turns with the camera, so the margin goes in all directions and uses the larger
    // width: widths 1 and 3 give 1.5. The object's scale moves the points but does not change the
    // width.
    float half = std::max(startWidth, endWidth) * 0.5f;
    for (const Vector3& p : positions) {
        b.Encapsulate(world.Point(p) - Vector3(half));
        b.Encapsulate(world.Point(p) + Vector3(half));
    }
    return b;
}

void LineRenderer::AppendQuads(const CameraView& view, QuadBatch& batch) {
    const Material& m = drawMaterial();
    Color tint = m.color() * m.tintColor();
    Affine world = useWorldSpace ? Affine{} : WorldAffine(transform());
    int count = positionCount();
    auto point = [&](int i) {
        // Runs from 0 to 1 by index, not by distance: with 5 points, point 1 gets 0.25, so widths
        // 1 to 3 give 1.5 there. A single point takes 0, which avoids dividing by zero.
        float f = count > 1 ? float(i) / float(count - 1) : 0.f;
        return detail::StripPoint{world.Point(positions[std::size_t(i)]), LerpUnclamped(startWidth, endWidth, f),
                                  Color::Lerp(startColor, endColor, f) * tint};
    };
    detail::AppendStrip(view, batch, m.mainTexture().get(), detail::BlendOf(m), count, point);
}

}  // namespace eng
