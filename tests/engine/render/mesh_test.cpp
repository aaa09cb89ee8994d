// Procedural meshes and the low-poly builder: closed, facing outwards, with sane bounds.
#include <gtest/gtest.h>

#include "engine/render/mesh_builder.h"
#include "engine/render/meshes.h"
#include "tests/support/test_world.h"

namespace {

using eng::Vector3;

// Every triangle of a convex shape must face away from `inside` (clockwise seen from outside).
void ExpectFacingOut(const eng::Mesh& mesh, Vector3 inside, const std::string& what) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    // A failed ASSERT leaves only this helper, not the test that called it, so the remaining
    // shapes are still checked.
    ASSERT_FALSE(t.empty()) << what;
    ASSERT_EQ(t.size() % 3, 0u) << what;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        // For vertices clockwise to the viewer this product points at the viewer. It isn't
        // normalised, as only its sign and whether it is near zero matter.
        Vector3 normal = eng::Cross(b - a, c - a);
        // A triangle with no area has no direction; its product with anything is 0 and would fail
        // the check below.
        if (eng::SqrMagnitude(normal) < 1e-12f) continue;  // the poles of a sphere
        Vector3 centroid = (a + b + c) / 3.f;
        EXPECT_GT(eng::Dot(normal, centroid - inside), 0.f) << what << " triangle " << i / 3;
        // Stored normals are tested apart from the winding, since one can be wrong without the
        // other. On a smooth shape they differ from the face's normal but must still lean
        // outwards.
        for (int k = 0; k < 3; ++k) {
            Vector3 n = mesh.normals()[t[i + std::size_t(k)]];
            EXPECT_GT(eng::Dot(n, centroid - inside), 0.f) << what << " normal of triangle " << i / 3;
        }
    }
}

// `inside` has to lie strictly within the solid: from a point on a face, that face's product would
// be 0. Sizes follow from the side count. Six sides of radius 0.5 span 1 in x but 2 * 0.5 * sin 60
// = 0.866 in z; five span 0.5 + 0.5 * cos 36 = 0.9045 in x and 2 * 0.5 * sin 72 = 0.951 in z.
TEST(RenderMesh, ProceduralShapesAreClosedAndFaceOutwards) {
    struct Case {
        const char* name;
        eng::MeshPtr mesh;
        Vector3 inside;
        Vector3 size;
    } cases[] = {
        {"cube", eng::Meshes::Cube(), {0, 0, 0}, {1, 1, 1}},
        {"box", eng::Meshes::Box({2, 3, 4}), {0, 0, 0}, {2, 3, 4}},
        {"wedge", eng::Meshes::Wedge(), {0, -0.2f, -0.2f}, {1, 1, 1}},
        {"sphere", eng::Meshes::Sphere(12), {0, 0, 0}, {1, 1, 1}},
        {"cylinder", eng::MeshBuilder().AddCylinder({0, 0, 0}, 0.5f, 2, 6).Build(), {0, 0, 0}, {1, 2, 0.866f}},
        {"cone", eng::MeshBuilder().AddCone({0, 0, 0}, 0.5f, 1, 5).Build(), {0, -0.2f, 0}, {0.9045f, 1, 0.951f}},
        {"turned box", eng::MeshBuilder().AddBox({1, 2, 3}, {1, 1, 1}, eng::Color::red(), eng::Euler(30, 40, 50)).Build(),
         {1, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        ExpectFacingOut(*c.mesh, c.inside, c.name);
        // A zero size marks a case whose bounds aren't checked, as for the turned box.
        if (c.size != Vector3(0.f)) {
            EXPECT_NEAR(c.mesh->bounds().size().x, c.size.x, 0.02f) << c.name;
            EXPECT_NEAR(c.mesh->bounds().size().y, c.size.y, 0.02f) << c.name;
            EXPECT_NEAR(c.mesh->bounds().size().z, c.size.z, 0.02f) << c.name;
        }
    }
}

TEST(RenderMesh, FlatFacesFaceTheirOwnWay) {
    struct Case {
        const char* name;
        eng::MeshPtr mesh;
        Vector3 normal;
    } cases[] = {{"plane", eng::Meshes::Plane(), eng::kUp}, {"quad", eng::Meshes::Quad(), eng::kBack}};
    // A flat shape has no inside, so a point one unit behind its face stands in for one.
    for (const Case& c : cases) ExpectFacingOut(*c.mesh, -c.normal, c.name);
    EXPECT_NEAR(eng::Meshes::Plane()->bounds().size().x, 10, 1e-5f);
    // Ten by ten cells, each of two triangles with three indices, make 600.
    EXPECT_EQ(eng::Meshes::Plane()->triangles().size(), 10u * 10u * 6u);
}

TEST(RenderMesh, CachedShapesAreOneSharedInstance) {
    // Pointers are compared, not contents. Renderers are grouped for instancing by mesh identity,
    // so cubes made in different places can only share a draw if this holds.
    EXPECT_EQ(eng::Meshes::Cube(), eng::Meshes::Cube());
    // Six faces with four vertices each: corners are not shared between faces, which lets every
    // face keep its own flat normal.
    EXPECT_EQ(eng::Meshes::Cube()->vertexCount(), 24);
    EXPECT_NE(eng::Meshes::Box({1, 1, 1}), eng::Meshes::Box({1, 1, 1}));
}

// Colour is stored per vertex, so counting vertices by colour shows how many each part added; the
// box gives 6 * 4 = 24. The white sphere is left uncounted.
TEST(RenderMesh, AMachineOfPartsKeepsEachPartsColour) {
    eng::MeshPtr machine = eng::MeshBuilder()
                               .AddBox({0, 0, 0}, {1, 0.4f, 2}, eng::Color::red())
                               .AddWedge({0, 0.4f, 0.5f}, {0.8f, 0.4f, 0.8f}, eng::Color::blue())
                               .AddCylinder({0.7f, 0, 0}, 0.1f, 1, 5, eng::Color::green(), eng::Euler(90, 0, 0))
                               .AddSphere({0, 0.3f, -0.5f}, 0.2f, 6, eng::Color::white())
                               .Build("Machine");
    EXPECT_EQ(machine->name(), "Machine");
    EXPECT_EQ(machine->colors().size(), machine->vertices().size());
    EXPECT_EQ(machine->normals().size(), machine->vertices().size());
    int red = 0, blue = 0, green = 0;
    for (const eng::Color& c : machine->colors()) {
        red += c == eng::Color::red();
        blue += c == eng::Color::blue();
        green += c == eng::Color::green();
    }
    EXPECT_EQ(red, 24);
    EXPECT_EQ(blue, 18) << "two triangles and three quads";
    EXPECT_EQ(green, 5 * 4 + 2 * 5) << "five sides and two caps";
    // The cylinder reaches farthest, 0.7 + 0.1. Its turn is about the x axis and so leaves its
    // extent in x alone.
    EXPECT_NEAR(machine->bounds().max().x, 0.8f, 1e-4f);
}

TEST(RenderMesh, BadTrianglesAreRefusedWithAnError) {
    test::TestWorld tw;
    eng::Mesh m;
    m.SetName("Bad");
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Two indices don't make a triangle, and in the next call index 3 is past the three vertices,
    // 0 to 2. A refused list must leave the mesh without triangles.
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_TRUE(m.triangles().empty());
    EXPECT_EQ(tw.log().Count(eng::LogLevel::Error), 2);
    EXPECT_TRUE(m.SetTriangles({0, 2, 1}));
    // Two vertices remain, so the valid triangle's index 2 now points past the end.
    m.SetVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(m.triangles().empty()) << "triangles past the new vertices are dropped";
    EXPECT_TRUE(tw.log().Contains("Bad"));
}

// The edges from the first vertex are (0, 1, 0) and (1, 1, 0); their cross product is (0, 0, -1),
// which is back.
TEST(RenderMesh, RecalculatedNormalsFollowTheWinding) {
    eng::Mesh m;
    m.SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
    ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
    m.RecalculateNormals();
    for (Vector3 n : m.normals()) EXPECT_EQ(n, eng::kBack);
    // Taken after the normals are rebuilt, so that only SetColors can account for the rise.
    auto rev = m.revision();
    m.SetColors({eng::Color::red(), eng::Color::red(), eng::Color::red()});
    EXPECT_GT(m.revision(), rev) << "a change asks for a new upload";
}

}  // namespace
