// The frame builder keeps each renderer's world values between frames while nothing they come
// from changed: whatever changes, the next frame draws the renderer where it now is.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/rect_transform.h"
#include "tests/engine/render/one_camera_test.h"

namespace {

// Checks that the instance matrices in the frame plan follow whatever moved a renderer, even when
// an earlier frame left values to reuse. A Chain holds the transforms a case may change: the cube,
// its parent, its grandparent and an unrelated transform to move things under. Each test draws at
// least one frame before its change, since without it there would be nothing old to draw by
// mistake. ExpectDrawnAt then compares the plan with the transform's matrix as it is at that
// moment.
struct Chain {
    eng::Transform* grand;
    eng::Transform* parent;
    eng::MeshRenderer* cube;
    eng::Transform* other;
};

using RenderFrameReuse = test::OneCameraTest;

// The one instance drawn has the renderer's world matrix now.
void ExpectDrawnAt(const eng::FramePlan& f, const eng::Transform& t, const char* what) {
    ASSERT_EQ(f.instances.size(), 1u) << what;
    eng::Matrix4 m = t.localToWorldMatrix();
    const eng::InstanceData& d = f.instances[0];
    // The instance stores the upper three rows of the matrix, while Matrix4 is indexed by column
    // first, hence m[col][row]. The w of each row is the translation, so row0.w is the world x.
    const eng::Vector4* rows[3] = {&d.row0, &d.row1, &d.row2};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_NEAR((*rows[row])[col], m[col][row], 1e-4f) << what;
}

TEST_F(RenderFrameReuse, AChangeAnywhereAlongTheChainMovesTheDrawnRenderer) {
    struct Case {
        const char* what;
        std::function<void(Chain&)> change;
    } cases[] = {
        {"the renderer moved", [](Chain& c) { c.cube->transform().SetLocalPosition({1, 0, 8}); }},
        {"the renderer turned", [](Chain& c) { c.cube->transform().SetLocalEulerAngles({0, 30, 0}); }},
        {"the parent moved", [](Chain& c) { c.parent->SetLocalPosition({0, 2, 0}); }},
        {"the parent scaled", [](Chain& c) { c.parent->SetLocalScale({2, 1, 1}); }},
        {"the grandparent turned", [](Chain& c) { c.grand->SetLocalEulerAngles({0, 10, 0}); }},
        {"the renderer put under another parent", [](Chain& c) { c.cube->transform().SetParent(c.other, false); }},
        {"the parent put under another parent", [](Chain& c) { c.parent->SetParent(c.other, false); }},
    };
    Chain c{};
    c.grand = &eng::GameObject::Create("Grand")->transform();
    c.other = &eng::GameObject::Create("Other")->transform();
    c.other->SetLocalPosition({-1, 1, 2});
    for (const Case& k : cases) {
        // Parent and cube are made anew for each case because some cases move them under another
        // transform; the grandparent is shared and only has its rotation put back at the end.
        c.parent = &eng::GameObject::Create("Parent", c.grand)->transform();
        c.cube = test::MakeCube({0, 0, 8}, test::Lit(eng::Color::red()), 0, c.parent);
        ExpectDrawnAt(Frame(), c.cube->transform(), k.what);
        // A second frame with nothing changed, so the change meets values that have already been
        // carried over once.
        Frame();
        k.change(c);
        ExpectDrawnAt(Frame(), c.cube->transform(), k.what);
        // Destroyed on its own, since in one case the cube no longer hangs under the parent.
        eng::DestroyImmediate(&c.cube->gameObject());
        eng::DestroyImmediate(&c.parent->gameObject());
        c.grand->SetLocalEulerAngles({0, 0, 0});
    }
}

// Anchors move a rect transform without the change a plain transform records.
TEST_F(RenderFrameReuse, ARendererUnderARectTransformFollowsItsAnchors) {
    eng::GameObject* panel = eng::GameObject::CreateWith<eng::RectTransform>("Panel");
    auto* rect = static_cast<eng::RectTransform*>(&panel->transform());
    eng::MeshRenderer* cube = test::MakeCube({0, 0, 8}, test::Lit(eng::Color::red()), 0, rect);
    Frame();
    rect->SetAnchoredPosition({2, 1});
    ExpectDrawnAt(Frame(), cube->transform(), "the panel moved by its anchors");
}

TEST_F(RenderFrameReuse, ANewMeshOrNewVerticesAreDrawnAndCulledAsTheyNowAre) {
    eng::MeshRenderer* cube = test::MakeCube({0, 0, 8}, test::Lit(eng::Color::red()));
    eng::MeshFilter* filter = cube->GetComponent<eng::MeshFilter>();
    ASSERT_EQ(Frame().passes[0].visibleRenderers, 1);

    auto sphere = eng::Meshes::Sphere(8);
    filter->SetMesh(sphere);
    const eng::FramePlan& f = Frame();
    ASSERT_EQ(f.groups.size(), 1u);
    EXPECT_EQ(f.groups[0].mesh, sphere.get()) << "another mesh";

    // A private copy, because the vertices are edited below and the built-in cube is shared.
    auto own = std::make_shared<eng::Mesh>(*eng::Meshes::Cube());
    filter->SetMesh(own);
    EXPECT_EQ(Frame().passes[0].visibleRenderers, 1);
    std::vector<eng::Vector3> behind = own->vertices();
    // With the cube at z 8 this puts its vertices around z -92. The mesh pointer stays the same,
    // so the change can be noticed only through the mesh's contents.
    for (eng::Vector3& v : behind) v.z -= 100;
    own->SetVertices(behind);
    EXPECT_EQ(Frame().passes[0].visibleRenderers, 0) << "the same mesh, its vertices moved behind the camera";

    // A renderer without a mesh counts as not visible but stays usable: the sphere set next must
    // show again.
    filter->SetMesh(nullptr);
    EXPECT_EQ(Frame().passes[0].visibleRenderers, 0);
    filter->SetMesh(sphere);
    EXPECT_EQ(Frame().passes[0].visibleRenderers, 1) << "the mesh given back";
}

// Renderers enabled and disabled swap places in the server's list; each keeps its own pose.
TEST_F(RenderFrameReuse, RenderersThatSwapPlacesKeepTheirOwnPoses) {
    eng::MeshRenderer* a = test::MakeCube({-2, 0, 8}, test::Lit(eng::Color::red()));
    eng::MeshRenderer* b = test::MakeCube({0, 0, 8}, test::Lit(eng::Color::red()));
    eng::MeshRenderer* c = test::MakeCube({2, 0, 8}, test::Lit(eng::Color::red()));
    Frame();
    // Disabling the first one makes another renderer take its place in the list, where values kept
    // by place would be the wrong ones.
    a->SetEnabled(false);
    const eng::FramePlan& f = Frame();
    ASSERT_EQ(f.instances.size(), 2u);
    float xs[2] = {f.instances[0].row0.w, f.instances[1].row0.w};
    // Sorted because the order of the instances is not promised; only x 0 and x 2 may be left.
    std::sort(xs, xs + 2);
    EXPECT_FLOAT_EQ(xs[0], 0);
    EXPECT_FLOAT_EQ(xs[1], 2);
    (void)b;
    (void)c;
}

}  // namespace
