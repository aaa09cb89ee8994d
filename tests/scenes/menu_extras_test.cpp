// The game's own menu scene: the settings tabs with one switch sound, the garage's details, the
// quit question, the garage's tip, the "NEW" badge and the machine's crash explosion.
#include <gtest/gtest.h>

#include "_Skripty/Frameworks/Vypnuti/VypnutiManager.h"
#include "_Skripty/Managery/TipManager.h"
#include "_Skripty/Panely/SubPanel.h"
#include "_Skripty/Panely/SubPanel_ZobrazSchovej.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_backend.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "tests/_Skripty/GUI/hra_fixture.h"

namespace {

using namespace scenes::panel;

// Each test brings the world up with Spust, drives the menu by pressing named buttons, and then
// reads only outward results: the recorded sounds, the shown tab, active objects and the log.
class MenuNavic : public test::HraWorld {
protected:
    // The quit request is static and outlives the fixture. It is cleared here so that the quit
    // test leaves nothing behind for a test that expects no request.
    ~MenuNavic() override { eng::Application::ForgetQuit(); }
    // A running total over everything recorded so far, so callers compare it before and after a
    // press. A play without a clip adds nothing.
    static int Kliky() {
        int n = 0;
        for (const auto& p : eng::AudioSystem::Get().recording()->plays()) n += p.clip && p.clip->name() == "klik";
        return n;
    }
    // A missing panel, a panel without a SubPanel and one with no tab shown all give an empty
    // string, so the caller's comparison with a tab name fails instead of a null being followed.
    static std::string Zalozka() {
        eng::GameObject* panel = hra::PanelManager::instance->NajdiPanelPodleJmena(kNastaveni);
        auto* sub = panel ? panel->GetComponent<hra::SubPanel>() : nullptr;
        eng::GameObject* z = sub ? sub->Zobrazeny() : nullptr;
        return z ? z->name() : "";
    }
};

TEST_F(MenuNavic, SettingsOpensOnControlsAndEachTabSwitchClicksOnce) {
    Spust();
    Stiskni(kMenu, "Settings");
    tw.Step();
    EXPECT_EQ(Zalozka(), "Controls");
    // A tab's contents are hidden through their parent, so these checks need activeInHierarchy;
    // activeSelf would say nothing about the parent.
    EXPECT_TRUE(Prvek(kNastaveni, "Invert")->gameObject().activeInHierarchy());
    EXPECT_FALSE(Prvek(kNastaveni, "Music")->gameObject().activeInHierarchy());
    EXPECT_TRUE(Prvek(kNastaveni, "Back")->gameObject().activeInHierarchy()) << "Back stays over every tab";
    // Controls is already open, so it comes last: each press in the list is then a real change of
    // tab.
    for (const char* tab : {"Audio", "Display", "Language", "Controls"}) {
        // Counted anew for each tab, so a silent switch and a double click both fail under that
        // tab's own name.
        const int pred = Kliky();
        Stiskni(kNastaveni, (std::string("Tabs/") + tab).c_str());
        EXPECT_EQ(Zalozka(), tab);
        EXPECT_EQ(Kliky(), pred + 1) << tab;
    }
    EXPECT_FALSE(Prvek(kNastaveni, "Czech")->gameObject().activeInHierarchy());
    hra::PanelManager* pm = hra::PanelManager::instance;
    // The loop ended on Controls, so Language is hidden here and must be opened by the direct
    // call, without its button.
    pm->ZobrazSubPanel(pm->NajdiPanelPodleJmena(kNastaveni), "Language");
    EXPECT_EQ(Zalozka(), "Language");
    EXPECT_TRUE(Prvek(kNastaveni, "Czech")->gameObject().activeInHierarchy());
}

TEST_F(MenuNavic, DetailsSlideAndFadeTheBarsOutAndBackWithTheKeyHint) {
    Spust();
    Stiskni(kMenu, "Arcade");
    eng::Transform* bary = Prvek(kGaraz, "Bars");
    eng::Transform* napoveda = Prvek(kGaraz, "Details Hint");
    ASSERT_TRUE(bary && napoveda);
    tw.StepSeconds(0.5);
    EXPECT_TRUE(bary->gameObject().activeSelf());
    EXPECT_FALSE(napoveda->gameObject().activeSelf());
    Stiskni(kGaraz, "Details");
    EXPECT_TRUE(napoveda->gameObject().activeSelf());
    // The fade is caught from both sides: the bars are still active 0.1 s after the press and
    // inactive at 0.6 s.
    tw.StepSeconds(0.1);
    EXPECT_TRUE(bary->gameObject().activeSelf()) << "fading";
    tw.StepSeconds(0.5);
    EXPECT_FALSE(bary->gameObject().activeSelf());
    Stiskni(kGaraz, "Details");
    tw.StepSeconds(1.5);
    EXPECT_TRUE(bary->gameObject().activeSelf());
    EXPECT_FALSE(napoveda->gameObject().activeSelf());
    // Active bars could still be transparent, so the way back is finished only when the alpha is 1
    // again.
    EXPECT_EQ(bary->GetComponentInChildren<eng::Image>()->GetAlpha(), 1);
}

TEST_F(MenuNavic, QuitAsksAndCancelReturnsToTheMenu) {
    Spust();
    hra::VypnutiManager* vm = hra::VypnutiManager::instance;
    ASSERT_TRUE(vm);
    EXPECT_TRUE(eng::GameObject::Find("Menu Pozadi")) << "the parallax backdrop behind the menu";
    EXPECT_FALSE(vm->DialogZobrazen());
    Stiskni(kMenu, "Quit");
    EXPECT_TRUE(vm->DialogZobrazen());
    Stiskni(kMenu, "Cancel");
    EXPECT_FALSE(vm->DialogZobrazen());
    EXPECT_EQ(Panel(), kMenu);
    // Checked before the second Quit, because the request stays set once "Quit now" has made it.
    EXPECT_FALSE(eng::Application::quitRequested());
    Stiskni(kMenu, "Quit");
    Stiskni(kMenu, "Quit now");
    EXPECT_TRUE(eng::Application::quitRequested());
    EXPECT_TRUE(tw.log().Contains("Vypinam hru"));
}

TEST_F(MenuNavic, TheFirstGarageShowsTheHeadsetTipAndMissionsWearsNew) {
    Spust();
    EXPECT_TRUE(Prvek(kMenu, "Missions/New")->gameObject().activeSelf());
    Stiskni(kMenu, "Arcade");
    tw.StepSeconds(1.2);
    auto* tipy = eng::FindObjectOfType<hra::TipManager>();
    ASSERT_TRUE(tipy);
    EXPECT_EQ(tipy->Zobrazeny(), "POINT AND PULL THE TRIGGER TO PICK A MACHINE");
    EXPECT_TRUE(Prvek(kGaraz, "Tip")->gameObject().activeSelf());
    // The badge was shown in the first menu, so this second load has to find it already used up.
    eng::SceneManager::LoadScene("Menu");
    tw.StepSeconds(0.5);
    EXPECT_FALSE(Prvek(kMenu, "Missions/New")->gameObject().activeSelf()) << "once per installation";
}

TEST_F(MenuNavic, TheCrashExplosionGoesThreeSecondsLater) {
    Spust();
    Stiskni(kMenu, "Arcade");
    Stiskni(kGaraz, "Play");
    tw.StepSeconds(1.5);
    ASSERT_TRUE(hra::Engine::soucasneLitatko);
    EXPECT_FALSE(eng::GameObject::Find("Menu Pozadi")) << "no backdrop in a run's way";
    hra::Engine::soucasneLitatko->UkonciHru();
    tw.Step();
    // The Ref turns false once its object is destroyed, which the last check relies on; a plain
    // pointer would be left dangling.
    eng::Ref<eng::GameObject> vybuch(eng::GameObject::Find("Vybuch Litatka(Clone)"));
    ASSERT_TRUE(vybuch);
    // 2.9 s stays just short of the three seconds, and the further 0.2 s makes 3.1 and crosses
    // them.
    tw.StepSeconds(2.9);
    EXPECT_TRUE(vybuch);
    tw.StepSeconds(0.2);
    EXPECT_FALSE(vybuch);
}

}  // namespace
