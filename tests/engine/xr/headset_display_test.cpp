// The simulated headset's display settings, the image tracker with its target, how the device
// is held and the sensor's handedness.
#include <gtest/gtest.h>

#include "engine/input/sensors.h"
#include "engine/platform/orientation.h"
#include "engine/xr/image_tracker.h"
#include "engine/xr/vendor_runtime.h"
#include "engine/xr/xr.h"
#include "tests/support/test_world.h"

namespace {

using eng::xr::VendorRuntime;

// The rows run in order on one runtime, and a rate that is not offered leaves the last accepted
// one. So 60 and 0 still read 120, and 91 is not rounded to its neighbour but ignored, leaving the
// 90 set just before.
TEST(HeadsetDisplay, TheSimulatedHeadsetOffersThreeRatesAndKeepsOnlyOfferedOnes) {
    test::TestWorld tw;
    ASSERT_TRUE(VendorRuntime::present());
    EXPECT_EQ(VendorRuntime::displayFrequenciesAvailable(), (std::vector<float>{72, 90, 120}));
    EXPECT_EQ(VendorRuntime::displayFrequency(), 72);
    const struct {
        float asked, now;
    } cases[] = {{120, 120}, {60, 120}, {0, 120}, {90, 90}, {91, 90}};
    for (const auto& c : cases) {
        VendorRuntime::SetDisplayFrequency(c.asked);
        EXPECT_EQ(VendorRuntime::displayFrequency(), c.now) << c.asked;
    }
}

// Unlike the display rate, a foveation level out of range is not ignored but moved to the nearest
// end of 0 to 4: 7 gives 4 and -1 gives 0.
TEST(HeadsetDisplay, FoveationIsClampedAndWithoutARuntimeNothingIsOffered) {
    test::TestWorld tw;
    const struct {
        int asked, now;
    } cases[] = {{3, 3}, {4, 4}, {7, 4}, {-1, 0}};
    for (const auto& c : cases) {
        VendorRuntime::SetFoveationLevel(c.asked);
        EXPECT_EQ(VendorRuntime::foveationLevel(), c.now) << c.asked;
    }
    // From here the runtime is simulated as absent: queries still answer, with an empty list and
    // zeros.
    VendorRuntime::Simulate({false});
    EXPECT_FALSE(VendorRuntime::present());
    EXPECT_TRUE(VendorRuntime::displayFrequenciesAvailable().empty());
    EXPECT_EQ(VendorRuntime::displayFrequency(), 0);
    EXPECT_EQ(VendorRuntime::foveationLevel(), 0) << "a new simulation forgets the settings";
    // Built while the first world still exists; constructing it is enough to bring the headset
    // back.
    test::TestWorld next;
    EXPECT_TRUE(VendorRuntime::present()) << "each world has the headset again";
}

// Zero and negative scales are refused and the last good one stays, so both rows after 0.9 still
// read 0.9. Values above 1 are accepted.
TEST(HeadsetDisplay, TheEyeTextureScaleRefusesNothingToDraw) {
    test::TestWorld tw;
    using eng::xr::XR;
    EXPECT_EQ(XR::eyeTextureResolutionScale(), 1);
    const struct {
        float asked, now;
    } cases[] = {{0.9f, 0.9f}, {0, 0.9f}, {-1, 0.9f}, {1.5f, 1.5f}};
    for (const auto& c : cases) {
        XR::SetEyeTextureResolutionScale(c.asked);
        EXPECT_EQ(XR::eyeTextureResolutionScale(), c.now) << c.asked;
    }
}

TEST(ImageTracker, TheTargetReportsEachChangeOnceAndTakesThePoseWhileTracked) {
    test::TestWorld tw;
    eng::GameObject* rodic = eng::GameObject::Create("Kostka");
    // The parent stands away from the origin so that a pose wrongly applied in world space would
    // show: a local z of 0.3 must end at 100.3.
    rodic->transform().SetPosition({0, 0, 100});
    eng::GameObject* cil = eng::GameObject::Create("Cil", &rodic->transform());
    auto* target = cil->AddComponent<eng::xr::ImageTarget>();
    std::vector<bool> zmeny;
    target->trackingChanged.AddListener([&](bool t) { zmeny.push_back(t); });
    tw.Step(2);
    EXPECT_TRUE(zmeny.empty()) << "lost from the start is no change";
    eng::xr::ImageTracker::SetPose({0, 0.1f, 0.3f}, eng::Euler(0, 45, 0));
    eng::xr::ImageTracker::SetTracking(true);
    // Three steps while tracked must still report a single change.
    tw.Step(3);
    EXPECT_EQ(zmeny, (std::vector<bool>{true}));
    EXPECT_NEAR(eng::Distance(cil->transform().position(), {0, 0.1f, 100.3f}), 0, 1e-4f) << "relative to its parent";
    eng::xr::ImageTracker::SetTracking(false);
    // The tracker's pose moves after tracking is lost, so a target that kept copying it would jump
    // to (1, 1, 101).
    eng::xr::ImageTracker::SetPose({1, 1, 1}, eng::Euler(0, 0, 0));
    tw.Step(2);
    EXPECT_EQ(zmeny, (std::vector<bool>{true, false}));
    EXPECT_NEAR(eng::Distance(cil->transform().position(), {0, 0.1f, 100.3f}), 0, 1e-4f) << "lost, it stays where it was seen";
}

// The first world lives in its own block and is gone before the second one is made.
TEST(DeviceOrientation, FollowsTheScreenUntilTheDeviceReportsAndEachWorldForgets) {
    using D = eng::DeviceOrientation;
    {
        test::TestWorld tw;
        EXPECT_EQ(eng::Orientation::device(), D::LandscapeLeft);
        eng::Orientation::Set(eng::ScreenOrientation::Portrait);
        EXPECT_EQ(eng::Orientation::device(), D::Portrait);
        // The screen stays in Portrait throughout, so these readings show that a reported device
        // position wins over the screen's.
        for (D d : {D::FaceUp, D::FaceDown, D::Unknown, D::LandscapeRight}) {
            eng::Orientation::SetDevice(d);
            EXPECT_EQ(eng::Orientation::device(), d);
        }
        // Puts the screen back, so that the last check concerns the device alone: its last report
        // was LandscapeRight, and the new world must not remember it.
        eng::Orientation::Set(eng::ScreenOrientation::LandscapeLeft);
    }
    test::TestWorld tw;
    EXPECT_EQ(eng::Orientation::device(), D::LandscapeLeft);
}

// The sensor's right-handed report of a left-handed turn, turned back by mirroring x and y
// (which is what negating z and w does for a rotation).
TEST(AttitudeSensor, ARightHandedReportMirrorsBackToTheTurn) {
    // The third turn mixes all three axes, so that a wrong sign on any one component shows.
    const eng::Quaternion turns[] = {eng::Euler(0, 10, 0), eng::Euler(20, 0, 0), eng::Euler(5, -30, 12)};
    for (const eng::Quaternion& q : turns) {
        const eng::Quaternion a = eng::RightHandedAttitude(q);
        // The components are given as w, x, y, z. For a turn of 10 degrees about y the result is
        // the negated quaternion, which is the same rotation, and so the check compares angles and
        // not components.
        const eng::Quaternion back(-a.w, a.x, a.y, -a.z);
        EXPECT_NEAR(eng::Angle(back, q), 0, 1e-3f);
    }
    const eng::Quaternion vpravo = eng::RightHandedAttitude(eng::Euler(0, 10, 0));
    EXPECT_LT(vpravo.y, 0) << "a right turn is negative about the sensor's up axis";
}

}  // namespace
