/*
 * Turns a mesh into the vertex and index lists that get uploaded, and decides whether half of it
 * can be left out. GpuGeometry first asks IsMirroredBox, which assigns vertices to faces through
 * FaceOf and looks for mirrored twins. It then copies the vertices, skipping the negative faces of
 * such a box, and renumbers the triangles to match. VertexOf fills in missing streams for both
 * steps, so the test judges the same values that are copied.
 */
#include "engine/render/gl/gl_box.h"

namespace eng {
namespace {

constexpr float kEpsilon = 1e-5f;

// The tolerance is absolute up to a magnitude of 1 and relative to b beyond it: 1e-5 at b = 0.5,
// but 0.002 at b = 200.
bool Near(float a, float b) { return std::fabs(a - b) <= kEpsilon * std::max(1.f, std::fabs(b)); }
bool Near(Vector3 a, Vector3 b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }
bool Near(Vector2 a, Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
bool Near(const Color& a, const Color& b) { return Near(a.r, b.r) && Near(a.g, b.g) && Near(a.b, b.b) && Near(a.a, b.a); }

// The face axis (0..2) and side (+1, -1) of a vertex normal, or axis -1 when it is no axis.
int FaceOf(Vector3 n, float& side) {
    for (int k = 0; k < 3; ++k)
        if (Near(std::fabs(n[k]), 1.f) && Near(n[(k + 1) % 3], 0.f) && Near(n[(k + 2) % 3], 0.f)) {
            side = n[k] > 0 ? 1.f : -1.f;
            return k;
        }
    return -1;
}

// A stream counts only when it has one entry per position; otherwise the vertex gets kUp, a zero
// texture coordinate or white.
GpuVertex VertexOf(const Mesh& mesh, std::size_t i) {
    const auto& n = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& c = mesh.colors();
    std::size_t count = mesh.vertices().size();
    return {mesh.vertices()[i], n.size() == count ? n[i] : kUp, uv.size() == count ? uv[i] : Vector2(0.f),
            c.size() == count ? c[i] : Color::white()};
}

// Every vertex lies on the face its normal names, and each -k corner has a +k twin with the
// same texture coordinate and colour.
bool IsMirroredBox(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    if (v.size() != 24 || mesh.triangles().size() != 36 || mesh.normals().size() != v.size()) return false;
    Vector3 h = mesh.bounds().extents;
    if (!Near(mesh.bounds().center, Vector3(0.f)) || h.x <= 0 || h.y <= 0 || h.z <= 0) return false;
    int perFace[6] = {};
    for (std::size_t i = 0; i < v.size(); ++i) {
        float side = 0;
        int k = FaceOf(mesh.normals()[i], side);
        if (k < 0 || !Near(v[i][k], side * h[k])) return false;
        // Slots run +x, -x, +y, -y, +z, -z, so a vertex on the -y face (k = 1) is counted in slot
        // 3.
        ++perFace[k * 2 + (side > 0 ? 0 : 1)];
        if (side > 0) continue;
        GpuVertex a = VertexOf(mesh, i);
        bool twin = false;
        for (std::size_t j = 0; j < v.size() && !twin; ++j) {
            GpuVertex b = VertexOf(mesh, j);
            Vector3 mirrored = a.position;
            mirrored[k] = -mirrored[k];
            twin = Near(b.position, mirrored) && Near(b.normal, -a.normal) && Near(b.uv, a.uv) && Near(b.color, a.color);
        }
        if (!twin) return false;
    }
    for (int f : perFace)
        if (f != 4) return false;
    return true;
}

}  // namespace

bool GpuGeometry(const Mesh& mesh, std::vector<GpuVertex>& vertices, std::vector<std::uint32_t>& indices) {
    vertices.clear();
    indices.clear();
    bool box = IsMirroredBox(mesh);
    std::vector<std::uint32_t> remap(mesh.vertices().size(), ~0u);
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
        GpuVertex g = VertexOf(mesh, i);
        // Normals of an accepted box are unit axes, so their sum is about 1 or -1 and its sign
        // picks the face's side; 24 vertices shrink to 12.
        if (box && g.normal.x + g.normal.y + g.normal.z < 0) continue;
        remap[i] = std::uint32_t(vertices.size());
        vertices.push_back(g);
    }
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        // ~0u marks a dropped vertex, and a triangle touching one is dropped too.
        if (remap[t[i]] == ~0u || remap[t[i + 1]] == ~0u || remap[t[i + 2]] == ~0u) continue;
        indices.insert(indices.end(), {remap[t[i]], remap[t[i + 1]], remap[t[i + 2]]});
    }
    return box;
}

}  // namespace eng
