// VR steering: the scheme's value with a controller, the head direction without one, the
// gamepad's veto, the circular limit, and no value left over when nothing steers.
#include "tests/_Skripty/VR/Ovladani/vr_fixture.h"

namespace vrtest {
namespace {

using Ovladani = hra::VR_Kontroler::VRKontrolerOvladani;

// Tests that use a controller connect it before calling Postav, and the head tests leave it out.
// `vr` and `rig` are null until Postav has run, so V() must not be called before it.
class VRRizeni : public VRScena {
protected:
    // The steering, the facade and a rig whose head steers; `ovladani` is the player's scheme.
    void Postav(Ovladani ovladani) {
        // The scheme is stored as an integer before the facade and the steering are built. Tests
        // that change scheme later do it on the live facade through kontrolerOvladani.
        eng::Prefs::SetInt("VRKontrolerOvladani", int(ovladani));
        Kontroler();
        vr = scenes::BuildVROvladani();
        rig = &Rig();
        vr->SetGyroObjekt(rig->KameraTransform());
        tw.Step(2);
    }
    void Hlava(float pitch, float yaw, float roll) { XR::SetHeadRotation(eng::Euler(pitch, yaw, roll)); }
    eng::Vector3 V() const { return vr->vysledekJoysticku; }

    hra::VR_Ovladani* vr = nullptr;
    hra::VR_Kamera* rig = nullptr;
};

TEST_F(VRRizeni, TheThumbstickEasesTowardTheStickAt16AndBackAt5) {
    const int id = Connect(eng::xr::Hand::Right);
    Postav(Ovladani::Thumbstick);
    XR::SetFeature(id, eng::xr::Vector2Feature::Primary2DAxis, {1, 0});
    tw.Step();
    // Each frame closes a share of 16 times the frame time of the remaining gap. With a frame of
    // 0.01 s that would be 0.16 after the first frame and 0.16 + 0.84 * 0.16 = 0.2944 after the
    // second.
    const float tam = 16 * float(test::kFrame);
    EXPECT_NEAR(V().x, tam, 1e-4);
    tw.Step();
    EXPECT_NEAR(V().x, tam + (1 - tam) * tam, 1e-4);
    tw.StepSeconds(1);
    EXPECT_NEAR(V().x, 1, 1e-3);
    XR::SetFeature(id, eng::xr::Vector2Feature::Primary2DAxis, {0, 0});
    const float x = V().x;
    tw.Step();
    // On the way back the share is 5 times the frame time, so the same 0.01 s frame would leave
    // 95% of x.
    EXPECT_NEAR(V().x, x * (1 - 5 * float(test::kFrame)), 1e-4);
    EXPECT_EQ(V().z, 0);
}

TEST_F(VRRizeni, AGamepadInUseSilencesEveryScheme) {
    auto* schema = eng::GameObject::Create("Schema")->AddComponent<hra::KonfigurujJoystickyNastaveni>();
    const int id = Connect(eng::xr::Hand::Right);
    Postav(Ovladani::Thumbstick);
    XR::SetFeature(id, eng::xr::Vector2Feature::Primary2DAxis, {1, 1});
    // The yaw is there for Deaktivace: with the stick ignored, only the head can lift the value
    // above 0.1.
    Hlava(0, 15, 0);
    for (Ovladani o : {Ovladani::Thumbstick, Ovladani::NaklonVertikalni, Ovladani::Deaktivace}) {
        kontroler->kontrolerOvladani = o;
        // The previous round ended with the gamepad in use, so it is put away before the next
        // scheme is measured.
        schema->PouzivamGamepad(false);
        tw.StepSeconds(0.5);
        EXPECT_GT(eng::Magnitude(V()), 0.1f) << int(o);
        schema->PouzivamGamepad(true);
        // One frame must be enough, and the result is compared exactly: the veto cuts the value to
        // zero instead of easing it out.
        tw.Step();
        EXPECT_EQ(V(), eng::Vector3(0, 0, 0)) << int(o);
    }
}

TEST_F(VRRizeni, TiltIsReadAgainstTheOffsetPitchAndAddsTheStickWithinLengthOne) {
    const int id = Connect(eng::xr::Hand::Right);
    Postav(Ovladani::NaklonVertikalni);
    // So fast that three frames bring the tilt to its target; otherwise the easing would blur the
    // 1e-4 comparisons below.
    vr->kontroler.naklonVertikalni.lerpRychlost = 1600;
    const eng::Quaternion neutralni = eng::Euler(-30, 0, 0);
    XR::SetFeature(id, eng::xr::QuaternionFeature::DeviceRotation, neutralni);
    tw.Step(3);
    EXPECT_NEAR(eng::Magnitude(V()), 0, 1e-4) << "the neutral pose is pitched by the offset";
    // The sine of the yaw is the sideways part of the forward vector, so about 14.5 degrees gives
    // 0.25, which doubled is the 0.5 expected on x.
    const float yaw = std::asin(0.25f) * eng::Rad2Deg;  // forward.x 0.25, times 2
    XR::SetFeature(id, eng::xr::QuaternionFeature::DeviceRotation, neutralni * eng::Euler(0, yaw, 0));
    tw.Step(3);
    EXPECT_NEAR(V().x, 0.5f, 1e-4);
    EXPECT_NEAR(V().y, 0, 1e-4);
    vr->kontroler.thumbstick.aktivniVzdy = true;
    XR::SetFeature(id, eng::xr::Vector2Feature::Primary2DAxis, {0.8f, 0});
    // With the circular limit off the plain sum shows: 0.5 from the tilt plus 0.8 from the stick
    // is 1.3. Switching it on below shortens the same vector to 1.
    vr->kruhovyVysledekJoysticku = false;
    tw.StepSeconds(1);
    EXPECT_NEAR(V().x, 1.3f, 1e-3) << "tilt plus the eased stick";
    vr->kruhovyVysledekJoysticku = true;
    tw.Step();
    EXPECT_NEAR(V().x, 1, 1e-4) << "cut to length 1";
    // Whatever is left of the easing stick lies on x, so y shows the tilt alone: -2 * sin(10°),
    // about -0.35.
    XR::SetFeature(id, eng::xr::QuaternionFeature::DeviceRotation, neutralni * eng::Euler(10, 0, 0));
    XR::SetFeature(id, eng::xr::Vector2Feature::Primary2DAxis, {0, 0});
    tw.StepSeconds(1);
    EXPECT_NEAR(V().y, -2 * std::sin(10 * eng::Deg2Rad), 1e-3) << "tipped down steers down";
}

TEST_F(VRRizeni, WithoutAControllerTheHeadSteersWithinItsRange) {
    Postav(Ovladani::NaklonVertikalni);
    // The range is indexed by the result's axis, not by the angle's: rozsah.x divides the yaw, y
    // the pitch and z the roll. So a yaw of 30 in a range of 60 gives 0.5, 40 in 20 stops at 1,
    // and a range of zero gives 0 on its axis.
    const struct {
        eng::Vector3 rozsah;
        eng::Vector3 hlava;  // pitch, yaw, roll
        eng::Vector3 ocekavano;
    } cases[] = {
        {{20, 20, 20}, {0, 10, 0}, {0.5f, 0, 0}},   {{20, 20, 20}, {0, 40, 0}, {1, 0, 0}},
        {{60, 20, 20}, {0, 30, 0}, {0.5f, 0, 0}},   {{20, 20, 20}, {0, -10, 0}, {-0.5f, 0, 0}},
        {{20, 20, 20}, {10, 0, 0}, {0, -0.5f, 0}},  {{20, 20, 0}, {0, 0, 15}, {0, 0, 0}},
        {{20, 20, 20}, {0, 0, 10}, {0, 0, -0.5f}},  // rolled left (counter-clockwise)
    };
    for (const auto& c : cases) {
        vr->pohled.rozsah = c.rozsah;
        Hlava(c.hlava.x, c.hlava.y, c.hlava.z);
        // The value carries over from the case before, so it gets a second to settle.
        tw.StepSeconds(1);
        EXPECT_NEAR(V().x, c.ocekavano.x, 1e-3) << c.hlava.x << " " << c.hlava.y << " " << c.hlava.z;
        EXPECT_NEAR(V().y, c.ocekavano.y, 1e-3);
        EXPECT_NEAR(V().z, c.ocekavano.z, 1e-3);
    }
}

TEST_F(VRRizeni, NothingSteeringLeavesNoValueAndTheCubeModeIgnoresTheHead) {
    const int id = Connect(eng::xr::Hand::Right);
    Postav(Ovladani::Thumbstick);
    XR::SetFeature(id, eng::xr::Vector2Feature::Primary2DAxis, {1, 0});
    tw.StepSeconds(0.5);
    ASSERT_GT(V().x, 0.9f);
    // Both sources are closed here, the scheme and the head, while the stick is still pushed fully
    // to the right.
    kontroler->kontrolerOvladani = Ovladani::Deaktivace;
    vr->pohled.aktivni = false;
    tw.Step();
    EXPECT_EQ(V(), eng::Vector3(0, 0, 0)) << "the machine must not keep turning";
    // With the controller gone and the head allowed again, the head could steer; the zero below is
    // therefore owed to the cube mode.
    XR::Disconnect(id);
    vr->pohled.aktivni = true;
    hra::VR_System::_vr = VR::MergeCube;
    Hlava(0, 30, 0);
    tw.StepSeconds(0.5);
    EXPECT_EQ(V(), eng::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace vrtest
