// What each camera draws and which lights light it, run headless.
#include <gtest/gtest.h>

#include "engine/render/quality.h"
#include "engine/render/render_server.h"
#include "engine/render/screen.h"
#include "tests/engine/render/render_scene.h"
#include "tests/support/test_world.h"

namespace {

using eng::LayerMask;

// Checks what each camera pass lists as drawn, culled or lit by reading the numbers in the
// server's frame plan, so no pixel is looked at. A test builds its scene, then calls Frame(),
// which steps the world once and hands back the plan that step left in the render server. A change
// to a mask, a transform or a setting is therefore judged only after the next Frame(). The screen
// size is fixed before each test because the shape of the view, and with it what lies outside,
// depends on it.
class RenderCulling : public ::testing::Test {
protected:
    void SetUp() override { eng::Screen::SetSize(1280, 720); }
    // Returns a reference into the server, not a copy, so read what is needed from it before the
    // next call steps the world again.
    const eng::FramePlan& Frame() {
        tw.Step();
        return eng::RenderServer::Get().lastFrame();
    }
    test::TestWorld tw;
};

TEST_F(RenderCulling, ARendererDrawsOnlyForCamerasWhoseMaskHoldsItsLayer) {
    // Bit(0) | Bit(4) is 1 + 16 = 17: it holds layers 0 and 4 but not 1, which a comparison of
    // plain numbers would get wrong. Layer 31 is the top bit, hence the unsigned 1u in the shift.
    struct Case {
        int layer;
        std::uint32_t mask;
        bool drawn;
    } cases[] = {
        {0, LayerMask::kEverything, true}, {0, 0, false},          {5, LayerMask::Bit(5), true},
        {5, ~LayerMask::Bit(5), false},    {31, 1u << 31, true},   {4, LayerMask::Bit(0) | LayerMask::Bit(4), true},
        {1, LayerMask::Bit(0) | LayerMask::Bit(4), false},
    };
    eng::Camera* cam = test::MakeCamera();
    for (const Case& c : cases) {
        eng::MeshRenderer* r = test::MakeCube({0, 0, 5}, test::Lit(eng::Color::red()), c.layer);
        cam->SetCullingMask(c.mask);
        EXPECT_EQ(Frame().passes[0].visibleRenderers, c.drawn ? 1 : 0) << "layer " << c.layer << " mask " << c.mask;
        // The cube must be gone before the next case, or the count of 0 or 1 would include it.
        eng::DestroyImmediate(&r->gameObject());
    }
}

TEST_F(RenderCulling, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    test::MakeCamera();
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    eng::MeshRenderer* child = test::MakeCube({0, 0, 5}, test::Lit(eng::Color::red()), 0, &parent->transform());
    eng::MeshRenderer* other = test::MakeCube({1, 0, 5}, test::Lit(eng::Color::red()));
    EXPECT_EQ(Frame().passes[0].visibleRenderers, 2);
    // Only the parent is switched off: the child cube has to drop out through its inactive
    // ancestor while the other cube stays, so 2 becomes 1.
    parent->SetActive(false);
    EXPECT_EQ(Frame().passes[0].visibleRenderers, 1);
    other->SetEnabled(false);
    EXPECT_EQ(Frame().passes[0].visibleRenderers, 0);
    parent->SetActive(true);
    other->SetEnabled(true);
    EXPECT_EQ(Frame().passes[0].visibleRenderers, 2);
    eng::Destroy(&child->gameObject());
    // Destroy, unlike DestroyImmediate, is given a step to take effect before the server's list is
    // read.
    tw.Step();
    EXPECT_EQ(eng::RenderServer::Get().meshRenderers().size(), 1u);
    EXPECT_EQ(Frame().passes[0].visibleRenderers, 1);
}

TEST_F(RenderCulling, RenderersOutsideTheViewAreCulled) {
    eng::Camera* cam = test::MakeCamera();
    cam->SetFarClipPlane(100);
    // The cubes are one unit wide and the camera looks along +z from the origin. At z 0.2 a cube
    // spans -0.3 to 0.7, so part of it is still in front; at z 99 it ends at 99.5, just inside the
    // far plane of 100.
    struct Case {
        eng::Vector3 position;
        bool visible;
    } cases[] = {
        {{0, 0, 5}, true},     {{0, 0, -5}, false},  {{0, 0, 99}, true}, {{0, 0, 150}, false},
        {{60, 0, 10}, false},  {{0, 40, 10}, false}, {{0, 0, 0.2f}, true},  // straddles the near plane
        {{10, 0, 10}, true},
    };
    for (const Case& c : cases) {
        eng::MeshRenderer* r = test::MakeCube(c.position, test::Lit(eng::Color::red()));
        const eng::CameraPass& pass = Frame().passes[0];
        EXPECT_EQ(pass.visibleRenderers, c.visible ? 1 : 0) << c.position.x << " " << c.position.y << " " << c.position.z;
        // With a single renderer in the scene, visible and culled must add up to 1.
        EXPECT_EQ(pass.culledRenderers, c.visible ? 0 : 1);
        eng::DestroyImmediate(&r->gameObject());
    }
}

TEST_F(RenderCulling, ALightLightsOnlyLayersInItsMask) {
    ASSERT_GE(test::NightLayer(), 0);
    test::MakeCamera();
    eng::Light* sun = test::MakeLight(eng::LightType::Directional, {0, 10, 0});
    sun->SetCullingMask(~LayerMask::GetMask("Noc"));
    eng::Light* night = test::MakeLight(eng::LightType::Point, {0, 2, 5});
    night->SetCullingMask(LayerMask::GetMask("Noc"));
    eng::QualitySettings::SetPixelLightCount(4);
    test::MakeCube({-1, 0, 5}, test::Lit(eng::Color::red()), 0);
    test::MakeCube({1, 0, 5}, test::Lit(eng::Color::green()), LayerMask::NameToLayer("Noc"));
    const eng::FramePlan& frame = Frame();
    const eng::CameraPass& pass = frame.passes[0];
    ASSERT_EQ(pass.directionalCount, 1);
    ASSERT_EQ(pass.pointCount, 1);
    ASSERT_EQ(frame.instances.size(), 2u);
    for (const eng::InstanceData& i : frame.instances) {
        // The w of the emission carries the light bits as a float. Bit 0 stands for the only
        // directional light and kPointLightBit for the first point light, so each cube must have
        // exactly one bit set.
        int bits = int(i.emission.w);
        // Cubes are told apart by colour, so the test does not depend on the order of the
        // instances.
        bool nightLayer = i.color.g > 0.5f;
        EXPECT_EQ(bits, nightLayer ? 1 << eng::kPointLightBit : 1) << (nightLayer ? "night cube" : "day cube");
    }
    eng::QualitySettings::SetQualityLevel(eng::QualitySettings::GetQualityLevel());
}

TEST_F(RenderCulling, OnlyTheNearestPointLightsWithinTheQualityBudgetAreApplied) {
    eng::Camera* cam = test::MakeCamera();
    cam->transform().SetPosition({0, 0, 0});
    // Created out of order, so the expected lists hold only if the pass sorts by distance: a
    // budget of 3 keeps 5, 10, 30 and drops 50, and a budget of 8 is more than the four lights
    // there are.
    for (float z : {50.f, 5.f, 30.f, 10.f}) test::MakeLight(eng::LightType::Point, {0, 0, z})->SetRange(2);
    struct Case {
        int budget;
        std::vector<float> applied;
    } cases[] = {{0, {}}, {1, {5}}, {3, {5, 10, 30}}, {8, {5, 10, 30, 50}}};
    for (const Case& c : cases) {
        eng::QualitySettings::SetPixelLightCount(c.budget);
        const eng::CameraPass& pass = Frame().passes[0];
        ASSERT_EQ(pass.pointCount, int(c.applied.size())) << "budget " << c.budget;
        for (std::size_t i = 0; i < c.applied.size(); ++i) EXPECT_FLOAT_EQ(pass.points[i].position.z, c.applied[i]);
    }
    eng::QualitySettings::SetQualityLevel(eng::QualitySettings::GetQualityLevel());
}

TEST_F(RenderCulling, EachCameraCountsWhatItSees) {
    eng::Camera* world = test::MakeCamera("World");
    world->SetCullingMask(~LayerMask::GetMask("UI"));
    eng::Camera* ui = test::MakeCamera("Ui", "Untagged");
    // The higher depth puts this camera second, which is why passes[1] is read as the UI pass
    // below.
    ui->SetDepth(1);
    ui->SetClearFlags(eng::CameraClearFlags::Depth);
    ui->SetCullingMask(LayerMask::GetMask("UI"));
    for (int i = 0; i < 3; ++i) test::MakeCube({float(i), 0, 6}, test::Lit(eng::Color::red()));
    test::MakeCube({0, 1, 6}, test::Lit(eng::Color::blue()), LayerMask::NameToLayer("UI"));
    const eng::FramePlan& frame = Frame();
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(frame.passes[0].visibleRenderers, 3);
    EXPECT_EQ(frame.passes[1].visibleRenderers, 1);
    // The server's total is the sum over the passes: 3 + 1.
    EXPECT_EQ(eng::RenderServer::Get().stats().visibleRenderers, 4);
}

}  // namespace
