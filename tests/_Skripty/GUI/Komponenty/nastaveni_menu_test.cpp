// The settings panel of the real menu scene: its controls exist from the scene's load, bound
// to their keys with their first-run defaults, and the run start reads them.
#include "_Skripty/GUI/Komponenty/GUISliderNastaveni_V3.h"
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni_V2.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/_Skripty/GUI/hra_fixture.h"

namespace {

using scenes::panel::kNastaveni;

// Walks the real menu as a player would and compares the settings store, the controls on the panel
// and the values the engine holds once a run starts. Spust() has to come first in a test, since
// the presses, the panel lookups and the engine instance depend on the started game. Settings
// travel from a control into the store, and from there into the next run or the next scene load.
class NastaveniVMenu : public test::HraWorld {};

// A new player's first run steers at sensitivity 1 and full difficulty, never 0.
TEST_F(NastaveniVMenu, AFreshStoreGetsTheDefaultsAndTheFirstRunReadsThem) {
    Spust();
    // The fallback of -1 tells a missing key from a stored value, so these checks fail if the
    // default was never written.
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("Citlivost", -1), 1);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("Obtiznost", -1), 1);
    for (const char* klic : {"InvertY", "KameraKabina", "TiltNormal", "TiltHorizontal", "TiltVertical"}) {
        EXPECT_EQ(eng::Prefs::GetInt(klic, -1), 0) << klic;
        EXPECT_EQ(eng::Prefs::GetInt(std::string(klic) + "_defaultniNastaven"), 1) << klic;
    }
    Stiskni(scenes::panel::kMenu, "Arcade");
    Stiskni(scenes::panel::kGaraz, "Play");
    tw.StepSeconds(0.2);
    hra::Engine* e = hra::Engine::instance;
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->citlivost, 1);
    EXPECT_FLOAT_EQ(e->obtiznost, 1);
    // The inversion is held as a sign: InvertY stored as 0 gives 1, and the toggle switched on
    // gives -1.
    EXPECT_FLOAT_EQ(e->invertControl, 1);
}

TEST_F(NastaveniVMenu, SettingsOpensThePanelWithEveryControlBoundAndBackCloses) {
    Spust();
    Stiskni(scenes::panel::kMenu, "Settings");
    EXPECT_EQ(Panel(), kNastaveni);
    hra::Engine* e = hra::Engine::instance;
    // Pointers are compared, so each reference has to be the very control found on the panel, not
    // just another one of the same type.
    EXPECT_EQ(e->UI.guiToggleInvertY.get(), Prvek<hra::GUIToggleNastaveni>(kNastaveni, "Invert"));
    EXPECT_EQ(e->UI.citlivostSlider.get(), Prvek<hra::GUISliderNastaveni_V3>(kNastaveni, "Sensitivity"));
    const auto& kamera = hra::ChovaniKamery::instance->komponenty;
    EXPECT_EQ(kamera.toggleKabina.get(), Prvek<hra::GUIToggleNastaveni>(kNastaveni, "Cockpit view"));
    EXPECT_EQ(kamera.tiltNormal.get(), Prvek<hra::GUIToggleNastaveni_V2>(kNastaveni, "Tilt"));
    EXPECT_EQ(kamera.tiltHorizontal.get(), Prvek<hra::GUIToggleNastaveni_V2>(kNastaveni, "Tilt horizontal"));
    EXPECT_EQ(kamera.tiltVertical.get(), Prvek<hra::GUIToggleNastaveni_V2>(kNastaveni, "Tilt vertical"));
    // The stored default of 1 is shown as a percentage, hence 100%.
    EXPECT_EQ(Prvek<eng::Text>(kNastaveni, "Sensitivity Value")->text(), "100%");
    EXPECT_EQ(Prvek<eng::Text>(kNastaveni, "Difficulty Value")->text(), "100%");
    for (const char* j : {"English", "Czech", "Slovak", "Chinese", "Spanish", "Portuguese", "Japanese", "Russian"})
        EXPECT_NE(Prvek<eng::Button>(kNastaveni, j), nullptr) << j;
    Stiskni(kNastaveni, "Back");
    EXPECT_EQ(Panel(), scenes::panel::kMenu);
}

// What the player sets on the panel is what the next run and the next scene load read.
TEST_F(NastaveniVMenu, ChangedControlsAreSavedAndReadByTheRunAndTheNextLoad) {
    Spust();
    Stiskni(scenes::panel::kMenu, "Settings");
    Prvek<eng::Toggle>(kNastaveni, "Invert")->SetIsOn(true);
    Prvek<eng::Toggle>(kNastaveni, "Cockpit view")->SetIsOn(true);
    Prvek<eng::Slider>(kNastaveni, "Sensitivity")->SetValue(1.5f);
    Prvek<eng::Slider>(kNastaveni, "Difficulty")->SetValue(0.5f);
    // The text follows the move at once, 0.5 becoming 50%, without closing or reopening the panel.
    EXPECT_EQ(Prvek<eng::Text>(kNastaveni, "Difficulty Value")->text(), "50%");
    EXPECT_TRUE(hra::ChovaniKamery::instance->komponenty.toggleKabina->VratToggleNastaveni());
    Stiskni(kNastaveni, "Back");
    Stiskni(scenes::panel::kMenu, "Arcade");
    Stiskni(scenes::panel::kGaraz, "Play");
    // Fetched after Play, so the values compared are those the run started with.
    hra::Engine* e = hra::Engine::instance;
    EXPECT_FLOAT_EQ(e->citlivost, 1.5f);
    EXPECT_FLOAT_EQ(e->obtiznost, 0.5f);
    EXPECT_FLOAT_EQ(e->invertControl, -1);

    // The controls are looked up again after the load instead of being kept from before it, so
    // what they show is what the new scene read from the store.
    eng::SceneManager::LoadScene("Menu");
    tw.StepSeconds(0.5);
    EXPECT_TRUE(Prvek<eng::Toggle>(kNastaveni, "Invert")->isOn()) << "a scene load keeps the choice";
    EXPECT_FLOAT_EQ(Prvek<eng::Slider>(kNastaveni, "Sensitivity")->value(), 1.5f);
}

}  // namespace
