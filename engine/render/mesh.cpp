/*
 * Stores the arrays of a triangle mesh and keeps its indices and bounds valid as they are
 * replaced. Vertices go in before triangles, since indices are checked against the current
 * vertices. A setter that succeeds ends in Touch, so GPU backends see a new revision under the
 * same id.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/render/resources.h"
#include "engine/util/log.h"

namespace eng {

Mesh::Mesh() : id_(detail::NextResourceId()) {}

Mesh::Mesh(const Mesh& o)
    : name_(o.name_), vertices_(o.vertices_), normals_(o.normals_), uv_(o.uv_), colors_(o.colors_),
      triangles_(o.triangles_), bounds_(o.bounds_), id_(detail::NextResourceId()) {}

Mesh::~Mesh() { detail::ReleaseResource(id_); }

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    auto outside = [&](std::uint32_t i) { return i >= vertices_.size(); };
    // One index out of range drops the whole list: going from 8 vertices to 4 while index 5 is in
    // use leaves no triangles.
    if (std::any_of(triangles_.begin(), triangles_.end(), outside)) {
        LogErrorf("Mesh \"{}\": {} vertices no longer cover its triangles; triangles dropped", name_, vertices_.size());
        triangles_.clear();
    }
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    Touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    Touch();
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        LogErrorf("Mesh \"{}\": {} indices is not a whole number of triangles", name_, indices.size());
        return false;
    }
    for (std::uint32_t i : indices) {
        if (i < vertices_.size()) continue;
        LogErrorf("Mesh \"{}\": index {} is past its {} vertices", name_, i, vertices_.size());
        return false;
    }
    // Reached only when all indices have passed, so a refused list leaves the old triangles and
    // the revision as they were.
    triangles_ = std::move(indices);
    Touch();
    return true;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex, because starting at zero would stretch the box to the origin.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3(0.f));
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Left unnormalised: the length of the cross product is twice the triangle's area, so
        // larger faces weigh more at a shared vertex.
        Vector3 face = Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (Vector3& v : n) v = Normalized(v);
    SetNormals(std::move(n));
}

Bounds TransformBounds(const Matrix4& m, const Bounds& local) {
    // A cube with extents 0.5 turned 45 degrees about y gets an x extent of 0.707 * 0.5 + 0.707 *
    // 0.5 = 0.707.
    Vector3 center = Vector3(m * Vector4(local.center, 1.f));
    // The extents of a transformed box are |M| * e.
    Vector3 e = glm::abs(Vector3(m[0])) * local.extents.x + glm::abs(Vector3(m[1])) * local.extents.y +
                glm::abs(Vector3(m[2])) * local.extents.z;
    return {center, e};
}

}  // namespace eng
