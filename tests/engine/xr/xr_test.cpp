// The simulated XR layer: devices and their feature values, the hand anchors and the head
// that follow them, haptics, and the vendor runtime's gamepad and recentring.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input_system.h"
#include "engine/xr/tracking.h"
#include "engine/xr/vendor_runtime.h"
#include "engine/xr/xr.h"
#include "tests/support/test_world.h"

namespace {

using eng::xr::XR;

// The inner block ends the first world before the second begins; a controller that outlived it
// would turn up in the first listing.
TEST(XrDevices, EachWorldStartsWithoutDevicesAndListsThemByCharacteristics) {
    {
        test::TestWorld tw;
        XR::Connect("Left", eng::xr::kHandController | eng::xr::Left);
    }
    test::TestWorld tw;
    std::vector<eng::xr::InputDevice> devices;
    XR::GetDevices(devices);
    EXPECT_TRUE(devices.empty()) << "a new world forgets the old one's controllers";
    XR::Connect("Headset", eng::xr::HeadMounted | eng::xr::TrackedDevice);
    const auto left = XR::Connect("Left", eng::xr::kHandController | eng::xr::Left);
    const auto right = XR::Connect("Right", eng::xr::kHandController | eng::xr::Right);
    // The mask picks both hands and leaves out the headset, which lacks the Controller bit. The
    // order of connecting is kept, so the left hand comes first.
    XR::GetDevicesWithCharacteristics(eng::xr::Controller, devices);
    // Stops the test here on a wrong size, since the next line indexes the list.
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].id, left.id);
    EXPECT_EQ(XR::FirstWith(eng::xr::Controller | eng::xr::Right)->id, right.id);
    EXPECT_EQ(eng::xr::CharacteristicsText(left.characteristics), "HeldInHand, TrackedDevice, Controller, Left");
}

TEST(XrDevices, AHeadsetHasOnlyItsPoseAndAGoneDeviceReadsNothing) {
    test::TestWorld tw;
    const auto head = XR::Connect("Headset", eng::xr::HeadMounted | eng::xr::TrackedDevice);
    const auto hand = XR::Connect("Right", eng::xr::kHandController | eng::xr::Right);
    bool pressed = false;
    float value = 0;
    // Starts at ones, so reading zeros proves that the call wrote the headset's resting velocity.
    eng::Vector3 velocity(1.f);
    EXPECT_FALSE(XR::TryGetFeatureValue(head, eng::xr::BoolFeature::PrimaryButton, pressed));
    EXPECT_FALSE(XR::TryGetFeatureValue(head, eng::xr::FloatFeature::Trigger, value));
    EXPECT_TRUE(XR::TryGetFeatureValue(head, eng::xr::Vector3Feature::DeviceVelocity, velocity));
    EXPECT_EQ(velocity, eng::Vector3(0.f));
    XR::SetFeature(hand.id, eng::xr::FloatFeature::Grip, 0.4f);
    EXPECT_TRUE(XR::TryGetFeatureValue(hand, eng::xr::FloatFeature::Grip, value));
    EXPECT_FLOAT_EQ(value, 0.4f);
    // The local copy of the device outlives the connection; reading through it must fail and leave
    // the 7 in place.
    XR::Disconnect(hand.id);
    value = 7;
    EXPECT_FALSE(XR::TryGetFeatureValue(hand, eng::xr::FloatFeature::Grip, value));
    EXPECT_EQ(value, 7) << "untouched";
}

// Every feature of a device read at once answers as reading that feature alone: what a
// headset lacks, what a hand holds, and a device gone since.
TEST(XrDevices, AReadingAnswersEveryFeatureAsItsOwnReadDoes) {
    using namespace eng::xr;
    test::TestWorld tw;
    const auto head = XR::Connect("Headset", HeadMounted | TrackedDevice);
    const auto hand = XR::Connect("Right", kHandController | Right);
    const auto gone = XR::Connect("Left", kHandController | Left);
    // Trigger, stick and acceleration values depend on the id, so a reading that took another
    // device's data would differ. The headset is given the same features as the hands, and whether
    // it answers them is left to the comparison below.
    for (int id : {head.id, hand.id, gone.id}) {
        XR::SetFeature(id, BoolFeature::GripButton, true);
        XR::SetFeature(id, FloatFeature::Trigger, 0.25f + float(id));
        XR::SetFeature(id, Vector2Feature::Primary2DAxis, eng::Vector2(0.5f, -float(id)));
        XR::SetFeature(id, Vector3Feature::DeviceAngularAcceleration, eng::Vector3(float(id), 2, 3));
        XR::SetFeature(id, QuaternionFeature::DeviceRotation, eng::Quaternion(0, 1, 0, 0));
    }
    // Taken before the disconnect on purpose: the last two checks need a reading older than the
    // loss of its device.
    const DeviceReading goneReading = XR::Read(gone);
    XR::Disconnect(gone.id);
    const std::pair<const char*, InputDevice> devices[] = {{"headset", head}, {"hand", hand}, {"gone", gone}};
    for (const auto& [what, d] : devices) {
        const DeviceReading r = XR::Read(d);
        for (int f = 0; f < int(BoolFeature::Count); ++f) {
            // Both outputs start equal, so they still match when neither call writes, and differ
            // if one writes a value the other does not.
            bool alone = false, read = false;
            EXPECT_EQ(r.TryGetFeatureValue(BoolFeature(f), read), XR::TryGetFeatureValue(d, BoolFeature(f), alone)) << what << f;
            EXPECT_EQ(read, alone) << what << f;
        }
        // The starting -1 is a value no device was given, and the same goes for the nines below.
        float t1 = -1, t2 = -1;
        EXPECT_EQ(r.TryGetFeatureValue(FloatFeature::Trigger, t1), XR::TryGetFeatureValue(d, FloatFeature::Trigger, t2)) << what;
        EXPECT_EQ(t1, t2) << what;
        eng::Vector2 a1(9), a2(9);
        EXPECT_EQ(r.TryGetFeatureValue(Vector2Feature::Primary2DAxis, a1), XR::TryGetFeatureValue(d, Vector2Feature::Primary2DAxis, a2)) << what;
        EXPECT_EQ(a1, a2) << what;
        eng::Vector3 v1(9), v2(9);
        EXPECT_EQ(r.TryGetFeatureValue(Vector3Feature::DeviceAngularAcceleration, v1),
                  XR::TryGetFeatureValue(d, Vector3Feature::DeviceAngularAcceleration, v2)) << what;
        EXPECT_EQ(v1, v2) << what;
        // Starts as a half turn about z, while the stored rotation is a half turn about x, so a
        // write cannot be mistaken for the starting value.
        eng::Quaternion q1(0, 0, 0, 1), q2(0, 0, 0, 1);
        EXPECT_EQ(r.TryGetFeatureValue(QuaternionFeature::DeviceRotation, q1), XR::TryGetFeatureValue(d, QuaternionFeature::DeviceRotation, q2)) << what;
        EXPECT_EQ(q1, q2) << what;
    }
    float kept = 0;
    EXPECT_TRUE(goneReading.TryGetFeatureValue(FloatFeature::Trigger, kept)) << "a reading keeps what the device read then";
    // Exact comparison is fine here, as the stored value came from the same expression.
    EXPECT_EQ(kept, 0.25f + float(gone.id));
}

TEST(XrTracking, HandAnchorsFollowTheirControllerAndRecordHapticsOnlyWithOne) {
    test::TestWorld tw;
    eng::GameObject* go = eng::GameObject::Create("LeftHandAnchor");
    auto* anchor = go->AddComponent<eng::xr::HandController>();
    anchor->hand = eng::xr::Hand::Left;
    // A refused impulse is not counted either, so the count further down starts from zero.
    EXPECT_FALSE(anchor->SendHapticImpulse(0.5f, 1)) << "no controller in the hand";
    EXPECT_EQ(anchor->haptics.count, 0);
    // The right controller is connected first, so an anchor that simply took the first device
    // would follow the wrong hand.
    XR::Connect("Right", eng::xr::kHandController | eng::xr::Right);
    const auto left = XR::Connect("Left", eng::xr::kHandController | eng::xr::Left);
    XR::SetFeature(left.id, eng::xr::QuaternionFeature::DeviceRotation, eng::Euler(0, 90, 0));
    // The anchor takes the controller's rotation during a step. A turn of 90 degrees about y
    // carries forward onto right.
    tw.Step();
    EXPECT_NEAR(eng::Angle(go->transform().forward(), eng::kRight), 0, 1e-3);
    // The strength is cut from 1.5 to 1, while the duration is recorded as given.
    EXPECT_TRUE(anchor->SendHapticImpulse(1.5f, 0.25f));
    EXPECT_EQ(anchor->haptics.count, 1);
    EXPECT_EQ(anchor->haptics.amplitude, 1) << "clamped to 0..1";
    EXPECT_EQ(anchor->haptics.duration, 0.25f);
}

TEST(XrTracking, TheHeadFollowsTheHeadset) {
    test::TestWorld tw;
    eng::GameObject* head = eng::GameObject::Create("Head");
    head->AddComponent<eng::xr::HeadPose>();
    // The rotation is set directly, with no device connected by the test, and the head still has
    // to follow it in the next step.
    XR::SetHeadRotation(eng::Euler(0, -30, 0));
    tw.Step();
    EXPECT_NEAR(eng::Angle(head->transform().forward(), eng::Euler(0, -30, 0) * eng::kForward), 0, 1e-3);
}

TEST(XrVendorRuntime, TheGamepadIsTheEnginePadAndRecentresAreCounted) {
    using R = eng::xr::VendorRuntime;
    test::TestWorld tw;
    // Asked before any input system is installed by this test: a button reads as up and a trigger
    // as 0.
    EXPECT_FALSE(R::Get(R::Button::A));
    EXPECT_EQ(R::Get(R::Axis1D::PrimaryIndexTrigger), 0);
    eng::InputSystem& input = eng::InputSystem::Install();
    eng::Gamepad& pad = input.AddGamepad("Pad");
    const struct {
        R::Button button;
        eng::GamepadButton padButton;
    } cases[] = {{R::Button::A, eng::GamepadButton::South},
                 {R::Button::B, eng::GamepadButton::East},
                 {R::Button::X, eng::GamepadButton::West},
                 {R::Button::Y, eng::GamepadButton::North},
                 {R::Button::PrimaryShoulder, eng::GamepadButton::LeftShoulder},
                 {R::Button::SecondaryShoulder, eng::GamepadButton::RightShoulder}};
    // A step follows both the press and the release, because GetDown and GetUp speak of the change
    // in the latest step while Get tells the held state. Each button is let go before the next
    // row, so the rows do not mix.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.button));
        pad.Set(c.padButton, true);
        tw.Step();
        EXPECT_TRUE(R::GetDown(c.button));
        EXPECT_TRUE(R::Get(c.button));
        pad.Set(c.padButton, false);
        tw.Step();
        EXPECT_TRUE(R::GetUp(c.button));
        EXPECT_FALSE(R::Get(c.button));
    }
    // The two triggers get different values, so swapped sides would be noticed.
    pad.SetAxis(eng::GamepadAxis::LeftTrigger, 0.3f);
    pad.SetAxis(eng::GamepadAxis::RightTrigger, 0.95f);
    tw.Step();
    EXPECT_FLOAT_EQ(R::Get(R::Axis1D::PrimaryIndexTrigger), 0.3f);
    EXPECT_FLOAT_EQ(R::Get(R::Axis1D::SecondaryIndexTrigger), 0.95f);
    R::RecenterPose();
    R::RecenterPose();
    EXPECT_EQ(R::recenterCount(), 2);
    // Removes the input system installed above. The checks in this test are all EXPECTs, so a
    // failed one does not skip this line.
    eng::ShutdownInput();
}

}  // namespace
