/*
 * Makes the stock shapes around the origin: boxes, wedges and spheres through MeshBuilder, the
 * plane and the quad from vertices written here. Cube, Wedge, Plane and Quad are built on the
 * first call and kept in function-local statics, so callers share one mesh. Box and Sphere build a
 * new mesh on each call.
 */
#include "engine/render/meshes.h"

#include "engine/render/mesh_builder.h"

namespace eng {
namespace {

MeshPtr MakePlane() {
    constexpr int kCells = 10;
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x) {
            // Grid steps 0..10 become -5..5. The 11 * 11 vertices are shared between cells, as the
            // whole floor has one normal.
            v.push_back({float(x) - 5.f, 0.f, float(z) - 5.f});
            n.push_back(kUp);
            uv.push_back({float(x) / kCells, float(z) / kCells});
        }
    std::vector<std::uint32_t> tri;
    auto at = [](int x, int z) { return std::uint32_t(z * (kCells + 1) + x); };
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            // Seen from above: (x,z) -> (x,z+1) -> (x+1,z+1) turns clockwise.
            std::uint32_t a = at(x, z), b = at(x, z + 1), c = at(x + 1, z + 1), d = at(x + 1, z);
            tri.insert(tri.end(), {a, b, c, a, c, d});
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Plane");
    // Must come before SetTriangles, which checks the indices against these vertices.
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(tri));
    return mesh;
}

MeshPtr MakeQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Quad");
    // Bottom left, top left, top right, bottom right: the cross product of the first two edges
    // points to -z, matching the normals.
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->SetNormals({kBack, kBack, kBack, kBack});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

const MeshPtr& Meshes::Cube() {
    static const MeshPtr cube = Box(Vector3(1.f));
    return cube;
}

MeshPtr Meshes::Box(Vector3 size) {
    // The name is "Cube" whatever the size.
    return MeshBuilder().AddBox(Vector3(0.f), size).Build("Cube");
}

const MeshPtr& Meshes::Wedge() {
    static const MeshPtr wedge = MeshBuilder().AddWedge(Vector3(0.f), Vector3(1.f)).Build("Wedge");
    return wedge;
}

MeshPtr Meshes::Sphere(int segments) {
    return MeshBuilder().AddSphere(Vector3(0.f), 0.5f, segments).Build("Sphere");
}

const MeshPtr& Meshes::Plane() {
    static const MeshPtr plane = MakePlane();
    return plane;
}

const MeshPtr& Meshes::Quad() {
    static const MeshPtr quad = MakeQuad();
    return quad;
}

}  // namespace eng
