/*
 * Collects positions, normals, uv, colours and indices for several shapes in one set of arrays,
 * which Build turns into a mesh. Boxes and cylinders go through AddPrism, and these, wedges and
 * cones all end in AddFace, which orients each face by a point inside the shape. Spheres write
 * their vertices directly so that neighbouring quads can share them. Indices count from the start
 * of the shared arrays, so each shape notes the array size before it adds its own vertices.
 */
#include "engine/render/mesh_builder.h"

#include <array>

namespace eng {
namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;

// Unit ring in the xz plane, radius 1.
Vector3 RingPoint(int i, int sides) {
    // Starts at +x and turns towards +z: with 4 sides, i = 1 gives (0, 0, 1).
    float a = kTau * float(i) / float(sides);
    return {std::cos(a), 0.f, std::sin(a)};
}

// A planar face's uv: its corners projected on the two axes of the face plane.
Vector2 FaceUV(Vector3 p, Vector3 normal) {
    // Drops the axis the normal leans to most, ties going to x, then y. The 0.5 puts the centroid
    // in the middle of the texture: a face 1 wide spans 0..1, one 2 wide spans -0.5..1.5.
    Vector3 n = glm::abs(normal);
    if (n.x >= n.y && n.x >= n.z) return {p.z + 0.5f, p.y + 0.5f};
    if (n.y >= n.z) return {p.x + 0.5f, p.z + 0.5f};
    return {p.x + 0.5f, p.y + 0.5f};
}

}  // namespace

MeshBuilder& MeshBuilder::AddFace(std::span<const Vector3> corners, Vector3 inside, Color color) {
    if (corners.size() < 3) return *this;
    // Taken from the first three corners alone, so these must not lie on one line.
    Vector3 normal = Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]));
    Vector3 centroid(0.f);
    for (const Vector3& c : corners) centroid += c;
    centroid /= float(corners.size());
    // A normal that points back towards the inside point is flipped, and the index order below
    // flips with it. Callers may therefore list corners in either direction, as long as they go
    // round the edge.
    bool reversed = Dot(normal, centroid - inside) < 0;
    if (reversed) normal = -normal;
    // Each face gets its own copies of its corners, since a vertex holds one normal and flat
    // shading needs a different one per face.
    auto base = std::uint32_t(positions_.size());
    for (const Vector3& c : corners) {
        positions_.push_back(c);
        normals_.push_back(normal);
        uv_.push_back(FaceUV(c - centroid, normal));
        colors_.push_back(color);
    }
    // A fan around the first corner, which is why the face must be convex. Four corners give
    // (0,1,2) and (0,2,3), or (0,2,1) and (0,3,2) when reversed.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + (reversed ? i + 1 : i));
        indices_.push_back(base + (reversed ? i : i + 1));
    }
    return *this;
}

// Side faces between two rings of the same length, plus both caps.
void MeshBuilder::AddPrism(const Placement& at, std::span<const Vector3> bottom, std::span<const Vector3> top,
                           Color color) {
    // The local origin serves as the inside point, so the two rings must lie on either side of it.
    Vector3 inside = at(Vector3(0.f));
    std::vector<Vector3> ring;
    for (const auto* cap : {&bottom, &top}) {
        ring.clear();
        for (const Vector3& p : *cap) ring.push_back(at(p));
        AddFace(ring, inside, color);
    }
    std::size_t n = bottom.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        std::array<Vector3, 4> side{at(bottom[i]), at(bottom[j]), at(top[j]), at(top[i])};
        // Where two neighbouring top points coincide, the fourth corner would repeat the third, so
        // the side becomes a triangle.
        bool degenerate = top[i] == top[j];
        AddFace(std::span<const Vector3>(side.data(), degenerate ? 3 : 4), inside, color);
    }
}

MeshBuilder& MeshBuilder::AddBox(Vector3 center, Vector3 size, Color color, Quaternion rotation) {
    Vector3 h = size * 0.5f;
    // Listed round the edge rather than row by row, because AddPrism joins each corner to the next
    // one.
    std::array<Vector3, 4> bottom{Vector3(-h.x, -h.y, -h.z), Vector3(h.x, -h.y, -h.z), Vector3(h.x, -h.y, h.z),
                                  Vector3(-h.x, -h.y, h.z)};
    std::array<Vector3, 4> top = bottom;
    for (Vector3& p : top) p.y = h.y;
    AddPrism({center, rotation}, bottom, top, color);
    return *this;
}

MeshBuilder& MeshBuilder::AddWedge(Vector3 center, Vector3 size, Color color, Quaternion rotation) {
    Vector3 h = size * 0.5f;
    Placement at{center, rotation};
    // Seen from the side (x), a right triangle: back-bottom, front-bottom, back-top.
    std::array<Vector3, 3> left{Vector3(-h.x, -h.y, -h.z), Vector3(-h.x, -h.y, h.z), Vector3(-h.x, h.y, -h.z)};
    // The same index means the same profile corner on both sides, which lets the faces below pair
    // left with right.
    std::array<Vector3, 3> right = left;
    for (Vector3& p : right) p.x = h.x;
    // The centroid of a wedge lies a third of the way up and forward, inside every face.
    Vector3 inside = at(Vector3(0.f, -h.y / 3.f, -h.z / 3.f));
    std::vector<Vector3> face;
    auto add = [&](std::initializer_list<Vector3> corners) {
        face.clear();
        for (const Vector3& p : corners) face.push_back(at(p));
        AddFace(face, inside, color);
    };
    add({left[0], left[1], left[2]});
    add({right[0], right[1], right[2]});
    add({left[0], right[0], right[1], left[1]});  // bottom
    add({left[0], right[0], right[2], left[2]});  // back
    add({left[1], right[1], right[2], left[2]});  // slope
    return *this;
}

MeshBuilder& MeshBuilder::AddCylinder(Vector3 center, float radius, float height, int sides, Color color,
                                      Quaternion rotation) {
    sides = Clamp(sides, 3, 64);
    std::vector<Vector3> bottom, top;
    for (int i = 0; i < sides; ++i) {
        Vector3 p = RingPoint(i, sides) * radius;
        // Both rings use the same angle for i, so top[i] stands straight above bottom[i], as
        // AddPrism expects.
        bottom.push_back(p + Vector3(0, -height * 0.5f, 0));
        top.push_back(p + Vector3(0, height * 0.5f, 0));
    }
    AddPrism({center, rotation}, bottom, top, color);
    return *this;
}

MeshBuilder& MeshBuilder::AddCone(Vector3 center, float radius, float height, int sides, Color color,
                                  Quaternion rotation) {
    sides = Clamp(sides, 3, 64);
    Placement at{center, rotation};
    // The centroid of a cone is a quarter of the way up from its base.
    Vector3 inside = at(Vector3(0, -height * 0.25f, 0));
    // With height 4 the base lies at y = -2, the inside point at -1 and the apex at 2.
    Vector3 apex = at(Vector3(0, height * 0.5f, 0));
    std::vector<Vector3> base;
    for (int i = 0; i < sides; ++i) base.push_back(at(RingPoint(i, sides) * radius + Vector3(0, -height * 0.5f, 0)));
    AddFace(base, inside, color);
    for (int i = 0; i < sides; ++i) {
        // The modulo joins the last base point back to the first. Every side has its own copy of
        // the apex, with its own normal.
        std::array<Vector3, 3> side{base[i], base[(i + 1) % sides], apex};
        AddFace(side, inside, color);
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddSphere(Vector3 center, float radius, int segments, Color color, Quaternion rotation) {
    segments = Clamp(segments, 4, 64);
    int rings = std::max(2, segments / 2);
    auto base = std::uint32_t(positions_.size());
    // Both loops include their end. The extra column repeats the first positions with u = 1, so
    // the last strip of texture doesn't run backwards to u = 0. 24 segments give 12 rings and 13 *
    // 25 = 325 vertices.
    for (int r = 0; r <= rings; ++r) {
        float polar = std::numbers::pi_v<float> * float(r) / float(rings);
        for (int s = 0; s <= segments; ++s) {
            Vector3 ring = RingPoint(s, segments);
            // The ring point is scaled by the sine and the height is the negative cosine, so n has
            // length 1 and serves as both normal and direction from the centre. Polar 0 is the
            // bottom pole.
            Vector3 n = rotation * Vector3(ring.x * std::sin(polar), -std::cos(polar), ring.z * std::sin(polar));
            positions_.push_back(center + n * radius);
            normals_.push_back(n);
            uv_.push_back({float(s) / float(segments), float(r) / float(rings)});
            colors_.push_back(color);
        }
    }
    auto at = [&](int r, int s) { return base + std::uint32_t(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Rings go up from the bottom pole and segments turn from +x towards +z: seen from
            // outside, (r,s) -> (r+1,s) -> (r+1,s+1) runs clockwise.
            std::uint32_t a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
            // In the bottom row a and d meet at the pole, in the top row b and c do, so one
            // triangle of each quad there has practically no area.
            indices_.insert(indices_.end(), {a, b, c, a, c, d});
        }
    return *this;
}

MeshPtr MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(std::move(name));
    // Vertices come first because SetTriangles refuses indices past them. The arrays are copied,
    // so the builder can take more shapes and build again.
    mesh->SetVertices(positions_);
    mesh->SetNormals(normals_);
    mesh->SetUV(uv_);
    mesh->SetColors(colors_);
    mesh->SetTriangles(indices_);
    return mesh;
}

}  // namespace eng
