// The rig's select press: the hand controller's main button or trigger through the input
// facade, or a phone viewer's screen touch away from its edges; nothing in the rig's first
// second. And button mode: a control fires on each new press while it stays under the ray.
#include <gtest/gtest.h>

#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "engine/input/touch.h"
#include "scenes/vr.h"
#include "tests/_Skripty/VR/rig_fixture.h"

namespace {

using rigtest::Rig;
using rigtest::VR;
using Typ = hra::VR_Kamera::TypStisknuti;
using eng::xr::XR;

enum class Zdroj { Tlacitko, Spoust, Dotyk };

// One frame's answers to the three questions: pressed just now, held, released just now. The
// defaulted comparison lets whole sequences be compared as vectors.
struct Stisky {
    bool dolu, drzeni, nahoru;
    bool operator==(const Stisky&) const = default;
};

// Reads all three without stepping, so they describe the same frame.
Stisky Precti(hra::VR_Kamera& rig) {
    return {rig.StisknutiVRTlacitka(Typ::Dolu), rig.StisknutiVRTlacitka(Typ::Drzeni), rig.StisknutiVRTlacitka(Typ::Nahoru)};
}

// A press held for three frames starting `zacatek` seconds after the rig was made: the edges
// it gives frame by frame, from the frame it goes down to the one after it is lifted.
std::vector<Stisky> Stisk(Zdroj zdroj, double zacatek) {
    rigtest::RigScene s;
    // The touch counts as a press only for a phone viewer, the controller for a headset, so the
    // source decides the mode before the rig is made.
    hra::VR_System::_vr = zdroj == Zdroj::Dotyk ? VR::GoogleVRTlacitkove : VR::OculusQuest;
    eng::InputSystem& input = eng::InputSystem::Install();
    scenes::BuildVRKontroler();
    int id = XR::Connect("Right", eng::xr::kHandController | eng::xr::Right).id;
    hra::VR_Kamera* rig = s.MakeRig();
    // The rig's first second runs from MakeRig, so `zacatek` says how far into it or beyond it the
    // press begins.
    s.tw.StepSeconds(zacatek);
    auto nastav = [&](bool dolu) {
        if (zdroj == Zdroj::Tlacitko) XR::SetFeature(id, eng::xr::BoolFeature::PrimaryButton, dolu);
        if (zdroj == Zdroj::Spoust) XR::SetFeature(id, eng::xr::BoolFeature::TriggerButton, dolu);
        if (zdroj == Zdroj::Dotyk) {
            // The touch lands at x 640, the middle of the 1280 wide screen and far from the edges
            // where it would be ignored. Begin and End must use the same finger number.
            input.touchscreen().SetPresent(true);
            if (dolu) input.touchscreen().Begin(1, {640, 300});
            else input.touchscreen().End(1, {640, 300});
        }
    };
    std::vector<Stisky> out;
    nastav(true);
    // Three readings while held and two after the release make the five entries that the expected
    // lists contain.
    for (int i = 0; i < 3; ++i) {
        s.tw.Step();
        out.push_back(Precti(*rig));
    }
    nastav(false);
    for (int i = 0; i < 2; ++i) {
        s.tw.Step();
        out.push_back(Precti(*rig));
    }
    return out;
}

TEST(RigPress, EdgesOfTheFacadeAndOfATouchOnlyAfterTheRigsFirstSecond) {
    const Stisky nic{false, false, false};
    // The frame that goes down counts as held too, the release frame does not, and each edge lasts
    // exactly one frame.
    const std::vector<Stisky> poSekunde = {{true, true, false}, {false, true, false}, {false, true, false},
                                           {false, false, true}, nic};
    // A lifted finger is still listed in its last frame, so it counts as held there too.
    std::vector<Stisky> dotykPoSekunde = poSekunde;
    // Entry 3 is the first frame after the release.
    dotykPoSekunde[3].drzeni = true;
    for (Zdroj zdroj : {Zdroj::Tlacitko, Zdroj::Spoust, Zdroj::Dotyk}) {
        SCOPED_TRACE(int(zdroj));
        EXPECT_EQ(Stisk(zdroj, 1.2), zdroj == Zdroj::Dotyk ? dotykPoSekunde : poSekunde);
        // Starting at 0.3 s, the five frames end well inside the first second, so every entry must
        // be empty.
        EXPECT_EQ(Stisk(zdroj, 0.3), std::vector<Stisky>(5, nic)) << "inside the first second, even held";
    }
}

TEST(RigPress, AButtonHeldFromTheFirstSecondCountsOnlyAsHeldAfterIt) {
    rigtest::RigScene s;
    scenes::BuildVRKontroler();
    int id = XR::Connect("Right", eng::xr::kHandController | eng::xr::Right).id;
    hra::VR_Kamera* rig = s.MakeRig();
    s.tw.StepSeconds(0.5);
    XR::SetFeature(id, eng::xr::BoolFeature::PrimaryButton, true);
    // Pressed at 0.5 s and read at 1.1 s: the press edge fell into the blocked second and must not
    // be delivered late, but the button is still down.
    s.tw.StepSeconds(0.6);
    EXPECT_EQ(Precti(*rig), (Stisky{false, true, false}));
}

TEST(RigPress, APhoneViewerTouchAtTheScreensLeftOrRightTenthIsNoPress) {
    const struct {
        // A tenth of 1280 is 128, and both borders belong to the dead zone: 128 and 1152 are no
        // press, while 129 and 1151 are.
        float x;
        bool stisk;
    } pripady[] = {{50, false}, {128, false}, {129, true}, {640, true}, {1151, true}, {1152, false}, {1250, false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.x);
        rigtest::RigScene s;
        // The facade is left out, so a press can come only from the touch, and the rig logs that
        // it is missing.
        hra::VR_System::_vr = VR::GoogleVRTlacitkove;
        eng::InputSystem& input = eng::InputSystem::Install();
        hra::VR_Kamera* rig = s.MakeRig();
        s.tw.StepSeconds(1.2);
        input.touchscreen().SetPresent(true);
        input.touchscreen().Begin(3, {p.x, 300});
        s.tw.Step();
        EXPECT_EQ(rig->StisknutiVRTlacitkaDolu(), p.stisk);
        EXPECT_TRUE(s.tw.log().Contains("VR Kamera: Nemam VR Kontroler")) << "no facade in this scene";
    }
}

TEST_F(Rig, InButtonModeAControlFiresOnEachNewPressWhileItStaysUnderTheRay) {
    scenes::BuildVRKontroler();
    int id = XR::Connect("Right", eng::xr::kHandController | eng::xr::Right).id;
    eng::Button* arcade = Button("Arcade", {0, 0});
    MakeRig();
    AimAt(*arcade);
    // Long enough to pass the blocked first second and to have the control selected before the
    // first press.
    tw.StepSeconds(1.2);
    ASSERT_EQ(Selected(), &arcade->gameObject());
    for (int stisk = 1; stisk <= 3; ++stisk) {
        XR::SetFeature(id, eng::xr::BoolFeature::TriggerButton, true);
        // Several frames with the trigger down must still give one click. The two frames after the
        // release give the next round a new press edge without the hand moving.
        tw.Step(4);
        EXPECT_EQ(Clicks("Arcade"), stisk) << "held: once";
        XR::SetFeature(id, eng::xr::BoolFeature::TriggerButton, false);
        tw.Step(2);
    }
    // Longer than the two seconds after which gaze selection would fire.
    tw.StepSeconds(3);
    EXPECT_EQ(Clicks("Arcade"), 3) << "no dwell in button mode";
}

TEST_F(Rig, TheHandThatGaveInputLastPointsWhileChangingIsAllowed) {
    scenes::BuildVRKontroler();
    int levy = XR::Connect("Left", eng::xr::kHandController | eng::xr::Left).id;
    int pravy = XR::Connect("Right", eng::xr::kHandController | eng::xr::Right).id;
    MakeRig();
    tw.Step(3);
    EXPECT_EQ(rig->KontrolerStrana(), rigtest::Strana::Prava) << "the right hand first, when it is listed";
    // The secondary button is not the one that selects, so the hand changes on any input of this
    // kind and not only on a select press. It is released again so that the next call gives a new
    // press.
    auto stiskni = [&](int id) {
        XR::SetFeature(id, eng::xr::BoolFeature::SecondaryButton, true);
        tw.Step(2);
        XR::SetFeature(id, eng::xr::BoolFeature::SecondaryButton, false);
        tw.Step(2);
    };
    stiskni(levy);
    EXPECT_EQ(rig->KontrolerStrana(), rigtest::Strana::Leva);
    // Changing the hand also moves the reticle under that hand's own angle object, and
    // KontrolerTransform returns the matching pointer.
    EXPECT_EQ(rig->reticle.canvas->parent()->name(), "UhelOffsetLevy");
    EXPECT_EQ(rig->KontrolerTransform(), pointerLeft);
    rig->SetMuzuMenitStranu(false);
    // This press must leave the side alone, so it is repeated below once changing is allowed
    // again.
    stiskni(pravy);
    EXPECT_EQ(rig->KontrolerStrana(), rigtest::Strana::Leva) << "changing is off";
    rig->SetMuzuMenitStranu(true);
    stiskni(pravy);
    EXPECT_EQ(rig->KontrolerStrana(), rigtest::Strana::Prava);
    EXPECT_EQ(rig->reticle.canvas->parent()->name(), "UhelOffsetPravy");
}

}  // namespace
