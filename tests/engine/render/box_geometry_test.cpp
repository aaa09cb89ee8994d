// Which meshes the GL backend may draw as half boxes (three faces turned towards the camera).
#include <gtest/gtest.h>

#include "engine/render/gl/gl_box.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/meshes.h"

namespace {

// Works on a copy, so the mesh passed in keeps its colours. All the other vertices become white,
// which leaves one corner as the only difference from a plain box.
eng::MeshPtr Recoloured(const eng::MeshPtr& mesh, int vertex, eng::Color c) {
    auto copy = std::make_shared<eng::Mesh>(*mesh);
    std::vector<eng::Color> colors(copy->vertices().size(), eng::Color::white());
    colors[std::size_t(vertex)] = c;
    copy->SetColors(colors);
    return copy;
}

TEST(RenderBoxGeometry, OnlyBoxesThatLookTheSameFromEitherSideAreHalved) {
    auto offCentre = eng::MeshBuilder().AddBox({0.5f, 0, 0}, {1, 1, 1}).Build();
    auto turned = eng::MeshBuilder().AddBox({0, 0, 0}, {1, 1, 1}, eng::Color::white(), eng::Euler(0, 30, 0)).Build();
    struct Case {
        const char* name;
        eng::MeshPtr mesh;
        bool half;
    } cases[] = {
        {"unit cube", eng::Meshes::Cube(), true},
        {"box", eng::Meshes::Box({1, 2, 3}), true},
        {"one coloured corner", Recoloured(eng::Meshes::Cube(), 5, eng::Color::red()), false},
        {"box off its origin", offCentre, false},
        {"turned box", turned, false},
        {"wedge", eng::Meshes::Wedge(), false},
        {"sphere", eng::Meshes::Sphere(8), false},
        {"quad", eng::Meshes::Quad(), false},
    };
    // Shared by all the cases, so the size checks below also show that each call replaces the old
    // contents instead of adding to them.
    std::vector<eng::GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Case& c : cases) {
        bool half = eng::GpuGeometry(*c.mesh, vertices, indices);
        EXPECT_EQ(half, c.half) << c.name;
        std::size_t triangles = c.mesh->triangles().size() / 3;
        // A halved mesh keeps three faces of six, so 12 triangles become 6; a mesh that is not
        // halved must come through with its full count.
        EXPECT_EQ(indices.size() / 3, half ? triangles / 2 : triangles) << c.name;
        EXPECT_EQ(vertices.size(), half ? c.mesh->vertices().size() / 2 : c.mesh->vertices().size()) << c.name;
        if (!half) continue;
        // The faces kept must be those towards +x, +y and +z: a normal of (0, 1, 0) sums to 1,
        // while (0, -1, 0) sums to -1 and fails.
        for (const eng::GpuVertex& v : vertices) EXPECT_GT(v.normal.x + v.normal.y + v.normal.z, 0.f) << c.name;
    }
}

}  // namespace
