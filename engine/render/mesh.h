#pragma once
// Triangle meshes, shared between renderers through std::shared_ptr.
//
// Winding: a triangle (a, b, c) faces the side its normal cross(b - a, c - a) points to; seen from
// that side its corners run clockwise on screen (the left-handed convention of the engine).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/geometry.h"

namespace eng {

class Mesh {
public:
    Mesh();
    // A copy is a new mesh with its own id.
    Mesh(const Mesh& o);
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Also recalculates the bounds; triangles that point past the new vertices are dropped.
    void SetVertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> n);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> c);
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    // Three indices per triangle into the vertices; a bad list is refused with an error.
    bool SetTriangles(std::vector<std::uint32_t> indices);

    int vertexCount() const { return int(vertices_.size()); }
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Face normals averaged at shared vertices.
    void RecalculateNormals();

    // For GPU backends: the id keys their buffers, the revision tells them to upload again.
    std::uint64_t id() const { return id_; }
    std::uint64_t revision() const { return revision_; }

private:
    void Touch() { ++revision_; }

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t id_;
    std::uint64_t revision_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace eng
