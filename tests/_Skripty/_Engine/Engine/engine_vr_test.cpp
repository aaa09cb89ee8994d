// The run controller's headset hooks: the turrets' instant tilt, the defender's wider head
// range and a swipe's halved sensitivity on a stand-alone headset.
#include <gtest/gtest.h>

#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/xr/xr.h"
#include "scenes/vr.h"
#include "tests/_Skripty/_Engine/Engine/engine_fixture.h"

namespace {

using namespace enginetest;
using Ovladani = hra::VR_Kontroler::VRKontrolerOvladani;

// Headset() has to run before Vzlet and before the pointers below are used. Each row builds the
// headset anew and destroys the VR_System at its end, so no second one meets the next row.
class EngineVR : public EngineScena {
protected:
    // The scene's VR steering and facade, on a headset with a right controller.
    void Headset() {
        system = eng::GameObject::Create("VR_System")->AddComponent<hra::VR_System>();
        // Chosen before Nacti, so the run controller starts up already in VR.
        hra::VR_System::_vr = VR::OculusQuest;
        Nacti();
        vr = scenes::BuildVROvladani();
        kontroler = scenes::BuildVRKontroler();
        eng::xr::XR::Connect("Right", eng::xr::kHandController | eng::xr::Right);
        // One frame lets the steering see the controller just connected.
        tw.Step();
    }
    hra::VR_System* system = nullptr;
    hra::VR_Ovladani* vr = nullptr;
    hra::VR_Kontroler* kontroler = nullptr;
};

// Cannoneer and Defender get 1600 instead of 30, a tilt that practically jumps to its target. Only
// the Defender's head range grows, from 20 to 60.
TEST_F(EngineVR, TurretsFollowTheTiltAtOnceAndTheDefenderLooksSixtyDegreesAround) {
    const struct {
        Mode mode;
        float lerp;
        float rozsah;
    } cases[] = {{Mode::Explorer, 30, 20}, {Mode::Madness, 30, 20}, {Mode::Cannoneer, 1600, 20}, {Mode::Defender, 1600, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::JmenoModu(c.mode));
        Headset();
        Vzlet(c.mode);
        EXPECT_EQ(vr->kontroler.naklonVertikalni.lerpRychlost, c.lerp);
        EXPECT_EQ(vr->pohled.rozsah, eng::Vector3(c.rozsah));
        eng::DestroyImmediate(&system->gameObject());
    }
}

TEST_F(EngineVR, ASwipingControllerSteersAtHalfTheSensitivityOnAStandaloneHeadset) {
    const struct {
        VR mode;
        Ovladani ovladani;
        float podil;
    } cases[] = {{VR::OculusQuest, Ovladani::Swipe, 0.5f}, {VR::OculusQuest, Ovladani::NaklonVertikalni, 1},
                 {VR::GoogleVRTlacitkove, Ovladani::Swipe, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(hra::VRNazev(c.mode));
        Headset();
        // Replaces the headset that Headset() has set, before the run begins.
        hra::VR_System::_vr = c.mode;
        Vzlet();
        kontroler->kontrolerOvladani = c.ovladani;
        Volant({1, 0});
        tw.StepSeconds(0.2);
        // Halving needs both conditions. The second row has the stand-alone headset without a
        // swipe, the third a swipe without that headset, and both keep the full product of turning
        // speed and sensitivity.
        EXPECT_NEAR(E().x, E().rychlostZataceni * E().citlivost * c.podil, 1e-4);
        eng::DestroyImmediate(&system->gameObject());
    }
}

}  // namespace
