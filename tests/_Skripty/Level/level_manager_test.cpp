// The level menu and its buttons, and the in-level flow, on a small menu of levels: states
// shown, totals, the all-completed flow, reset and unlock-all, the buttons' look and press,
// completions, next level and restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Level/LevelSpousteniIngame.h"
#include "_Skripty/Level/LevelSpousteni_V2.h"
#include "_Skripty/Level/LevelSystem.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/ui/image.h"
#include "tests/support/test_world.h"

namespace {

using hra::LevelManager;
using hra::LevelSpousteni_V2;
using hra::LevelSystem;

// Tests that need stored progress write it before Stav, then step the world so the menu's first
// pass reads it. Stav hands over raw pointers to scene objects, so a test that loads another scene
// must fetch or rebuild them before using them again.
class LevelMenu : public ::testing::Test {
protected:
    // Both the preferences and the static restart flag outlive a test, so they are reset here. tw
    // is a member and therefore already exists when the scenes are registered. "Mise 1" and "Mise
    // 3" are left out on purpose: a test that wants to load "Mise 1" registers it itself.
    LevelMenu() {
        eng::Prefs::DeleteAll();
        hra::LevelSpousteniIngame::restartDalsiVolej = false;
        for (const char* s : {"Menu", "Story", "Mise 2"}) tw.Register(s, [s] { eng::GameObject::Create(std::string("V ") + s); });
    }
    // The VR mode is static too, and one test switches it on; without this the tests after it
    // would run in VR.
    ~LevelMenu() override { hra::VR_System::_vr = hra::VR_System::VR::Vypnuto; }

    // n levels "mise1".. with time tiers {60, 45, 30} (lower is better) and their buttons.
    void Stav(int n, int tlacitek = -1) {
        // The object stays inactive while its list is filled, so the component first becomes
        // active with all n levels present. The same is done for the menu below, whose buttons and
        // listeners must be in place before it starts.
        eng::GameObject* s = eng::GameObject::Create("LevelSystem");
        s->SetActive(false);
        ls = s->AddComponent<LevelSystem>();
        for (int i = 0; i < n; ++i) {
            LevelSystem::Level l;
            l.jmeno = "Mise " + std::to_string(i + 1);
            // Only "Body" has an entry in the buttons' type list below, so the first button gets a
            // tint and the others have no match.
            l.typ = i == 0 ? "Body" : "Past";
            l.EPP = "mise" + std::to_string(i + 1);
            // Each tier is its number, a starting-tier flag and a threshold. The comparison is
            // left at its default, which the totals test needs to be lower-is-better: a score of
            // 44 passes 60 and 45 but not 30, so it reaches tier 2.
            l.mety.stupne = {{1, false, 60}, {2, false, 45}, {3, false, 30}};
            ls->level.push_back(l);
        }
        s->SetActive(true);
        eng::GameObject* m = eng::GameObject::Create("Menu Levelu");
        m->SetActive(false);
        lm = m->AddComponent<LevelManager>();
        // The default of -1 means one button for each level; any other count gives lists of
        // different lengths.
        for (int i = 0; i < (tlacitek < 0 ? n : tlacitek); ++i) {
            eng::GameObject* b = eng::GameObject::Create("Tlacitko " + std::to_string(i + 1), &m->transform());
            b->AddComponent<eng::Image>()->SetColor({0.5f, 0.5f, 0.5f, 1});
            auto* t = b->AddComponent<LevelSpousteni_V2>();
            t->status.splneno = eng::GameObject::Create("Splneno", &b->transform());
            t->status.zamceno.grafika = eng::GameObject::Create("Zamek");
            t->typ = {{"Body", "", {}, {1, 0, 0, 1}, {}}};
            // With this action a press selects the level but loads no scene, so a test can look at
            // the result in place.
            t->provadeni.akce = LevelSpousteni_V2::ProvadeniNastaveni::Akce::Nic;
            // Stav appends and never empties this list. A test that calls it twice has to clear
            // tlacitka first, or Zobrazene would read the old buttons as well.
            tlacitka.push_back(t);
            lm->level.push_back({"", t});
        }
        // The three counters tell which outcome a pass reported. The stored states {1, 1, -1}
        // raise odemceno, {1, 1} raises splneno, and a fresh install raises nesplneno.
        lm->metody.odemceno.AddListener([this] { ++odemceno; });
        lm->metody.nesplneno.AddListener([this] { ++nesplneno; });
        lm->metody.splneno.AddListener([this] { ++splneno; });
        ingame = m->AddComponent<hra::LevelSpousteniIngame>();
        // The scene to load is named by the level's jmeno, so the second level leads to the scene
        // "Mise 2".
        ingame->dalsiPredchoziLevel.jinaScena = hra::LevelSpousteniIngame::DalsiPredchoziLevel::TypJineSceny::Jmeno;
        m->SetActive(true);
    }
    // Entry i goes to the key of level i + 1, so {1, 0, 0} writes mise1 = 1, mise2 = 0 and mise3 =
    // 0. The codes are 1 completed, 0 locked and -1 unlocked.
    static void Uloz(std::vector<int> stavy) {
        for (std::size_t i = 0; i < stavy.size(); ++i) eng::ProtectedPrefs::SetInt("mise" + std::to_string(i + 1), stavy[i]);
    }
    // Reads what the buttons show, in the same codes as the store. The two can differ, because the
    // menu may show a level as unlocked while 0 is still stored for it.
    std::vector<int> Zobrazene() {
        std::vector<int> v;
        for (LevelSpousteni_V2* t : tlacitka) v.push_back(t->LevelSplnen() ? 1 : t->LevelOdemcen() ? -1 : 0);
        return v;
    }
    // Takes the level number counted from 1, while tlacitka is indexed from 0: Ulozeny(2) and
    // tlacitka[1] belong to the same level.
    static int Ulozeny(int i) { return eng::ProtectedPrefs::GetInt("mise" + std::to_string(i)); }

    test::TestWorld tw;
    LevelSystem* ls = nullptr;
    LevelManager* lm = nullptr;
    hra::LevelSpousteniIngame* ingame = nullptr;
    std::vector<LevelSpousteni_V2*> tlacitka;
    int odemceno = 0, nesplneno = 0, splneno = 0;
};

TEST_F(LevelMenu, AFreshInstallUnlocksTheFirstLevelOnly) {
    Stav(3);
    tw.Step();
    EXPECT_TRUE(lm->init);
    // Unlike the unlocking that follows a completed level, this first unlock is written to the
    // store.
    EXPECT_EQ(Ulozeny(1), -1);
    EXPECT_EQ(Zobrazene(), (std::vector<int>{-1, 0, 0}));
    EXPECT_TRUE(tw.log().Contains("LM: Odemykam prvni level"));
    EXPECT_EQ(nesplneno, 1);
    EXPECT_EQ(odemceno, 0);
    EXPECT_EQ(lm->ZobrazujiGratulaci(), false);
    EXPECT_FALSE(tlacitka[0]->status.zamceno.grafika->activeSelf());
    EXPECT_TRUE(tlacitka[1]->status.zamceno.grafika->activeSelf());
}

// A locked level after a completed one is shown unlocked without a write; the one after it
// stays locked.
TEST_F(LevelMenu, ALockedLevelAfterACompletedOneIsShownUnlockedWithoutAWrite) {
    Uloz({1, 0, 0});
    Stav(3);
    tw.Step();
    EXPECT_EQ(Zobrazene(), (std::vector<int>{1, -1, 0}));
    EXPECT_EQ(Ulozeny(2), 0);
    EXPECT_EQ(odemceno, 0);
}

TEST_F(LevelMenu, TotalsSumBestsTiersAndCompletedLevelsAndAreStored) {
    Uloz({1, 1, -1});
    eng::ProtectedPrefs::SetFloat("mise1_skore", 44);  // tier 2
    eng::ProtectedPrefs::SetFloat("mise2_skore", 29.5f);  // tier 3
    Stav(3);
    tw.Step();
    // 44 reaches tier 2 and 29.5 reaches tier 3, which makes 5; the third level has no score and
    // adds nothing. The maximum is three levels of three tiers, 9, and the scores add up to 44 +
    // 29.5 = 73.5.
    EXPECT_EQ(lm->metyZiskane, 5);
    EXPECT_EQ(lm->metyVsechny, 9);
    EXPECT_EQ(lm->levelySplnene, 2);
    EXPECT_FLOAT_EQ(lm->skoreCelkove, 73.5f);
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("ziskaneMety"), 5);
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("pocetSplnenychLevelu"), 2);
    EXPECT_FLOAT_EQ(eng::ProtectedPrefs::GetFloat("celkoveSkore"), 73.5f);
    EXPECT_EQ(odemceno, 1);
    lm->ProvedResetProgress(false);
    // The reset refreshes totals and buttons within the call, with no further step. The maximum
    // stays 9 because it comes from the level list and not from progress.
    EXPECT_EQ(lm->metyZiskane, 0);
    EXPECT_EQ(lm->metyVsechny, 9);
    EXPECT_EQ(Zobrazene(), (std::vector<int>{-1, 0, 0}));
    EXPECT_EQ(eng::ProtectedPrefs::GetFloat("mise1_skore"), 0);
    EXPECT_TRUE(tw.log().Contains("LM: Reset Progress"));
}

// Once ever: the next pass only clears the congratulation; a reset lets it run again.
TEST_F(LevelMenu, TheAllCompletedFlowRunsOnceEverUntilAReset) {
    Uloz({1, 1});
    Stav(2);
    int flow = 0;
    lm->levelySplneny.metody.AddListener([&flow] { ++flow; });
    tw.Step();
    EXPECT_EQ(splneno, 1);
    EXPECT_EQ(flow, 1);
    EXPECT_EQ(eng::Prefs::GetInt("vseSplneno_volano"), 1);
    EXPECT_EQ(lm->ZobrazujiGratulaci(), true);
    // Both levels are still completed here, so only the stored vseSplneno_volano key keeps the
    // flow from running a second time.
    lm->Pass();
    EXPECT_EQ(flow, 1);
    EXPECT_EQ(lm->ZobrazujiGratulaci(), false);
    lm->ProvedResetProgress(false);
    // The default of -1 comes back only if the key is gone; a key merely set to 0 would fail this
    // check.
    EXPECT_EQ(eng::Prefs::GetInt("vseSplneno_volano", -1), -1);
    // The reset left the levels unfinished, so the completed states have to be stored again before
    // the flow can run.
    Uloz({1, 1});
    lm->Pass();
    EXPECT_EQ(flow, 2);
}

TEST_F(LevelMenu, UnlockAllAskedBeforeTheFirstPassUnlocksAfterIt) {
    Stav(3);
    lm->OdemkniLevely();
    // The request is only remembered at this point: nothing has been written for the third level
    // yet.
    EXPECT_EQ(Ulozeny(3), 0);
    tw.Step(2);
    EXPECT_EQ(Zobrazene(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(odemceno, 1);
}

TEST_F(LevelMenu, LevelsAndButtonsOfDifferentLengthsPairUpToTheShorter) {
    Stav(3, 2);
    tw.Step();
    EXPECT_TRUE(tw.log().Contains("LM: 3 levelu a 2 tlacitek, paruji 2"));
    EXPECT_EQ(Zobrazene(), (std::vector<int>{-1, 0}));
    // The totals run over the level list and not over the pairs, so the third level counts without
    // a button: 3 x 3 = 9.
    EXPECT_EQ(lm->metyVsechny, 9);
}

TEST_F(LevelMenu, ALockedButtonFadesAndTellsItIsLockedAndTheTypeTintsIt) {
    Stav(2);
    tw.Step();
    EXPECT_FLOAT_EQ(tlacitka[1]->GetComponent<eng::Image>()->color().a, 0.05f);
    // The images start as grey 0.5 with alpha 1, so the unlocked button keeps its alpha and only
    // the locked one fades.
    EXPECT_FLOAT_EQ(tlacitka[0]->GetComponent<eng::Image>()->color().a, 1);
    EXPECT_EQ(tlacitka[0]->GetComponent<eng::Image>()->color().r, 1) << "the type Body tints it";
    EXPECT_EQ(tlacitka[1]->GetComponent<eng::Image>()->color().r, 0.5f);
    tlacitka[1]->Proved();
    tw.Step();
    EXPECT_TRUE(tw.log().Contains("LOCKED"));
    // A press on the second button would have moved the index to 1; it stays 0 because the level
    // is locked.
    EXPECT_EQ(ls->SoucasnyLevelIndex(), 0);
    tlacitka[0]->Proved();
    tw.Step(3);
    EXPECT_TRUE(tw.log().Contains("LS Nastavuji soucasny level: Mise 1"));
    EXPECT_TRUE(tw.log().Contains("LS: Nic nedelam"));
}

// The digits are cut and not rounded: 12.36 gives 12.3 where rounding would give 12.4. A whole
// number has no decimal part, and zero or a negative best gives an empty text.
TEST(LevelButton, TheBestShowsOneDecimalPlaceTruncated) {
    struct {
        float best;
        const char* text;
    } pripady[] = {{12.36f, "12.3"}, {7, "7"}, {59.99f, "59.9"}, {0, ""}, {-3, ""}};
    for (const auto& p : pripady) EXPECT_EQ(LevelSpousteni_V2::TextSkore(p.best), p.text) << p.best;
}

// The first start loads "Story" once; in VR only with its VR switch.
TEST_F(LevelMenu, TheFirstStartRedirectionRunsOnceAndNeverInVRWithoutItsSwitch) {
    for (bool vr : {false, true}) {
        SCOPED_TRACE(vr);
        // Clears the key that the run without VR has just set; otherwise the VR run would look as
        // if the redirection had already happened.
        eng::Prefs::DeleteAll();
        hra::VR_System::_vr = vr ? hra::VR_System::VR::OculusQuest : hra::VR_System::VR::Vypnuto;
        tlacitka.clear();
        Stav(2);
        lm->prvniNacteni.aktivni = true;
        lm->prvniNacteni.VR = false;
        // The redirection is tried on a press that loads a level, so the fixture's idle action is
        // replaced for this button.
        tlacitka[0]->provadeni.akce = LevelSpousteni_V2::ProvadeniNastaveni::Akce::NactiLevel;
        tw.Step();
        tlacitka[0]->Proved();
        tw.Step(3);
        EXPECT_EQ(eng::SceneManager::GetActiveScene().name, vr ? "Menu" : "Story");
        EXPECT_EQ(eng::Prefs::GetInt("prvniNacteniLM", 0), vr ? 0 : 1);
        tw.Load("Menu");
    }
}

// Three set-ups, then the first completion: counter 3 and each event once; a second
// completion sends nothing. The "done" key is written without an analytics manager too.
TEST_F(LevelMenu, TheFirstCompletionReportsTheAttemptsOnce) {
    Stav(3);
    tw.Step();
    for (int i = 0; i < 3; ++i) {
        ingame->Init(nullptr);
        tw.Step(2);
    }
    // The counter's key is built from the level's name "Mise 1", while the state is kept under its
    // key "mise1". Renaming a level would start a new counter.
    EXPECT_EQ(eng::Prefs::GetInt("LevelSplnenPocitadloAnalytika_Mise 1"), 3);
    ingame->LevelSplnen(40);
    EXPECT_EQ(eng::Prefs::GetInt("LevelSplnenAnalytika_Mise 1"), 1);
    EXPECT_EQ(Ulozeny(1), 1);
    // Completing a level stores the unlock of the next one, whereas the menu on its own only shows
    // it.
    EXPECT_EQ(Ulozeny(2), -1);
    EXPECT_EQ(ingame->LevelSplnenStav(), true);
    // Once the completion key is set, another set-up no longer raises the counter.
    ingame->Init(nullptr);
    tw.Step(2);
    EXPECT_EQ(eng::Prefs::GetInt("LevelSplnenPocitadloAnalytika_Mise 1"), 3);
}

// A failed attempt stores nothing and leaves the next level locked; the result's one action
// then tries the level again.
TEST_F(LevelMenu, AFailedAttemptKeepsTheStatesAndRunsItsEvent) {
    Stav(3);
    tw.Step();
    int nebylSplnen = 0;
    ingame->metody.levelNebylSplnen.AddListener([&] { ++nebylSplnen; });
    // With lower-is-better tiers, 70 is above even the easiest threshold of 60.
    ingame->LevelNebylSplnen(70);
    EXPECT_EQ(ingame->LevelSplnenStav(), false);
    EXPECT_EQ(nebylSplnen, 1);
    EXPECT_TRUE(tw.log().Contains("LevelIngame: Level nebyl splnen (Mise 1)"));
    EXPECT_EQ(Ulozeny(1), -1);
    EXPECT_EQ(Ulozeny(2), 0);
    EXPECT_EQ(eng::Prefs::GetInt("LevelSplnenAnalytika_Mise 1"), 0) << "a failure is no completion";
    // The same call covers both results; after a failure it must choose the restart, which shows
    // in the raised flag and in the missing next-level log line.
    ingame->DalsiLevelNeboRestart();
    EXPECT_TRUE(hra::LevelSpousteniIngame::restartDalsiVolej) << "the same level again";
    EXPECT_FALSE(tw.log().Contains("LevelIngame: Dalsi level bude"));
    hra::LevelSpousteniIngame::restartDalsiVolej = false;
}

TEST_F(LevelMenu, NextLevelOnALockedTheLastAndAPlayableLevel) {
    Stav(3);
    tw.Step();
    ingame->DalsiLevel();
    EXPECT_TRUE(tw.log().Contains("LOCKED"));
    EXPECT_EQ(ls->SoucasnyLevelIndex(), 0);
    // The argument true unlocks the next level first, so the lock that stopped the previous call
    // no longer applies.
    ingame->DalsiLevel(true);
    EXPECT_EQ(Ulozeny(2), -1);
    EXPECT_EQ(ls->SoucasnyLevelIndex(), 1);
    EXPECT_TRUE(hra::LevelSpousteniIngame::restartDalsiVolej);
    tw.Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Mise 2");
    // "Mise 3" is no scene: the failed load goes to the menu.
    eng::ProtectedPrefs::SetInt("mise3", -1);
    // The load destroyed the previous scene's objects, ingame among them, so a new one is made.
    // The level system survives, and ls stays usable.
    ingame = eng::GameObject::Create("Ingame")->AddComponent<hra::LevelSpousteniIngame>();
    ingame->DalsiLevel();
    EXPECT_EQ(ls->DoMenu(), true);
    tw.Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Menu");
    // Cleared so that the second true below can only come from the last-level branch. The index
    // already stands on the third level, although its scene failed to load.
    ls->SetDoMenu(false);
    ingame = eng::GameObject::Create("Ingame")->AddComponent<hra::LevelSpousteniIngame>();
    ingame->DalsiLevel();
    EXPECT_TRUE(tw.log().Contains("LevelIngame: Posledni level, vracim se do menu"));
    EXPECT_EQ(ls->DoMenu(), true);
}

// The previous level loads the one before; the first level has none before it and loads itself.
TEST_F(LevelMenu, PreviousLevelGoesBackOneAndStaysOnTheFirst) {
    tw.Register("Mise 1", [] { eng::GameObject::Create("V Mise 1"); });
    Stav(3);
    tw.Step();
    for (int od : {1, 0}) {
        SCOPED_TRACE(od);
        ls->SetSoucasnyLevelIndex(od);
        // Lowered before each run, so that the raised flag below belongs to this call and not to
        // the run before.
        hra::LevelSpousteniIngame::restartDalsiVolej = false;
        eng::GameObject::Create("Ingame")->AddComponent<hra::LevelSpousteniIngame>()->PredchoziLevel();
        EXPECT_EQ(ls->SoucasnyLevelIndex(), 0);
        EXPECT_TRUE(hra::LevelSpousteniIngame::restartDalsiVolej);
        tw.Step();
        EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Mise 1");
    }
}

// A restart asks the reloaded scene's flow to set its level up: the flag survives the load.
TEST_F(LevelMenu, ARestartSetsTheLevelUpAfterTheReload) {
    Stav(2);
    tw.Step();
    ingame->restartLevel.provedRestart = false;
    ingame->RestartLevelu();
    EXPECT_TRUE(hra::LevelSpousteniIngame::restartDalsiVolej);
    tlacitka.clear();
    int init = 0;
    // Building the menu again stands in for the reloaded scene. Its in-level flow finds the raised
    // flag and lowers it during this call, so that one restart causes one set-up.
    Stav(2);
    // The listener is added after the flow has become active and still catches the event, because
    // the set-up itself happens during the following steps.
    ingame->metody.init.AddListener([&init] { ++init; });
    EXPECT_FALSE(hra::LevelSpousteniIngame::restartDalsiVolej);
    EXPECT_TRUE(tw.log().Contains("LSI: Tlacitko ve scene"));
    tw.Step(2);
    EXPECT_EQ(init, 1);
}

}  // namespace
