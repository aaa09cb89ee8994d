// How visible mesh renderers become instanced draws, run headless.
#include <gtest/gtest.h>

#include <map>

#include "engine/render/mesh_builder.h"
#include "engine/render/render_server.h"
#include "engine/render/screen.h"
#include "tests/engine/render/one_camera_test.h"
#include "tests/engine/render/render_scene.h"
#include "tests/support/test_world.h"

namespace {

using eng::Color;
using eng::Material;
using eng::ShaderKind;

// Each test places renderers where the camera can see them, steps once through Frame and reads the
// resulting plan. A pass holds a range of indices into the plan's groups, and a group's `first`
// and `count` pick out its instances.
class RenderInstancing : public test::OneCameraTest {
protected:
    // Counts groups, not cubes: the range is half-open, so three cubes merged into one group give
    // 1.
    static int Opaque(const eng::FramePlan& f) { return f.passes[0].opaqueEnd - f.passes[0].opaqueBegin; }
};

// Seven renderers must fall into four groups: three lit cubes, two textured lit cubes, one unlit
// cube and one sphere. Every item gets a material object of its own, so neither sharing a material
// nor having the same colour can be what brings them together.
TEST_F(RenderInstancing, RenderersGroupByMeshShaderAndTextureNotByColour) {
    auto texture = std::make_shared<eng::Texture2D>(2, 2);
    // Held in a variable because the last check looks the group up by this mesh's address.
    auto sphere = eng::Meshes::Sphere(8);
    struct Item {
        const char* name;
        eng::MeshPtr mesh;
        ShaderKind shader;
        bool textured;
        Color color;
    } items[] = {
        {"lit cube red", eng::Meshes::Cube(), ShaderKind::Lit, false, Color::red()},
        {"lit cube green", eng::Meshes::Cube(), ShaderKind::Lit, false, Color::green()},
        {"lit cube blue", eng::Meshes::Cube(), ShaderKind::Lit, false, Color::blue()},
        {"unlit cube", eng::Meshes::Cube(), ShaderKind::Unlit, false, Color::red()},
        {"textured cube", eng::Meshes::Cube(), ShaderKind::Lit, true, Color::red()},
        {"textured cube 2", eng::Meshes::Cube(), ShaderKind::Lit, true, Color::blue()},
        {"lit sphere", sphere, ShaderKind::Lit, false, Color::red()},
    };
    for (const Item& item : items) {
        auto m = std::make_shared<Material>(item.shader, item.color);
        if (item.textured) m->SetMainTexture(texture);
        eng::MeshRenderer* r = test::MakeCube({0, 0, 8}, m, 0, nullptr, item.name);
        r->GetComponent<eng::MeshFilter>()->SetMesh(item.mesh);
    }
    const eng::FramePlan& f = Frame();
    ASSERT_EQ(Opaque(f), 4);
    // The key packs shader and texture into one number: Lit without a texture is 0, Lit with one
    // is 1, Unlit without one is 2. Counts are assigned, not summed, so two groups with the same
    // key would overwrite each other; the check for four groups above has to hold first.
    std::map<std::pair<const eng::Mesh*, int>, int> counts;
    for (int g = f.passes[0].opaqueBegin; g < f.passes[0].opaqueEnd; ++g) {
        const eng::DrawGroup& d = f.groups[std::size_t(g)];
        counts[{d.mesh, int(d.shader) * 2 + (d.texture != nullptr)}] = d.count;
    }
    // The inner parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. A missing key reads as 0, so a lost group shows up as a wrong count.
    EXPECT_EQ((counts[{eng::Meshes::Cube().get(), 0}]), 3);
    EXPECT_EQ((counts[{eng::Meshes::Cube().get(), 1}]), 2);
    EXPECT_EQ((counts[{eng::Meshes::Cube().get(), 2}]), 1);
    EXPECT_EQ((counts[{sphere.get(), 0}]), 1);
}

// Four cubes share one mesh and one material and differ only in their property blocks, so they
// must stay a single group while colour and matrix vary per instance.
TEST_F(RenderInstancing, EveryInstanceCarriesItsOwnMatrixAndColour) {
    eng::MaterialPtr shared = test::Lit(Color::white());
    eng::GameObject* segment = eng::GameObject::Create("Segment");
    segment->transform().SetPosition({0, 0, 20});
    // The turned parent and the uneven scale make the matrix entries differ, so a transposed
    // matrix or a forgotten parent can't pass by symmetry.
    segment->transform().SetEulerAngles({0, 90, 0});
    const Color colors[] = {Color::red(), Color::green(), Color::blue(), Color::yellow()};
    for (int i = 0; i < 4; ++i) {
        eng::MeshRenderer* r = test::MakeCube({float(i), 0, 0}, shared, 0, &segment->transform());
        r->transform().SetLocalScale({1, 2, 3});
        eng::MaterialPropertyBlock block;
        block.SetColor("_Color", colors[i]);
        r->SetPropertyBlock(block);
    }
    const eng::FramePlan& f = Frame();
    ASSERT_EQ(Opaque(f), 1);
    ASSERT_EQ(f.instances.size(), 4u);
    const auto& renderers = eng::RenderServer::Get().meshRenderers();
    for (const eng::MeshRenderer* r : renderers) {
        eng::Matrix4 expected = r->transform().localToWorldMatrix();
        Color c = r->propertyBlock().GetColor("_Color");
        // The order of instances within the group is not assumed. The four colours are distinct,
        // so colour serves as the key that pairs an instance with its renderer.
        auto it = std::find_if(f.instances.begin(), f.instances.end(), [&](const eng::InstanceData& d) {
            return d.color == c;
        });
        ASSERT_NE(it, f.instances.end());
        // The matrix is indexed column first and the instance stores rows, hence the swapped
        // indices. Only three rows are compared; the fourth of such a transform is 0, 0, 0, 1.
        for (int col = 0; col < 4; ++col) {
            EXPECT_NEAR(it->row0[col], expected[col][0], 1e-4f);
            EXPECT_NEAR(it->row1[col], expected[col][1], 1e-4f);
            EXPECT_NEAR(it->row2[col], expected[col][2], 1e-4f);
        }
    }
}

TEST_F(RenderInstancing, AMovedParentMovesItsChildrenInTheNextFrame) {
    eng::GameObject* segment = eng::GameObject::Create("Segment");
    test::MakeCube({1, 0, 10}, test::Lit(Color::red()), 0, &segment->transform());
    test::MakeCube({-1, 0, 10}, test::Lit(Color::red()), 0, &segment->transform());
    // The w of row2 is the world z: the parent is still at the origin, so the child's local 10
    // comes through unchanged.
    EXPECT_FLOAT_EQ(Frame().instances[0].row2.w, 10);
    segment->transform().SetPosition({0, 0, 30});
    // Only the parent was touched, yet both children must read 30 + 10 = 40. The loop calls Frame
    // once, so both instances come from the same step.
    for (const eng::InstanceData& i : Frame().instances) EXPECT_FLOAT_EQ(i.row2.w, 40);
}

// The cubes are made in the order 5, 30, 15, so creation order can't pass for sorting. The glow
// lies between two cubes of the same glass: merging those into one group would leave no place to
// draw it in between, so each group must hold one instance.
TEST_F(RenderInstancing, BlendedMeshesDrawAfterOpaqueOnesFarthestFirst) {
    auto glass = std::make_shared<Material>(ShaderKind::Transparent, Color{1, 1, 1, 0.5f});
    auto glow = std::make_shared<Material>(ShaderKind::Additive, Color::red());
    test::MakeCube({0, 0, 5}, glass, 0, nullptr, "near glass");
    test::MakeCube({0, 0, 30}, glass, 0, nullptr, "far glass");
    test::MakeCube({0, 0, 15}, glow, 0, nullptr, "middle glow");
    test::MakeCube({0, 0, 20}, test::Lit(Color::red()));
    const eng::FramePlan& f = Frame();
    const eng::CameraPass& pass = f.passes[0];
    EXPECT_EQ(Opaque(f), 1);
    ASSERT_EQ(pass.blendedEnd - pass.blendedBegin, 3);
    std::vector<float> order;
    for (int g = pass.blendedBegin; g < pass.blendedEnd; ++g) {
        EXPECT_EQ(f.groups[std::size_t(g)].count, 1);
        // With the camera at the origin looking along +z, an instance's world z is also its depth.
        order.push_back(f.instances[std::size_t(f.groups[std::size_t(g)].first)].row2.w);
    }
    EXPECT_EQ(order, (std::vector<float>{30, 15, 5}));
}

// Queues are assigned in falling order of creation, 2450, 2000, 1000, and must come out rising.
// The green and blue cubes share mesh, shader and lack of texture, so only their queues keep them
// in separate groups.
TEST_F(RenderInstancing, OpaqueGroupsFollowTheRenderQueue) {
    auto late = test::Lit(Color::red());
    late->SetRenderQueue(2450);
    auto early = test::Lit(Color::blue());
    early->SetRenderQueue(1000);
    auto mesh = eng::MeshBuilder().AddBox({0, 0, 0}, {1, 1, 1}).Build();
    test::MakeCube({0, 0, 5}, late);
    test::MakeCube({1, 0, 5}, test::Lit(Color::green()))->GetComponent<eng::MeshFilter>()->SetMesh(mesh);
    test::MakeCube({2, 0, 5}, early)->GetComponent<eng::MeshFilter>()->SetMesh(mesh);
    const eng::FramePlan& f = Frame();
    std::vector<int> queues;
    for (int g = f.passes[0].opaqueBegin; g < f.passes[0].opaqueEnd; ++g) queues.push_back(f.groups[std::size_t(g)].queue);
    EXPECT_EQ(queues, (std::vector<int>{1000, 2000, 2450}));
}

// The sign of the scale's product decides: -1 * 1 * 1 is negative and mirrors, while -1 * -1 * 1
// is positive and joins the unscaled cube. That leaves one group of two and one mirrored group of
// one.
TEST_F(RenderInstancing, MirroredRenderersGetTheirOwnGroupBecauseTheirWindingFlips) {
    auto shared = test::Lit(Color::red());
    test::MakeCube({0, 0, 5}, shared);
    test::MakeCube({1, 0, 5}, shared)->transform().SetLocalScale({-1, 1, 1});
    test::MakeCube({2, 0, 5}, shared)->transform().SetLocalScale({-1, -1, 1});
    const eng::FramePlan& f = Frame();
    ASSERT_EQ(Opaque(f), 2);
    int mirrored = 0;
    for (int g = f.passes[0].opaqueBegin; g < f.passes[0].opaqueEnd; ++g)
        if (f.groups[std::size_t(g)].mirrored) mirrored += f.groups[std::size_t(g)].count;
    EXPECT_EQ(mirrored, 1) << "two flips are a turn, not a mirror";
}

TEST_F(RenderInstancing, ManyDistinctMeshesGetOneGroupEach) {
    std::vector<eng::MeshPtr> meshes;
    for (int i = 0; i < 300; ++i) {
        // The boxes have equal geometry but are separate mesh objects, so grouping must go by
        // identity and not by content. Two cubes per mesh make 600 renderers in 300 groups.
        meshes.push_back(eng::MeshBuilder().AddBox({0, 0, 0}, {1, 1, 1}).Build());
        for (int k = 0; k < 2; ++k)
            test::MakeCube({float(i % 10) - 5.f, float(k), 30}, test::Lit(Color::red()))
                ->GetComponent<eng::MeshFilter>()
                ->SetMesh(meshes.back());
    }
    const eng::FramePlan& f = Frame();
    ASSERT_EQ(Opaque(f), 300);
    for (int g = f.passes[0].opaqueBegin; g < f.passes[0].opaqueEnd; ++g) EXPECT_EQ(f.groups[std::size_t(g)].count, 2);
    // Each Frame call steps the world, so the two ends of this range are read from two successive
    // frames. Nothing in the scene changes between them, which is why the difference still has to
    // be 300.
    EXPECT_EQ(Frame().passes[0].opaqueEnd - Frame().passes[0].opaqueBegin, 300) << "the same next frame";
}

// One renderer is given no mesh, the other a mesh without vertices. Both stand in front of the
// camera, so being out of view can't explain the zero count.
TEST_F(RenderInstancing, RenderersWithoutAMeshDrawNothing) {
    eng::GameObject* go = eng::GameObject::Create("Bare");
    go->transform().SetPosition({0, 0, 5});
    go->AddComponent<eng::MeshRenderer>(test::Lit(Color::red()));
    eng::MeshRenderer* empty = test::MakeCube({0, 0, 5}, test::Lit(Color::red()));
    empty->GetComponent<eng::MeshFilter>()->SetMesh(std::make_shared<eng::Mesh>());
    const eng::FramePlan& f = Frame();
    EXPECT_EQ(f.passes[0].visibleRenderers, 0);
    EXPECT_TRUE(f.instances.empty());
}

}  // namespace
