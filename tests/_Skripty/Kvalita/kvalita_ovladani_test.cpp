// The quality controls of a settings panel: step, toggle and sliders, and the hidden backdrop.
#include <gtest/gtest.h>

#include "_Skripty/Kvalita/KvalitaOvladani.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/render/screen.h"
#include "engine/store/prefs.h"
#include "engine/ui/default_controls.h"
#include "tests/_Skripty/Kvalita/kvalita_fixture.h"

namespace {

using hra::KvalitaSystem;
using Stupne = hra::KvalitaManager::Stupne;

// Opens a settings panel in a UI built in code, moves its controls and follows the change to where
// it takes effect. A control raises onValueChanged, the listener added in Panel calls the matching
// method of the panel, and the result is read from the holder, the stored preferences, the render
// settings and the scene. The fixture starts the holder first, then adds the manager and one
// quality object. Stored values have to be written before Panel is called, because opening is when
// the controls take them over.
class KvalitaPanel : public ::testing::Test {
protected:
    KvalitaPanel() {
        kvalita = tw.Holder([](KvalitaSystem& k) {
            k.defaultniGrafika = test::SestRadku();
            // With the pipeline listed here, render scale and sample count are applied to it,
            // which is where the tests read them.
            k.Pilmo = {eng::GraphicsSettings::renderPipeline()};
            k.antialiasing.aktivni = true;
        });
        // Lets the holder finish its first frame before the manager exists.
        tw.Step();
        manager = eng::GameObject::Create("KvalitaManager")->AddComponent<hra::KvalitaManager>();
        for (int i = 0; i < 6; ++i) manager->stupne.push_back({"S" + std::to_string(i), i, {}, false, nullptr, {}});
        dekorace = eng::GameObject::Create("Dekorace");
        // Sits on an object of its own, so hiding the decoration does not deactivate the component
        // that has to show it again.
        auto* q = eng::GameObject::Create("Kvalita Dekorace")->AddComponent<hra::KvalitaObjekt_V2>();
        q->nastaveni.minimalniStupenGrafiky = 3;
        q->komponenty.normalni = dekorace;
        canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
        pozadi = &eng::DefaultControls::CreatePanel(canvas, "Pozadi")->gameObject();
    }
    // The body runs before tw is destroyed. It drops the script one test installs, so that its
    // touches cannot reach the next test.
    ~KvalitaPanel() override { eng::ShutdownInput(); }

    hra::KvalitaOvladani_V2* Panel() {
        eng::GameObject* go = eng::GameObject::Create("Nastaveni");
        // Inactive while the fields are filled; otherwise the component would be enabled with no
        // controls. The activation at the end is what opens the panel.
        go->SetActive(false);
        auto* p = go->AddComponent<hra::KvalitaOvladani_V2>();
        p->tlacitkove = {true, eng::DefaultControls::CreateText(canvas, "", "Stupen")};
        p->slider = {true, eng::DefaultControls::CreateSlider(canvas, "Graphics")};
        p->toggle = {true, eng::DefaultControls::CreateToggle(canvas, "HQ", "HQ")};
        p->nasobicRozliseni = {eng::DefaultControls::CreateSlider(canvas, "Resolution"),
                               eng::DefaultControls::CreateText(canvas, "", "Rozliseni")};
        p->manualniAntialiasing.slider = eng::DefaultControls::CreateSlider(canvas, "Anti-aliasing");
        p->manualniAntialiasing.hodnota = eng::DefaultControls::CreateText(canvas, "", "AA");
        // Whole numbers up to 3 match the anti-aliasing levels 0..3, shown as nothing, 2x, 4x and
        // 8x.
        p->manualniAntialiasing.slider->SetMaxValue(3);
        p->manualniAntialiasing.slider->SetWholeNumbers(true);
        // The 3 is the wait in seconds after the last change before the backdrop comes back.
        p->schovej = {true, 3, {pozadi}};
        // Listeners are attached before the panel opens, so a value written during opening could
        // call them. The first test checks that this does not apply anything.
        p->slider.slider->onValueChanged.AddSceneListener(p, [](hra::KvalitaOvladani_V2& k, float) { k.ProvedSlider(); });
        p->toggle.toggle->onValueChanged.AddSceneListener(p, [](hra::KvalitaOvladani_V2& k, bool) { k.ProvedToggle(); });
        p->nasobicRozliseni.slider->onValueChanged.AddSceneListener(
            p, [](hra::KvalitaOvladani_V2& k, float) { k.ProvedSliderRozliseni(); });
        p->manualniAntialiasing.slider->onValueChanged.AddSceneListener(
            p, [](hra::KvalitaOvladani_V2& k, float) { k.ProvedSliderManualniAntialiasing(); });
        go->SetActive(true);
        return p;
    }

    test::KvalitaWorld tw;
    KvalitaSystem* kvalita = nullptr;
    hra::KvalitaManager* manager = nullptr;
    eng::GameObject* dekorace = nullptr;
    eng::Transform* canvas = nullptr;
    eng::GameObject* pozadi = nullptr;
};

TEST_F(KvalitaPanel, OpeningShowsTheStoredSettingsWithoutChangingThem) {
    kvalita->SetStupenGrafiky(1);
    eng::Prefs::SetInt("grafikaRozliseni", -2);
    eng::Prefs::SetInt("grafika_manualniAA", 3);
    // Cleared so that the check for an applied step covers the opening alone.
    tw.log().Clear();
    hra::KvalitaOvladani_V2* p = Panel();
    EXPECT_EQ(p->tlacitkove.text->text(), "1");
    EXPECT_TRUE(p->toggle.toggle->isOn()) << "on exactly at step 1";
    EXPECT_FLOAT_EQ(p->slider.slider->value(), 1);
    // Six rows in the table make steps 0..5, hence a maximum of 5.
    EXPECT_FLOAT_EQ(p->slider.slider->maxValue(), 5);
    EXPECT_FLOAT_EQ(p->nasobicRozliseni.slider->value(), -2);
    EXPECT_EQ(p->manualniAntialiasing.hodnota->text(), "8x");
    EXPECT_EQ(kvalita->StupenGrafiky(), 1);
    EXPECT_FALSE(tw.log().Contains("KvalitaManager: Stupen")) << "nothing applied";
    EXPECT_TRUE(pozadi->activeSelf());
}

TEST_F(KvalitaPanel, StepButtonsStayWithinTheSteps) {
    hra::KvalitaOvladani_V2* p = Panel();
    const struct {
        int od;
        int zmena;
        int stupen;
        bool dekorace;
    } cases[] = {{5, 1, 5, true}, {0, -1, 0, false}, {2, 1, 3, true}, {3, -1, 2, false}};
    // The first two cases push against the ends and stay there. The other two cross the
    // decoration's minimum of 3 in both directions: 2 to 3 shows it, 3 to 2 hides it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.od);
        // Set past the panel, so the buttons have to start from the holder's current step and not
        // from the one last shown.
        kvalita->SetStupenGrafiky(c.od);
        tw.log().Clear();
        if (c.zmena > 0) p->ProvedTlacitkoNahoru();
        else p->ProvedTlacitkoDolu();
        EXPECT_EQ(kvalita->StupenGrafiky(), c.stupen);
        EXPECT_EQ(eng::Prefs::GetInt("grafika"), c.stupen);
        EXPECT_EQ(p->tlacitkove.text->text(), std::to_string(c.stupen));
        // Expected at the ends too, where the step itself does not change.
        EXPECT_TRUE(tw.log().Contains("KvalitaManager: Stupen [S" + std::to_string(c.stupen) + "]")) << "re-applied";
        EXPECT_EQ(dekorace->activeSelf(), c.dekorace) << "quality objects follow, hidden ones too";
    }
}

TEST_F(KvalitaPanel, ToggleWithOneStepAboveZero) {
    // Leaves just steps 0 and 1, so the toggle covers the whole range.
    kvalita->SetPocetStupnuGrafiky(1);
    hra::KvalitaOvladani_V2* p = Panel();
    p->toggle.toggle->SetIsOn(true);
    EXPECT_EQ(kvalita->StupenGrafiky(), 1);
    // Reopening makes the panel read the holder again; at step 1 the toggle has to come back on.
    p->gameObject().SetActive(false);
    p->gameObject().SetActive(true);
    EXPECT_TRUE(p->toggle.toggle->isOn());
    p->toggle.toggle->SetIsOn(false);
    EXPECT_EQ(kvalita->StupenGrafiky(), 0);
}

TEST_F(KvalitaPanel, SliderStepsApplyToTheScene) {
    hra::KvalitaOvladani_V2* p = Panel();
    p->slider.slider->SetValue(4);
    EXPECT_EQ(kvalita->StupenGrafiky(), 4);
    EXPECT_TRUE(dekorace->activeSelf());
    EXPECT_EQ(p->tlacitkove.text->text(), "4") << "the manager refreshes the open panels";
    manager->gameObject().SetActive(false);
    // An inactive manager is not found. A new panel is opened for this, and its change is reported
    // in the log.
    Panel()->slider.slider->SetValue(2);
    EXPECT_TRUE(tw.log().Contains("KvalitaManager nebyl nalezen!"));
}

TEST_F(KvalitaPanel, ResolutionSliderSetsTheRenderScaleAndItsText) {
    // A fixed size makes the text predictable: step -2 is a scale of 0.7, so 1280 x 0.7 = 896 and
    // 720 x 0.7 = 504.
    eng::Screen::SetSize(1280, 720);
    hra::KvalitaOvladani_V2* p = Panel();
    p->nasobicRozliseni.slider->SetValue(-2);
    EXPECT_EQ(eng::Prefs::GetInt("grafikaRozliseni"), -2);
    EXPECT_FLOAT_EQ(eng::QualitySettings::renderScale(), 0.7f);
    EXPECT_EQ(p->nasobicRozliseni.text->text(), "896 x 504");
    p->nasobicRozliseni.slider->SetValue(0);
    EXPECT_EQ(p->nasobicRozliseni.text->text(), "1280 x 720");
}

TEST_F(KvalitaPanel, AntiAliasingSliderAndItsText) {
    hra::KvalitaOvladani_V2* p = Panel();
    const struct {
        int uroven;
        const char* text;
        int vzorky;
    } cases[] = {{0, "", 1}, {1, "2x", 2}, {3, "8x", 8}, {2, "4x", 4}};
    // The sample count is 1 shifted left by the level, so level 3 gives 8. Level 0 is one sample
    // and an empty text. Ending on 2 after 3 checks that it also goes down.
    for (const auto& c : cases) {
        p->manualniAntialiasing.slider->SetValue(float(c.uroven));
        EXPECT_EQ(p->manualniAntialiasing.hodnota->text(), c.text);
        EXPECT_EQ(eng::Prefs::GetInt("grafika_manualniAA"), c.uroven);
        EXPECT_EQ(eng::GraphicsSettings::renderPipeline()->msaaSampleCount(), c.vzorky);
    }
}

TEST_F(KvalitaPanel, BackdropHidesUntilTimeAfterTheLastChangeAndTheFingerIsUp) {
    std::string error;
    // A finger lands at 2 s and lifts at 6.5 s of real time.
    ASSERT_TRUE(eng::ScriptedInput::Install("2.0 touch down 1 300 300\n6.5 touch up 1 300 300\n", error)) << error;
    hra::KvalitaOvladani_V2* p = Panel();
    // The changes come at about 0, 1 and 2 s, and each restarts the wait. Counted from the first
    // one, the 3 s would already be over at the next check.
    for (int stupen : {1, 2, 3}) {
        p->slider.slider->SetValue(float(stupen));
        EXPECT_FALSE(pozadi->activeSelf());
        tw.StepSeconds(1);
    }
    tw.StepSeconds(1.9);  // 2.9 s after the last move
    EXPECT_FALSE(pozadi->activeSelf());
    // Now about 3.2 s after the last change, so the wait is over and the finger alone keeps the
    // backdrop hidden.
    tw.StepSeconds(0.3);
    EXPECT_FALSE(pozadi->activeSelf()) << "the finger is still down";
    // Passes 6.5 s, when the script lifts the finger.
    tw.StepSeconds(2);
    EXPECT_TRUE(pozadi->activeSelf());
}

TEST_F(KvalitaPanel, ClosingThePanelDuringTheWaitShowsTheBackdropAgain) {
    hra::KvalitaOvladani_V2* p = Panel();
    p->ProvedTlacitkoNahoru();
    tw.StepSeconds(1);
    ASSERT_FALSE(pozadi->activeSelf());
    // The wait is cut off after 1 of its 3 seconds, so closing itself has to restore the backdrop.
    p->gameObject().SetActive(false);
    EXPECT_TRUE(pozadi->activeSelf());
    p->gameObject().SetActive(true);
    // A second round after reopening checks that the restored objects can be hidden again.
    p->ProvedTlacitkoNahoru();
    EXPECT_FALSE(pozadi->activeSelf()) << "collected afresh";
    p->SetEnabled(false);
    EXPECT_TRUE(pozadi->activeSelf()) << "disabling the component alone does so too";
}

TEST_F(KvalitaPanel, OlderPanelOpensItsExtremeToggleOnlyWithDesktopEffects) {
    // The Desktop entry lists no effects; its presence in the record of step 5 is enough.
    manager->stupne[5].efekty = {{Stupne::Efekty::TypGrafiky::Desktop, {}}};
    eng::GameObject* go = eng::GameObject::Create("Starsi");
    go->SetActive(false);
    auto* p = go->AddComponent<hra::KvalitaOvladani>();
    p->tlacitkoveNastaveni = true;
    p->textHodnoty = eng::DefaultControls::CreateText(canvas, "", "Hodnota");
    p->extreme = eng::DefaultControls::CreateToggle(canvas, "Extreme", "Extreme");
    // Starts on, so the check below proves that the panel switched it off as well as locking it.
    p->extreme->SetIsOn(true);
    go->SetActive(true);
    tw.Step();
    EXPECT_FALSE(p->extreme->interactable());
    EXPECT_FALSE(p->extreme->isOn());
    // One below the step with the Desktop entry, so a single press upwards reaches it.
    kvalita->SetStupenGrafiky(4);
    p->ProvedTlacitkoNahoru();
    EXPECT_EQ(p->textHodnoty->text(), "5");
    EXPECT_TRUE(p->extreme->interactable());
}

}  // namespace
