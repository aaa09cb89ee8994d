/*
 * Records an object's path in a ring buffer and draws it as a fading, tapering ribbon.
 * LateUpdate() drops expired points from the old end and then may add one at the new end.
 * AppendQuads() only reads the ring, adding the live position as a temporary last point while
 * emitting.
 */
#include "engine/render/trail.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/strip.h"

namespace eng {

// Recorded points are not copied, so the new trail starts empty.
TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o), time(o.time), startWidth(o.startWidth), endWidth(o.endWidth), startColor(o.startColor),
      endColor(o.endColor), minVertexDistance(o.minVertexDistance), emitting(o.emitting) {}

void TrailRenderer::Clear() {
    head_ = 0;
    count_ = 0;
}

Vector3 TrailRenderer::GetPosition(int i) const {
    return i >= 0 && i < count_ ? At(i).position : Vector3(0.f);
}

void TrailRenderer::Push(Point p) {
    // Also true for the initial empty vector, so the ring has a size before the modulo below
    // divides by it.
    if (std::size_t(count_) == points_.size()) {
        // Grow the ring, oldest first; a warm trail has reached its length and stops growing.
        std::vector<Point> bigger(std::max<std::size_t>(64, points_.size() * 2));
        // At() reads in logical order, which unrolls a wrapped ring to start at index 0; head_
        // must be reset with it.
        for (int i = 0; i < count_; ++i) bigger[std::size_t(i)] = At(i);
        points_.swap(bigger);
        head_ = 0;
    }
    points_[(head_ + std::size_t(count_)) % points_.size()] = p;
    ++count_;
}

void TrailRenderer::LateUpdate() {
    float now = Time::time();
    // Points are added in time order, so the oldest sits at head_ and the loop can stop at the
    // first one still young enough.
    while (count_ > 0 && now - At(0).time > time) {
        head_ = (head_ + 1) % points_.size();
        --count_;
    }
    if (!emitting) return;
    Vector3 here = transform().position();
    // Compares with the newest point, so an object at rest adds none while that point lives, given
    // a positive minVertexDistance.
    if (count_ == 0 || Distance(At(count_ - 1).position, here) >= minVertexDistance) Push({here, now});
}

Bounds TrailRenderer::bounds() const {
    Bounds b{transform().position(), Vector3(0.f)};
    float half = std::max(startWidth, endWidth) * 0.5f;
    for (int i = 0; i < count_; ++i) {
        b.Encapsulate(At(i).position - Vector3(half));
        b.Encapsulate(At(i).position + Vector3(half));
    }
    return b;
}

void TrailRenderer::AppendQuads(const CameraView& view, QuadBatch& batch) {
    const Material& m = drawMaterial();
    Color tint = m.color() * m.tintColor();
    float now = Time::time();
    bool head = emitting;
    Vector3 here = transform().position();
    // The live position keeps the ribbon attached to the object between recorded points.
    int count = count_ + (head ? 1 : 0);
    auto point = [&](int i) {
        bool isHead = head && i == count_;
        Vector3 p = isHead ? here : At(i).position;
        float age = isHead ? 0.f : now - At(i).time;
        // Age as a share of the lifetime: with time 5, a point 2.5 seconds old gets 0.5, halfway
        // between start and end. A lifetime of 0 or less gives the end values.
        float f = time > 0 ? Clamp01(age / time) : 1.f;
        return detail::StripPoint{p, LerpUnclamped(startWidth, endWidth, f), Color::Lerp(startColor, endColor, f) * tint};
    };
    detail::AppendStrip(view, batch, m.mainTexture().get(), detail::BlendOf(m), count, point);
}

}  // namespace eng
