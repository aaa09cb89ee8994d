#pragma once
// A camera-facing ribbon through given points, from startWidth/startColor at the first point
// to endWidth/endColor at the last; in world space, or in the object's space when
// useWorldSpace is off.
#include <vector>

#include "engine/render/renderer.h"

namespace eng {

class LineRenderer : public Renderer {
public:
    LineRenderer() : Renderer(Kind::Quads) {}
    LineRenderer(const LineRenderer& o);

    std::vector<Vector3> positions;
    float startWidth = 1.f;
    float endWidth = 1.f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;

    int positionCount() const { return int(positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count) { positions.resize(std::size_t(std::max(count, 0)), Vector3(0.f)); }
    // Out-of-range indices are ignored.
    void SetPosition(int i, Vector3 p) {
        if (i >= 0 && i < positionCount()) positions[std::size_t(i)] = p;
    }
    void SetPositions(std::vector<Vector3> p) { positions = std::move(p); }

    Bounds bounds() const override;

protected:
    void AppendQuads(const CameraView& view, QuadBatch& batch) override;
};

}  // namespace eng
