// The game's own scenes: the services of the first scene, the leaderboards panel of the menu
// and the overlay pause during a run.
#include <gtest/gtest.h>

#include "_Skripty/Externi/Herni Sluzby/SkoreManagerTabulka.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "scenes/herni_sluzby.h"
#include "scenes/menu/menu.h"
#include "scenes/menu/panels.h"
#include "tests/_Skripty/Externi/Herni Sluzby/sluzby_fixture.h"
#include "tests/_Skripty/_Engine/Engine/engine_fixture.h"

namespace sluzbytest {
namespace {

using hra::Engine;

// Runs the real scene builders instead of hand-made objects. The constructor resets the statics,
// picks the headset mode and registers both builders by name; a test then loads the services scene
// before the menu, steps some frames and reads the singletons the scenes leave behind.
class SluzbyVeHre : public Sluzby {
protected:
    SluzbyVeHre() {
        enginetest::VycistiStatiky();
        hra::VR_System::_vr = VR::OculusQuest;
        tw.Register("Sluzby", scenes::BuildHerniSluzby);
        tw.Register("Menu", scenes::BuildMenu);
    }
    // Statics and the input system belong to the process, not to the test, so they are cleared on
    // the way out too, or the next test would start with this one's state.
    ~SluzbyVeHre() override {
        eng::ShutdownInput();
        enginetest::VycistiStatiky();
    }
    // The platform comes before the first load, so it is there when the services scene starts.
    // Three frames let the startup settle before a test reads anything.
    void Spust() {
        Platforma();
        tw.Load("Sluzby");
        tw.Load("Menu");
        tw.Step(3);
    }
    static std::string Panel() { return hra::PanelManager::instance->SoucasnyPanel()->JmenoPanelu(); }
    // Each enabled flag adds 0 or 1, so one number tells both that the picture is blank (0) and
    // that as much came back as was there before. It compares amounts, not which components they
    // are.
    static int Zapnute() {
        int n = 0;
        for (auto* r : eng::FindObjectsOfType<eng::Renderer>()) n += r->enabled();
        for (auto* c : eng::FindObjectsOfType<eng::Canvas>()) n += c->enabled();
        return n;
    }
};

TEST_F(SluzbyVeHre, EveryModesTablePublishesItsKeepersKey) {
    Spust();
    SkoreManager* sm = SkoreManager::instance;
    ASSERT_TRUE(sm);
    // Stops the test here if a table is missing, as the loop below indexes up to 8.
    ASSERT_EQ(sm->nejlepsiSkore.size(), 9u);
    for (int m = 0; m < 9; ++m) {
        hra::NejlepsiSkoreManager_V2* keeper = Engine::instance->NSM.Pro(Engine::Mode(m));
        ASSERT_TRUE(keeper) << m;
        // The loop number is used as table index and as Mode value, so this also ties the order of
        // the tables to the order of the modes.
        EXPECT_EQ(sm->nejlepsiSkore[m].encryptedZapametSkore, keeper->zapamet.klic) << m;
        EXPECT_EQ(sm->nejlepsiSkore[m].idOculus, Engine::JmenoModu(Engine::Mode(m)));
    }
    EXPECT_TRUE(HerniSluzbyManager::prihlasen);
}

TEST_F(SluzbyVeHre, TheLeaderboardsPanelShowsTheExplorerPageFilledWhenItOpens) {
    // The rows are written before the scenes load, to two boards with different names and scores,
    // so the text on the page shows which board it was filled from.
    Platforma().leaderboards().Write("Explorer", {"RIVAL", "", ""}, 950);
    platforma->leaderboards().Write("Madness", {"FAST", "", ""}, 70);
    tw.Load("Sluzby");
    tw.Load("Menu");
    tw.Step(3);
    scenes::PanelButton(hra::PanelManager::instance, scenes::panel::kMenu, "Leaderboards")->Press();
    tw.Step(5);
    EXPECT_EQ(Panel(), "Leaderboards");
    // The panel's pages; the scene's loaders of the ladder rows fill no texts.
    auto views = eng::FindObjectsOfType<hra::SkoreManagerTabulka>();
    std::erase_if(views, [](hra::SkoreManagerTabulka* v) { return !v->vyplneni.jmeno.text; });
    ASSERT_EQ(views.size(), 9u);
    std::string shown;
    for (auto* v : views)
        if (v->vyplneni.jmeno.text->gameObject().activeInHierarchy())
            shown += std::to_string(v->nastaveni.indexTabulky) + ":" + v->vyplneni.jmeno.text->text() + "|" +
                     v->vyplneni.skore.text->text();
    // Only active pages add to the string, so it also proves that a single page is open: index 0,
    // then the ranked name, then the score. A second open page would append its own entry.
    EXPECT_EQ(shown, "0:1. RIVAL\n|950\n");
    scenes::PanelButton(hra::PanelManager::instance, scenes::panel::kLeaderboards, "Next table")->Press();
    tw.Step();
    shown.clear();
    for (auto* v : views)
        if (v->vyplneni.jmeno.text->gameObject().activeInHierarchy()) shown += v->vyplneni.jmeno.text->text();
    EXPECT_EQ(shown, "1. FAST\n");
}

TEST_F(SluzbyVeHre, ARunBeatingThisProcesssBestForItsModeIsSentOnce) {
    Spust();
    // The cases build on each other: 120 is the first Madness score and is sent, another 120 only
    // ties, 50 is lower but counts against Explorer's own best, and 121 beats Madness again.
    struct Case {
        Engine::Mode mode;
        int skore;
        bool poslano;
    } cases[] = {{Engine::Mode::Madness, 120, true}, {Engine::Mode::Madness, 120, false},
                 {Engine::Mode::Explorer, 50, true}, {Engine::Mode::Madness, 121, true}};
    for (const Case& c : cases) {
        // Each run starts from a freshly loaded menu, so the best it is compared with has to
        // outlive a scene change.
        tw.Load("Menu");
        tw.Step();
        Engine::mode = c.mode;
        Engine::instance->skore = c.skore;
        Engine::instance->obtiznost = 1;
        // Cleared right before the run ends, so a message from an earlier case can't satisfy this
        // one.
        tw.log().Clear();
        Engine::instance->KonecHryMetoda();
        tw.Step(2);
        EXPECT_EQ(tw.log().Contains("Skore spusteni bylo prekonano a posilam!"), c.poslano) << c.skore;
    }
    EXPECT_EQ(Radky("Madness"), "PILOT=121 ");
    EXPECT_EQ(Radky("Explorer"), "PILOT=50 ");
}

TEST_F(SluzbyVeHre, TheOverlayPausesARunAndBlanksItUntilTheFocusComesBack) {
    Spust();
    Engine::instance->Play();
    tw.StepSeconds(2);
    ASSERT_EQ(Panel(), "Ingame");
    const int zapnute = Zapnute();
    // With nothing enabled at the start, the later comparisons would be 0 with 0 and prove
    // nothing.
    ASSERT_GT(zapnute, 0);
    eng::Application::SetFocused(false);
    tw.Step();
    EXPECT_EQ(Panel(), "Pauza");
    EXPECT_TRUE(OculusManager::instance->pauznute);
    EXPECT_EQ(Zapnute(), 0);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    tw.Step(10);
    eng::Application::SetFocused(true);
    tw.Step();
    EXPECT_FALSE(OculusManager::instance->pauznute);
    EXPECT_EQ(Zapnute(), zapnute);
    EXPECT_EQ(Panel(), "Pauza") << "the pause panel stays";
    EXPECT_TRUE(OculusManager::instance->renderery.empty());
}

TEST_F(SluzbyVeHre, TheOverlayInTheMenuBlanksWithoutAPausePanel) {
    Spust();
    eng::Application::SetFocused(false);
    tw.Step();
    EXPECT_EQ(Panel(), scenes::panel::kMenu);
    EXPECT_EQ(Zapnute(), 0);
    eng::Application::SetFocused(true);
    tw.Step();
    // Unlike the run above, this asks only that something is visible again, not for the same
    // count.
    EXPECT_GT(Zapnute(), 0);
}

}  // namespace
}  // namespace sluzbytest
