#pragma once
// A ribbon behind a moving object: the positions it passed in the last `time` seconds (scaled
// time), drawn camera-facing from startWidth/startColor at the object to endWidth/endColor at
// the oldest point.
#include "engine/render/renderer.h"

namespace eng {

class TrailRenderer : public Renderer {
public:
    TrailRenderer() : Renderer(Kind::Quads) {}
    TrailRenderer(const TrailRenderer& o);

    float time = 5.f;
    float startWidth = 1.f;
    float endWidth = 0.f;
    Color startColor = Color::white();
    Color endColor{1.f, 1.f, 1.f, 0.f};
    float minVertexDistance = 0.1f;
    bool emitting = true;  // off: no new points; the trail shortens away

    void Clear();
    // The recorded points, oldest first.
    int positionCount() const { return count_; }
    Vector3 GetPosition(int i) const;

    Bounds bounds() const override;
    void LateUpdate() override;

protected:
    void AppendQuads(const CameraView& view, QuadBatch& batch) override;

private:
    struct Point {
        Vector3 position;
        float time;
    };
    const Point& At(int i) const { return points_[(head_ + std::size_t(i)) % points_.size()]; }
    void Push(Point p);

    std::vector<Point> points_;  // a ring: count_ points from head_
    std::size_t head_ = 0;
    int count_ = 0;
};

}  // namespace eng
