// Camera maths, run headless: screen and viewport conversions, rays, viewports, depth order.
#include <gtest/gtest.h>

#include "engine/render/render_server.h"
#include "engine/render/screen.h"
#include "tests/engine/render/render_scene.h"
#include "tests/support/test_world.h"

namespace {

using eng::Vector2;
using eng::Vector3;

// A hundredth of a pixel, since the expected positions are worked out exactly.
constexpr float kPixel = 1e-2f;

void ExpectNear(Vector3 a, Vector3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

class RenderCamera : public ::testing::Test {
protected:
    // The pixel values expected in these tests are worked out for this size, with the screen's
    // centre at (640, 360).
    void SetUp() override { eng::Screen::SetSize(1280, 720); }
    test::TestWorld tw;
};

TEST_F(RenderCamera, KnownPointsLandWhereAPerspectiveCameraPutsThem) {
    eng::Camera* cam = test::MakeCamera();
    cam->SetFieldOfView(90);
    // With a 90 degree vertical field, a point at height d at distance d is on the top edge.
    struct Case {
        Vector3 world;
        // In x and y these are pixels counted from the bottom left; z is the depth in front of the
        // camera in world units.
        Vector3 screen;
    } cases[] = {
        {{0, 0, 10}, {640, 360, 10}},
        {{0, 10, 10}, {640, 720, 10}},
        {{0, -5, 5}, {640, 0, 5}},
        {{10 * 1280.f / 720.f, 0, 10}, {1280, 360, 10}},
        {{-2, 1, 4}, {640 - 2.f / 4.f * 360.f, 360 + 1.f / 4.f * 360.f, 4}},
    };
    // At 90 degrees half the height, 360 pixels, spans as many units as the depth. The point (-2,
    // 1, 4) thus lands at 640 - 180 = 460 and 360 + 90 = 450.
    for (const Case& c : cases)
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, kPixel, "world " + std::to_string(c.world.y));
}

TEST_F(RenderCamera, ScreenPointsRoundTripThroughRaysForMovedAndTurnedCameras) {
    struct Pose {
        Vector3 position;
        Vector3 euler;
        float fov;
        eng::Rect viewport;
    } poses[] = {
        {{0, 0, 0}, {0, 0, 0}, 60, {0, 0, 1, 1}},
        {{5, 2, -7}, {20, 45, 0}, 75, {0, 0, 1, 1}},
        {{-3, 10, 4}, {80, -120, 15}, 40, {0.5f, 0.25f, 0.5f, 0.5f}},
    };
    // The third pose's viewport covers x 640 to 1280 and y 180 to 540, so points such as (0, 0)
    // lie outside it. The conversions must still undo each other there.
    const Vector2 screens[] = {{640, 360}, {0, 0}, {1279, 719}, {100, 600}, {900, 50}};
    for (const Pose& pose : poses) {
        eng::Camera* cam = test::MakeCamera();
        cam->transform().SetPosition(pose.position);
        cam->transform().SetEulerAngles(pose.euler);
        cam->SetFieldOfView(pose.fov);
        cam->SetRect(pose.viewport);
        for (Vector2 s : screens) {
            eng::Ray ray = cam->ScreenPointToRay(s);
            EXPECT_NEAR(eng::Magnitude(ray.direction), 1.f, 1e-5f);
            // Rays start on the near plane, not at the camera. The distance is measured along the
            // forward axis because a slanted ray's origin lies farther from the camera than the
            // plane itself.
            EXPECT_NEAR(eng::Dot(ray.origin - pose.position, cam->transform().forward()), cam->nearClipPlane(), 1e-3f);
            for (float distance : {1.f, 25.f, 400.f}) {
                Vector3 world = ray.GetPoint(distance);
                Vector3 back = cam->WorldToScreenPoint(world);
                EXPECT_NEAR(back.x, s.x, 0.05f) << "fov " << pose.fov << " distance " << distance;
                EXPECT_NEAR(back.y, s.y, 0.05f) << "fov " << pose.fov << " distance " << distance;
                // The tolerance grows with distance, from 0.01 at 1 to 4 at 400, because a small
                // error in pixels spreads out with depth.
                ExpectNear(cam->ScreenToWorldPoint(back), world, 1e-2f * distance, "screen to world");
            }
        }
    }
}

TEST_F(RenderCamera, ViewportPointsAreRelativeToTheCameraRect) {
    eng::Camera* cam = test::MakeCamera();
    cam->SetRect({0.5f, 0.f, 0.5f, 0.5f});
    // Half of 1280 and half of 720 give a rect 640 wide and 360 high that starts at x 640. The
    // aspect follows this rect and not the screen.
    EXPECT_EQ(cam->pixelRect(), (eng::Rect{640, 0, 640, 360}));
    EXPECT_EQ(cam->pixelWidth(), 640);
    EXPECT_FLOAT_EQ(cam->aspect(), 640.f / 360.f);
    Vector3 ahead{0, 0, 10};
    ExpectNear(cam->WorldToViewportPoint(ahead), {0.5f, 0.5f, 10}, 1e-5f, "centre of the viewport");
    // The viewport's middle is 640 + 320 = 960 across and 180 up.
    ExpectNear(cam->WorldToScreenPoint(ahead), {960, 180, 10}, kPixel, "centre of the right-bottom quarter");
    Vector3 corner = cam->ViewportToWorldPoint({1, 1, 10});
    ExpectNear(cam->WorldToViewportPoint(corner), {1, 1, 10}, 1e-4f, "viewport corner");
    ExpectNear(cam->WorldToScreenPoint(corner), {1280, 360, 10}, kPixel, "screen corner");
}

TEST_F(RenderCamera, RectIsClampedToTheScreen) {
    eng::Camera* cam = test::MakeCamera();
    struct Case {
        eng::Rect given, kept;
    } cases[] = {
        {{-0.5f, 0.2f, 1.f, 0.5f}, {0.f, 0.2f, 0.5f, 0.5f}},
        {{0.8f, 0.8f, 0.5f, 0.5f}, {0.8f, 0.8f, 0.2f, 0.2f}},
        {{2.f, 0.f, 1.f, 1.f}, {1.f, 0.f, 0.f, 1.f}},
    };
    for (const Case& c : cases) {
        cam->SetRect(c.given);
        EXPECT_NEAR(cam->rect().x, c.kept.x, 1e-6f);
        EXPECT_NEAR(cam->rect().y, c.kept.y, 1e-6f);
        EXPECT_NEAR(cam->rect().width, c.kept.width, 1e-6f);
        EXPECT_NEAR(cam->rect().height, c.kept.height, 1e-6f);
    }
}

TEST_F(RenderCamera, PointsBehindTheCameraHaveNegativeDepth) {
    eng::Camera* cam = test::MakeCamera();
    // The camera looks along +z from z 5, so the origin lies 5 units behind it.
    cam->transform().SetPosition({0, 0, 5});
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, 0}).z, 0);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 0}).z, -5, 1e-5f);
}

TEST_F(RenderCamera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    eng::Camera* other = test::MakeCamera("Other", "Untagged");
    eng::Camera* first = test::MakeCamera("First");
    eng::Camera* second = test::MakeCamera("Second");
    // The untagged camera was made first, so being first is not enough without the tag, though it
    // does count among all cameras.
    EXPECT_EQ(eng::Camera::main(), first);
    EXPECT_EQ(eng::Camera::allCamerasCount(), 3);
    first->SetEnabled(false);
    EXPECT_EQ(eng::Camera::main(), second);
    // Switching off the object removes its camera just as disabling the camera does, and no tagged
    // camera is left. Switching it on again brings back `second`, because `first` is still
    // disabled.
    second->gameObject().SetActive(false);
    EXPECT_EQ(eng::Camera::main(), nullptr);
    EXPECT_EQ(eng::Camera::allCameras(), std::vector<eng::Camera*>{other});
    second->gameObject().SetActive(true);
    EXPECT_EQ(eng::Camera::main(), second);
}

TEST_F(RenderCamera, CamerasDrawInAscendingDepthWhateverTheirOrder) {
    eng::Camera* top = test::MakeCamera("Top");
    top->SetDepth(100);
    eng::Camera* back = test::MakeCamera("Back");
    back->SetDepth(-1);
    eng::Camera* middle = test::MakeCamera("Middle");
    middle->SetDepth(5);
    // The step renders the frame, so the passes can be read only after it.
    tw.Step();
    const auto& passes = eng::RenderServer::Get().lastFrame().passes;
    ASSERT_EQ(passes.size(), 3u);
    // Made in the order 100, -1, 5 and drawn as -1, 5, 100, so creation order plays no part, and
    // the highest depth is drawn last, over the others.
    EXPECT_EQ(passes[0].view.camera, back);
    EXPECT_EQ(passes[1].view.camera, middle);
    EXPECT_EQ(passes[2].view.camera, top);
}

TEST_F(RenderCamera, ACopiedCameraIsEnabledOnItsOwn) {
    eng::Camera* cam = test::MakeCamera();
    cam->SetFieldOfView(33);
    eng::Camera* copy = eng::Instantiate(*cam);
    EXPECT_FLOAT_EQ(copy->fieldOfView(), 33);
    // The copy has to be counted as an enabled camera itself, not merely carry over the settings.
    EXPECT_EQ(eng::Camera::allCamerasCount(), 2);
    // With the original gone, the copy must remain in the list, which shows that its entry does
    // not depend on the camera it was copied from.
    eng::DestroyImmediate(&cam->gameObject());
    EXPECT_EQ(eng::Camera::allCameras(), std::vector<eng::Camera*>{copy});
}

}  // namespace
