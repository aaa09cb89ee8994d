// The headset's display settings: the refresh rate with its first-run default and the start
// rate, foveation as stored or by its configured default, and the render scale's rounding and
// bounds with the per-device default.
#include <gtest/gtest.h>

#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/VR/Oculus/VR_OculusNastaveni.h"
#include "_Skripty/VR/Oculus/VR_RenderScaleNastaveni.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/device.h"
#include "engine/store/prefs.h"
#include "engine/ui/default_controls.h"
#include "engine/xr/vendor_runtime.h"
#include "engine/xr/xr.h"
#include "scenes/init_dialogs.h"
#include "tests/support/test_world.h"

namespace {

using hra::VR_OculusNastaveni;
using hra::VR_RenderScaleNastaveni;
using eng::xr::VendorRuntime;

// Each test starts with empty preferences, no known start rate and a Quest as the headset, then
// builds the settings panel through Oculus() and reads the outcome from the simulated runtime, the
// preferences and the log. The dialog and localization managers are built up front because the
// unsupported-device message needs both.
class Displej : public ::testing::Test {
protected:
    Displej() {
        eng::Prefs::DeleteAll();
        // The start rate is static and 0 means it was not taken yet, so a value from an earlier
        // test would hide whether this one took it.
        VR_OculusNastaveni::defaultniFrekvence = 0;
        hra::VR_System::_vr = hra::VR_System::VR::OculusQuest;
        scenes::BuildDialogManager();
        eng::GameObject::Create("GUILokalizaceManager")->AddComponent<hra::GUILokalizaceManager>();
    }
    ~Displej() override {
        VR_OculusNastaveni::defaultniFrekvence = 0;
        hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
        eng::SystemInfo::Override(std::nullopt);
    }
    // Without a rig the panel wakes but has nothing to apply its settings to, which lets a test
    // look at the waiting state and add the rig later.
    VR_OculusNastaveni* Oculus(bool rig = true) {
        if (rig) eng::GameObject::Create("VR Rig")->AddComponent<hra::VR_Kamera>();
        // Wired before it wakes, as the scene wires it.
        eng::GameObject* panel = eng::GameObject::Create("VR settings");
        panel->SetActive(false);
        auto* n = panel->AddComponent<VR_OculusNastaveni>();
        n->frekvence.toggle = eng::DefaultControls::CreateToggle(nullptr, "Highest refresh rate", "Highest refresh rate");
        n->frekvence.hodnota = eng::DefaultControls::CreateText(nullptr, "", "Refresh rate Value");
        panel->SetActive(true);
        // The settings are applied in the frames after waking, so callers get the panel once that
        // had its chance to happen.
        tw.Step(2);
        return n;
    }
    int Dialogy() { return int(eng::FindObjectsOfType<hra::DialogOkno>().size()); }

    test::TestWorld tw;
};

TEST_F(Displej, TheHighestRateIsTheFirstRunDefaultAndTheToggleGoesBackToTheStartRate) {
    VR_OculusNastaveni* n = Oculus();
    EXPECT_EQ(eng::Prefs::GetInt("VROculusNejvyssiFrekvence"), 1);
    EXPECT_EQ(VendorRuntime::displayFrequency(), 120);
    // The start rate is remembered before the display is raised, so 72 is kept here while the
    // display already runs at 120. Taken afterwards, it would be 120 and the toggle could not go
    // back.
    EXPECT_EQ(VR_OculusNastaveni::defaultniFrekvence, 72);
    EXPECT_TRUE(n->frekvence.toggle->isOn());
    // The label follows with a delay, and 1.1 seconds is enough for it. A toggle puts the dots
    // back at once, so an outdated rate is not shown meanwhile.
    tw.StepSeconds(1.1);
    EXPECT_EQ(n->frekvence.hodnota->text(), "120Hz");
    n->ProvedNejvyssiFrekvenciToggle();
    EXPECT_EQ(VendorRuntime::displayFrequency(), 72);
    EXPECT_EQ(eng::Prefs::GetInt("VROculusNejvyssiFrekvence"), 0);
    EXPECT_EQ(n->frekvence.hodnota->text(), "...");
    EXPECT_EQ(Dialogy(), 0);
    n->ProvedNejvyssiFrekvenciToggle();
    EXPECT_EQ(VendorRuntime::displayFrequency(), 120);
}

TEST_F(Displej, AChoiceMadeOnceIsNotOverwrittenAndWaitsForTheRig) {
    eng::Prefs::SetInt("VROculusNejvyssiFrekvence", 0);
    // This second key marks that the first-run default was already written. Without it a stored 0
    // could not be told from a first run and would be raised to the highest rate.
    eng::Prefs::SetInt("VROculusNejvyssiFrekvence_defaultNastavena", 1);
    VR_OculusNastaveni* n = Oculus(false);
    EXPECT_EQ(VR_OculusNastaveni::defaultniFrekvence, 0) << "no rig, nothing applied yet";
    eng::GameObject::Create("VR Rig")->AddComponent<hra::VR_Kamera>();
    tw.Step(2);
    // Once the rig exists the start rate is taken and, with 0 stored, the display stays at it.
    EXPECT_EQ(VR_OculusNastaveni::defaultniFrekvence, 72);
    EXPECT_EQ(VendorRuntime::displayFrequency(), 72);
    EXPECT_FALSE(n->frekvence.toggle->isOn());
    EXPECT_TRUE(tw.log().Contains("VR Oculus Init"));
}

// Before the start rate was taken there is nothing to go back to; 0 Hz is no rate.
TEST_F(Displej, ABackToggleBeforeTheStartRateIsKnownKeepsTheDisplaysRate) {
    VR_OculusNastaveni* n = Oculus(false);
    n->ProvedNejvyssiFrekvenciToggle();
    EXPECT_EQ(VendorRuntime::displayFrequency(), 72);
    // The display reads 72 either way, so only the missing message shows that going back was
    // skipped rather than done with some value.
    EXPECT_FALSE(tw.log().Contains("Frekvence puvodni"));
}

TEST_F(Displej, ASingleRateDeviceKeepsItAndTheToggleSaysItIsNotSupported) {
    // The runtime is present, offers 60 Hz as its single rate and runs at it, so the highest rate
    // and the start rate are the same and a toggle has nothing to switch between.
    VendorRuntime::Simulate({true, {60}, 60});
    VR_OculusNastaveni* n = Oculus();
    EXPECT_EQ(VendorRuntime::displayFrequency(), 60);
    n->ProvedNejvyssiFrekvenciToggle();
    EXPECT_EQ(VendorRuntime::displayFrequency(), 60);
    // Exactly one dialog must be open before the next line takes element 0 of the list.
    ASSERT_EQ(Dialogy(), 1);
    EXPECT_EQ(eng::FindObjectsOfType<hra::DialogOkno>()[0]->dialogText->text(),
              hra::GUILokalizaceManager::instance->LokalizaceZarizeniNeniPodporovano());
}

TEST_F(Displej, WithoutTheRuntimeNothingIsAppliedAndTheChoicesStay) {
    VendorRuntime::Simulate({false});
    eng::Prefs::SetInt("VROculus_FFR", 2);
    VR_OculusNastaveni* n = Oculus();
    // Longer than the label's delay, so the check covers more than the first frames.
    tw.StepSeconds(1.1);
    EXPECT_FALSE(tw.log().Contains("VR Oculus Init")) << "it waits for the runtime";
    n->ProvedNejvyssiFrekvenciToggle();
    EXPECT_EQ(Dialogy(), 0) << "without the runtime there is nothing to tell";
    EXPECT_EQ(eng::Prefs::GetInt("VROculus_FFR"), 2);
    // An absent runtime reports 0 Hz, which also shows that no rate was pushed to it.
    EXPECT_EQ(VendorRuntime::displayFrequency(), 0);
}

TEST_F(Displej, AStoredFoveationIsAppliedAsStoredAndOnlyTheDefaultIsConverted) {
    using T = VR_OculusNastaveni::FFRNastaveni::TypFFR;
    // A stored number is used as the runtime's level unchanged, so 4 stays 4, and a stored 0 wins
    // although it means off. Only with no key is the configured type translated: Off to 0, High to
    // 3 and HighTop to 4.
    const struct {
        const char* popis;
        int ulozeno;  // -1: none
        T vychozi;
        int ocekavano;
    } cases[] = {
        {"none stored, default high", -1, T::High, 3}, {"none stored, default high top", -1, T::HighTop, 4},
        {"none stored, default off", -1, T::Off, 0},    {"stored off beats the default", 0, T::High, 0},
        {"stored high top", 4, T::Off, 4},
    };
    for (const auto& c : cases) {
        // A world of its own for each case keeps the previous rig and settings object from acting
        // on this one.
        test::TestWorld w;
        eng::Prefs::DeleteAll();
        // A negative value leaves the key absent. Zero can't play that part because it is a real
        // level.
        if (c.ulozeno >= 0) eng::Prefs::SetInt("VROculus_FFR", c.ulozeno);
        eng::GameObject::Create("VR Rig")->AddComponent<hra::VR_Kamera>();
        auto* n = eng::GameObject::Create("VR settings")->AddComponent<VR_OculusNastaveni>();
        // The object is active and has already woken here, so the default takes effect only
        // because it is read in the frames below.
        n->FFR.nastaveni = c.vychozi;
        w.Step(2);
        EXPECT_EQ(VendorRuntime::foveationLevel(), c.ocekavano) << c.popis;
    }
    // Each press after the first asks for a different level than the one before, so a button that
    // did nothing would be caught.
    const struct {
        void (VR_OculusNastaveni::*proved)();
        int uroven;
        const char* log;
    } tlacitka[] = {{&VR_OculusNastaveni::FFRHigh, 3, "FFR High"},
                    {&VR_OculusNastaveni::FFRMedium, 2, "FFR Medium"},
                    {&VR_OculusNastaveni::FFRLow, 1, "FFR Low"},
                    {&VR_OculusNastaveni::FFROff, 0, "FFR Off"}};
    VR_OculusNastaveni* n = Oculus();
    for (const auto& t : tlacitka) {
        (n->*t.proved)();
        EXPECT_EQ(VendorRuntime::foveationLevel(), t.uroven);
        // The fallback of -1 keeps a missing key from passing as the stored level 0 of the off
        // button.
        EXPECT_EQ(eng::Prefs::GetInt("VROculus_FFR", -1), t.uroven);
        EXPECT_TRUE(tw.log().Contains(t.log));
    }
}

// Adds the render scale slider to the same starting state: empty preferences and VR on, both of
// which a test may change before it calls Slider().
class Meritko : public Displej {
protected:
    // The slider and text are attached after the component is added but before its first frame, in
    // which the scale is loaded and shown. Preferences, device and VR mode therefore have to be
    // set before this call.
    VR_RenderScaleNastaveni* Slider() {
        auto* r = eng::GameObject::Create("Render scale")->AddComponent<VR_RenderScaleNastaveni>();
        r->slider = eng::DefaultControls::CreateSlider(&r->transform(), "Render scale");
        r->slider->SetMinValue(VR_RenderScaleNastaveni::kNejnizsi);
        r->slider->SetMaxValue(2);
        r->text = eng::DefaultControls::CreateText(&r->transform(), "", "Render scale Value");
        tw.Step();
        return r;
    }
};

TEST_F(Meritko, AValueNearOneIsOneAndTheBoundsHoldAboveZero) {
    VR_RenderScaleNastaveni* r = Slider();
    // 0.99 and 1.01 snap to 1 while 0.9 is far enough away to stay. 2.5 is cut to 2, and 0, -3 and
    // 0.3 are raised to 0.5, so a zero or negative scale can't reach the eye textures.
    const struct {
        float hodnota, ulozeno;
        const char* text;
    } cases[] = {{0.99f, 1, "100%"}, {1.01f, 1, "100%"}, {2.5f, 2, "200%"}, {0.9f, 0.9f, "90%"},
                 {0, 0.5f, "50%"},   {-3, 0.5f, "50%"},  {0.3f, 0.5f, "50%"}};
    for (const auto& c : cases) {
        // Called directly and not through the slider, whose own limits would cut 2.5 or -3 before
        // the method saw them.
        r->ZmenHodnotu(c.hodnota);
        EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("VRRenderScale_Nastaveni"), c.ulozeno) << c.hodnota;
        EXPECT_FLOAT_EQ(eng::xr::XR::eyeTextureResolutionScale(), c.ulozeno) << c.hodnota;
        EXPECT_EQ(r->text->text(), c.text) << c.hodnota;
    }
    r->ZmenHodnotu(1);
    // The argument is a step added to the current value: 1 - 0.1 = 0.9, which is outside the range
    // that snaps back to 1. The slider has to move along with the applied scale.
    r->ProvedTlacitko(-0.1f);
    EXPECT_NEAR(eng::xr::XR::eyeTextureResolutionScale(), 0.9f, 1e-5f);
    EXPECT_NEAR(r->slider->value(), 0.9f, 1e-5f);
}

TEST_F(Meritko, TheFirstRunDefaultIsByDeviceAndAppliedInVR) {
    eng::DeviceInfo crystal;
    crystal.name = "Pimax Crystal Light";
    // Set before the component exists, because the first-run default is chosen by the device name.
    // The fixture's destructor removes the override again.
    eng::SystemInfo::Override(crystal);
    VR_RenderScaleNastaveni* r = Slider();
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("VRRenderScale_Nastaveni"), 0.7f);
    EXPECT_FLOAT_EQ(eng::xr::XR::eyeTextureResolutionScale(), 0.7f);
    EXPECT_TRUE(r->slider->gameObject().activeSelf());
    EXPECT_EQ(r->text->text(), "70%");
}

TEST_F(Meritko, OutsideVRTheSliderIsHiddenAndNothingApplied) {
    // A stored 0.6 makes a wrongly applied scale visible; with no key, an untouched 1 would prove
    // less.
    eng::Prefs::SetFloat("VRRenderScale_Nastaveni", 0.6f);
    hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
    VR_RenderScaleNastaveni* r = Slider();
    EXPECT_FALSE(r->slider->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(eng::xr::XR::eyeTextureResolutionScale(), 1);
}

}  // namespace
