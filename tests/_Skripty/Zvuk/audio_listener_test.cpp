// The global sound volume: the slider's key, mute and its images, and the keyboard shortcuts.
#include <gtest/gtest.h>

#include "_Skripty/Zvuk/AudioListenerNastaveni.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/store/prefs.h"
#include "engine/ui/default_controls.h"
#include "tests/support/test_world.h"

namespace {

// Each call makes a texture of its own, so the muted and unmuted pictures compare as different
// sprites although their pixels are equal.
eng::Sprite Obrazek() {
    const std::uint8_t px[4] = {255, 255, 255, 255};
    return eng::Sprite::Of(eng::Texture2D::FromPixels(1, 1, px));
}

// The listener's volume is global, so it is set to 1 both before and after each test to keep one
// test's volume out of the next.
class Hlasitost : public ::testing::Test {
protected:
    Hlasitost() {
        eng::AudioListener::SetVolume(1);
        eng::Transform* canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
        slider = eng::DefaultControls::CreateSlider(canvas, "Sound");
        tlacitko = eng::DefaultControls::CreateImage(canvas, "Mute");
    }
    ~Hlasitost() override {
        // Ends the scripted key input that the shortcut test installs, which would otherwise
        // outlast its test.
        eng::ShutdownInput();
        eng::AudioListener::SetVolume(1);
    }
    // Wires the slider's key component and the volume component on an inactive object, so both
    // wake with their fields filled in. The single frame at the end is needed because the stored
    // volume is applied on the first frame.
    hra::AudioListenerNastaveni* Vyrob(bool klavesy = false) {
        eng::GameObject* go = eng::GameObject::Create("Zvuk");
        go->SetActive(false);
        auto* klic = go->AddComponent<hra::GUISliderNastaveni_V2>();
        klic->klic = "globalniZvukHlasitost";
        klic->komponenty.slider = slider;
        auto* z = go->AddComponent<hra::AudioListenerNastaveni>();
        z->GUISliderNastaveni = klic;
        z->mute = {unmuted, muted, tlacitko};
        z->klavesoveZkratky = {klavesy, eng::Key::Plus, eng::Key::Minus, 0.1f};
        // This listener is what carries a moved slider to the volume: the key component stores the
        // value and Proved then applies it.
        slider->onValueChanged.AddSceneListener(z, [](hra::AudioListenerNastaveni& c, float) { c.Proved(); });
        go->SetActive(true);
        tw.Step();
        return z;
    }

    test::TestWorld tw;
    eng::Slider* slider = nullptr;
    eng::Image* tlacitko = nullptr;
    eng::Sprite unmuted = Obrazek(), muted = Obrazek();
};

TEST_F(Hlasitost, TheStoredVolumeAppliesOnTheFirstFrameAndNoneLeavesItAlone) {
    // A value other than the fixture's 1 shows that a missing key leaves the volume untouched
    // rather than resetting it.
    eng::AudioListener::SetVolume(0.9f);
    Vyrob();
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.9f) << "no stored volume";
    eng::Prefs::SetFloat("globalniZvukHlasitost", 0.4f);
    Vyrob();
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
}

TEST_F(Hlasitost, SliderStoresAndAppliesTheVolume) {
    Vyrob();
    // Storing and applying both happen inside this call, so no frame is stepped before the checks.
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("globalniZvukHlasitost"), 0.3f);
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.3f);
}

TEST_F(Hlasitost, MuteAndBackRestoresTheEarlierVolume) {
    eng::Prefs::SetFloat("globalniZvukHlasitost", 0.8f);
    hra::AudioListenerNastaveni* z = Vyrob();
    EXPECT_EQ(tlacitko->sprite(), unmuted);
    // The first call saves 0.8 under the separate "_predMute" key and then sets volume and slider
    // to 0; the second call brings 0.8 back from there and restores the picture too.
    z->ProvedMute();
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("globalniZvukHlasitost_predMute"), 0.8f);
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_EQ(tlacitko->sprite(), muted);
    z->ProvedMute();
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.8f);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("globalniZvukHlasitost"), 0.8f);
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    EXPECT_EQ(tlacitko->sprite(), unmuted);
}

TEST_F(Hlasitost, PlusAndMinusStepTheVolumeOnlyWhileEnabled) {
    eng::Prefs::SetFloat("globalniZvukHlasitost", 0.5f);
    std::string error;
    // Installed before the component is made, with press times in seconds. Plus at 0.1 raises 0.5
    // to 0.6 by the first check, and Minus at 0.3 brings it back to 0.5 by the second.
    ASSERT_TRUE(eng::ScriptedInput::Install("0.1 key down Plus\n0.2 key up Plus\n0.3 key down Minus\n0.4 key up Minus\n"
                                            "0.5 key down Minus\n0.6 key up Minus\n0.7 key down Plus\n0.8 key up Plus\n",
                                            error))
        << error;
    hra::AudioListenerNastaveni* z = Vyrob(true);
    tw.StepSeconds(0.25);
    EXPECT_NEAR(eng::AudioListener::volume(), 0.6f, 1e-5);
    tw.StepSeconds(0.2);
    EXPECT_NEAR(eng::AudioListener::volume(), 0.5f, 1e-5);
    z->SetEnabled(false);
    tw.StepSeconds(0.4);
    EXPECT_NEAR(eng::AudioListener::volume(), 0.5f, 1e-5) << "disabled: no shortcuts";
}

}  // namespace
