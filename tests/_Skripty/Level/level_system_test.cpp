// The level list: goal tiers, the current index and its store, level states, score saving,
// the return-to-menu flag, an empty list and the locked-level message; and the list in the
// game's start-up scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Level/LevelSystem.h"
#include "_Skripty/Managery/NejlepsiSkoreManager_V2.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "tests/_Skripty/System/startup_fixture.h"
#include "tests/support/test_world.h"

namespace {

using hra::LevelSystem;
using Level = LevelSystem::Level;
using Porovnani = Level::Porovnani;
using Stupne = Level::Mety::Stupne;

// Builds a level with only the goal data filled in, which is all that the tier lookup and the goal
// display need. Each tier reads as number, starting flag, threshold.
Level Mety(Porovnani porovnani, std::vector<Stupne> stupne) {
    Level l;
    l.mety.porovnani = porovnani;
    l.mety.stupne = std::move(stupne);
    return l;
}

// Among the tiers whose threshold is met, the strictest one wins: 44 meets 60 and 45, and 45 is
// the lower, so the result is tier 2. On equal thresholds the earlier entry stays. If none is met,
// the first starting tier is used, or 0 when there is none.
TEST(LevelSystemMety, ScoreReachesTheBestQualifyingTierElseTheStartingOne) {
    Level vetsi = Mety(Porovnani::VetsiRovno, {{1, false, 10}, {2, false, 20}, {3, false, 30}});
    Level mensi = Mety(Porovnani::MensiRovno, {{1, false, 60}, {2, false, 45}, {3, false, 30}});
    // The starting tier has number 5 and threshold 0, so the rows can tell it apart from a tier
    // that was reached: 15 gives 1, 5 gives 5, and a score of exactly 0 gives 0.
    Level sStartem = Mety(Porovnani::VetsiRovno, {{5, true, 0}, {1, false, 10}, {2, false, 20}});
    Level rovne = Mety(Porovnani::VetsiRovno, {{1, false, 10}, {2, false, 10}});
    // The tier numbers 4 and 6 differ from their positions, so a result of 4 shows that the
    // entry's number is returned and not its index.
    Level rovneMensi = Mety(Porovnani::MensiRovno, {{4, false, 10}, {6, false, 10}});
    // A value outside the named comparisons. It must qualify no tier, even though 25 is above both
    // thresholds.
    Level nezname = Mety(Porovnani(7), {{1, false, 10}, {2, false, 20}});
    // The score of 1 stays under 50, so the choice falls to the two starting tiers, and the first
    // of them, 8, is taken.
    Level dvaStarty = Mety(Porovnani::VetsiRovno, {{8, true, 0}, {9, true, 0}, {1, false, 50}});
    struct {
        const char* popis;
        const Level* level;
        float skore;
        int meta;
    } pripady[] = {
        {"at or above 20", &vetsi, 20, 2},
        {"above the highest", &vetsi, 35, 3},
        {"below every threshold", &vetsi, 5, 0},
        {"44 under 60 and 45: the lower wins", &mensi, 44, 2},
        {"at the lowest threshold", &mensi, 30, 3},
        {"above every threshold", &mensi, 61, 0},
        {"zero is tier 0 despite a start", &sStartem, 0, 0},
        {"no threshold met: the starting tier", &sStartem, 5, 5},
        {"a threshold met beats the start", &sStartem, 15, 1},
        {"equal thresholds: the earlier", &rovne, 12, 1},
        {"equal lower thresholds: the earlier", &rovneMensi, 3, 4},
        {"unknown comparison: nothing qualifies", &nezname, 25, 0},
        {"the first starting tier", &dvaStarty, 1, 8},
        {"negative score under lower-is-better", &mensi, -5, 3},
    };
    for (const auto& p : pripady) EXPECT_EQ(LevelSystem::VratMetu(*p.level, p.skore), p.meta) << p.popis;
}

TEST(LevelSystemMety, GoalDisplayShowsTheEntriesOfTheReachedTierOnly) {
    test::TestWorld tw;
    Level l = Mety(Porovnani::VetsiRovno, {{1, false, 10}, {2, false, 20}});
    eng::GameObject* a = eng::GameObject::Create("Jedna");
    eng::GameObject* b = eng::GameObject::Create("Dva");
    eng::GameObject* c = eng::GameObject::Create("Take dva");
    // Switched off beforehand, so that finding it active later proves the call turned it on.
    c->SetActive(false);
    std::vector<LevelSystem::MetyNastaveni> mety = {{1, {a}}, {2, {b}}, {2, {c}}};
    // 25 reaches tier 2. With false as the last argument the entries of other tiers are hidden,
    // which turns off the object of tier 1.
    LevelSystem::NastavGrafikuMet(l, 25, mety, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf()) << "several entries may share a tier";
    // 12 reaches tier 1 only. With true nothing is hidden, so the tier 2 object from the call
    // before remains visible.
    LevelSystem::NastavGrafikuMet(l, 12, mety, true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf()) << "only showing: the others stay";
}

// Each test prepares the stored keys first and then builds the level system with Novy, because the
// stored index is read once and later changes to the key go unnoticed.
class Levely : public ::testing::Test {
protected:
    // A level system of n levels "mise1".. made after the store is prepared.
    LevelSystem* Novy(int n) {
        // The object is inactive while the list is filled, so the component starts with its levels
        // in place. With n = 0 it starts on an empty list, which is what raises the warning.
        eng::GameObject* go = eng::GameObject::Create("LevelSystem");
        go->SetActive(false);
        auto* ls = go->AddComponent<LevelSystem>();
        for (int i = 0; i < n; ++i) {
            ls->level.emplace_back();
            ls->level.back().jmeno = "Mise " + std::to_string(i + 1);
            ls->level.back().EPP = "mise" + std::to_string(i + 1);
        }
        go->SetActive(true);
        return ls;
    }
    // No index is ever stored as -99, so a missing key can't be mistaken for a stored 0.
    static int Ulozeny() { return eng::Prefs::GetInt("LevelSystem_ulozenyIndex", -99); }

    test::TestWorld tw;
};

TEST_F(Levely, IndexIsReadOnceAndKeptInsideTheList) {
    // An empty optional stands for a missing key. With five levels the valid range is 0 to 4, so a
    // stored 7 is read as 4 and a stored -3 as 0.
    struct {
        std::optional<int> ulozeny;
        int cteny;
    } cteni[] = {{std::nullopt, 0}, {7, 4}, {-3, 0}, {2, 2}};
    for (const auto& p : cteni) {
        eng::Prefs::DeleteAll();
        if (p.ulozeny) eng::Prefs::SetInt("LevelSystem_ulozenyIndex", *p.ulozeny);
        LevelSystem* ls = Novy(5);
        EXPECT_EQ(ls->SoucasnyLevelIndex(), p.cteny) << p.ulozeny.value_or(-1);
        eng::Prefs::SetInt("LevelSystem_ulozenyIndex", 1);
        EXPECT_EQ(ls->SoucasnyLevelIndex(), p.cteny) << "a later write of the key waits for the next start";
        // Removed at once, so that the next round's level system starts alone and reads the key
        // afresh.
        eng::DestroyImmediate(&ls->gameObject());
    }
    LevelSystem* ls = Novy(5);
    // The setter limits the value before it stores it: writing 7 keeps 4 both in memory and under
    // the key.
    for (auto [zapis, drzeny] : {std::pair{7, 4}, {-3, 0}, {3, 3}}) {
        ls->SetSoucasnyLevelIndex(zapis);
        EXPECT_EQ(ls->SoucasnyLevelIndex(), drzeny) << zapis;
        EXPECT_EQ(Ulozeny(), drzeny) << zapis;
    }
}

TEST_F(Levely, NeighboursStopAtBothEnds) {
    LevelSystem* ls = Novy(3);
    // At either end the neighbour is the level itself and not null: after mise3 comes mise3, and
    // before mise1 comes mise1. A caller that must stop at the end has to ask PosledniLevel.
    struct {
        int index;
        const char* soucasny;
        const char* dalsi;
        const char* predchozi;
        bool posledni;
    } pripady[] = {
        {0, "mise1", "mise2", "mise1", false},
        {1, "mise2", "mise3", "mise1", false},
        {2, "mise3", "mise3", "mise2", true},
    };
    for (const auto& p : pripady) {
        ls->SetSoucasnyLevelIndex(p.index);
        EXPECT_EQ(ls->SoucasnyLevel()->EPP, p.soucasny);
        EXPECT_EQ(ls->DalsiLevel()->EPP, p.dalsi);
        EXPECT_EQ(ls->PredchoziLevel()->EPP, p.predchozi);
        EXPECT_EQ(ls->PosledniLevel(), p.posledni);
    }
}

TEST_F(Levely, CompletedAndUnlockedReadTheCurrentLevelsState) {
    LevelSystem* ls = Novy(2);
    // The second level is made current while the first is stored as completed in every round, so
    // reading the wrong level's key would show up.
    ls->SetSoucasnyLevelIndex(1);
    // The two answers exclude each other: 1 is completed but not unlocked, and -1 is unlocked but
    // not completed. A missing key, 0 and an unknown value such as 2 are neither.
    struct {
        std::optional<int> stav;
        bool splnen, odemcen;
    } pripady[] = {{std::nullopt, false, false}, {0, false, false}, {-1, false, true}, {1, true, false}, {2, false, false}};
    for (const auto& p : pripady) {
        // Removes the value left by the previous row, so the row without a state really tests a
        // missing key.
        eng::ProtectedPrefs::DeleteKey("mise2");
        if (p.stav) eng::ProtectedPrefs::SetInt("mise2", *p.stav);
        eng::ProtectedPrefs::SetInt("mise1", 1);
        EXPECT_EQ(ls->SoucasnyLevelSplnen(), p.splnen) << p.stav.value_or(-99);
        EXPECT_EQ(ls->SoucasnyLevelOdemcen(), p.odemcen) << p.stav.value_or(-99);
    }
}

TEST_F(Levely, ScoreIsSavedWhenAtLeastAsGoodAsTheBestInMemory) {
    using Typ = LevelSystem::TypSkore;
    // dosazene is the best held in memory before the call and drzeno the one held after it. A best
    // of 0 counts as none, which is why 50 is accepted under lower-is-better although it is larger
    // than 0.
    struct {
        const char* popis;
        Typ typ;
        Porovnani porovnani;
        float dosazene;
        float skore;
        bool ulozeno;
        float drzeno;
        const char* log;
    } pripady[] = {
        {"int cuts the stored value", Typ::Int, Porovnani::VetsiRovno, 0, 12.9f, true, 12.9f, "LS: Ukladam skore: [mise1] 12.9"},
        {"float as it is", Typ::Float, Porovnani::VetsiRovno, 10, 12.25f, true, 12.25f, "LS: Ukladam skore: [mise1] 12.25"},
        {"equal is taken", Typ::Float, Porovnani::VetsiRovno, 10, 10, true, 10, "LS: Ukladam skore: [mise1] 10"},
        {"worse is not", Typ::Float, Porovnani::VetsiRovno, 10, 9.5f, false, 10, "LS: Neukladam skore: [mise1] 9.5"},
        {"no best takes a worse one", Typ::Float, Porovnani::MensiRovno, 0, 50, true, 50, "LS: Ukladam skore: [mise1] 50"},
        {"lower is better", Typ::Int, Porovnani::MensiRovno, 40, 30.5f, true, 30.5f, "LS: Ukladam skore: [mise1] 30.5"},
        {"higher under lower-is-better", Typ::Int, Porovnani::MensiRovno, 40, 41, false, 40, "LS: Neukladam skore: [mise1] 41"},
        {"shortest float text", Typ::Float, Porovnani::VetsiRovno, 0, 0.1f, true, 0.1f, "LS: Ukladam skore: [mise1] 0.1"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // This has to clear the protected keys as well: the row that expects no saved score would
        // otherwise find the one written by the row before.
        eng::Prefs::DeleteAll();
        tw.log().Clear();
        LevelSystem* ls = Novy(2);
        ls->skore = p.typ;
        Level* l = ls->SoucasnyLevel();
        l->mety.porovnani = p.porovnani;
        l->SetDosazeneSkore(p.dosazene);
        ls->UlozSkore(p.skore);
        EXPECT_EQ(eng::ProtectedPrefs::HasKey("mise1_skore"), p.ulozeno);
        if (p.ulozeno) {
            // With the Int type only the stored value loses its fraction: 12.9 is stored as 12,
            // while the best in memory stays 12.9.
            if (p.typ == Typ::Int) EXPECT_EQ(eng::ProtectedPrefs::GetInt("mise1_skore"), int(p.skore));
            else EXPECT_FLOAT_EQ(eng::ProtectedPrefs::GetFloat("mise1_skore"), p.skore);
        }
        EXPECT_FLOAT_EQ(l->DosazeneSkore(), p.drzeno);
        EXPECT_TRUE(tw.log().Contains(p.log)) << p.log;
        eng::DestroyImmediate(&ls->gameObject());
    }
}

// The best in memory is 0 until the level menu loads it, so a better best already stored is
// overwritten by the first score of a process.
TEST_F(Levely, WithoutALevelMenuPassAStoredBetterBestIsOverwritten) {
    eng::ProtectedPrefs::SetFloat("mise1_skore", 500);
    LevelSystem* ls = Novy(1);
    ls->SoucasnyLevel()->mety.porovnani = Porovnani::VetsiRovno;
    // 20 is compared with the 0 in memory and not with the stored 500, so it passes as the better
    // score.
    ls->UlozSkore(20);
    EXPECT_FLOAT_EQ(eng::ProtectedPrefs::GetFloat("mise1_skore"), 20);
}

TEST_F(Levely, UnknownComparisonSavesNothingAndLogsNothing) {
    LevelSystem* ls = Novy(1);
    // A value outside the named comparisons counts neither as better nor as worse, so neither the
    // saving nor the refusing message appears.
    ls->SoucasnyLevel()->mety.porovnani = Porovnani(3);
    ls->UlozSkore(20);
    EXPECT_FALSE(eng::ProtectedPrefs::HasKey("mise1_skore"));
    EXPECT_FALSE(tw.log().Contains("LS: "));
}

TEST_F(Levely, SavingThroughAKeeperRaisesTheBestOnlyOnARecord) {
    LevelSystem* ls = Novy(1);
    auto* k = eng::GameObject::Create("NSM")->AddComponent<hra::NejlepsiSkoreManager_V2>();
    // The keeper works on the level's own score key, so the value it stores is the one read back
    // at the end.
    k->zapamet.klic = "mise1_skore";
    ls->UlozSkore(30, *k);
    EXPECT_EQ(ls->SoucasnyLevel()->DosazeneSkore(), 0) << "a first score is no record";
    // 40 beats the keeper's 30 and is a record, so only now does the best in memory rise. The 35
    // that follows is below 40 and changes neither value.
    ls->UlozSkore(40, *k);
    EXPECT_EQ(ls->SoucasnyLevel()->DosazeneSkore(), 40);
    ls->UlozSkore(35, *k);
    EXPECT_EQ(ls->SoucasnyLevel()->DosazeneSkore(), 40);
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("mise1_skore"), 40);
}

TEST_F(Levely, ReturnToMenuFlagIsLoggedInItsTextForm) {
    LevelSystem* ls = Novy(1);
    // The flag has three states, and an empty one does not equal false, so this also checks that
    // it starts out set.
    EXPECT_EQ(ls->DoMenu(), false);
    struct {
        std::optional<bool> stav;
        const char* log;
    } pripady[] = {{true, "LS: Nastavuji do menu True"}, {false, "LS: Nastavuji do menu False"}, {std::nullopt, "LS: Nastavuji do menu "}};
    for (const auto& p : pripady) {
        tw.log().Clear();
        ls->SetDoMenu(p.stav);
        EXPECT_EQ(ls->DoMenu(), p.stav);
        // The log was cleared just before the call, so a size of one means a single line for each
        // change. The assertion stops the test before the next line would read an empty list.
        ASSERT_EQ(tw.log().lines().size(), 1u);
        EXPECT_EQ(tw.log().lines()[0].text, p.log);
    }
}

TEST_F(Levely, AnEmptyListIsLoggedAndActsAsNoLevels) {
    // Stored beforehand to show that an empty list leaves the saved index alone instead of
    // limiting it to 0 and writing that back.
    eng::Prefs::SetInt("LevelSystem_ulozenyIndex", 3);
    LevelSystem* ls = Novy(0);
    EXPECT_EQ(tw.log().Count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(tw.log().Contains("LS: LevelSystem nema zadny level"));
    EXPECT_EQ(LevelSystem::instance, ls) << "its flag still serves the game scene";
    EXPECT_EQ(ls->SoucasnyLevel(), nullptr);
    EXPECT_EQ(ls->DalsiLevel(), nullptr);
    EXPECT_EQ(ls->PredchoziLevel(), nullptr);
    EXPECT_FALSE(ls->PosledniLevel());
    EXPECT_FALSE(ls->SoucasnyLevelSplnen());
    // The stored 3 is not taken over: without levels the index reads 0.
    EXPECT_EQ(ls->SoucasnyLevelIndex(), 0);
    ls->SetSoucasnyLevelIndex(2);
    EXPECT_EQ(eng::Prefs::GetInt("LevelSystem_ulozenyIndex"), 3) << "nothing stored";
    ls->UlozSkore(10);
    // Both the saving and the refusing message contain this word, so its absence shows that the
    // call ended before any comparison.
    EXPECT_FALSE(tw.log().Contains("skore"));
}

TEST_F(Levely, LockedLevelMessageUsesTheLevelWordAndWorksWithoutAManager) {
    using J = hra::GUILokalizaceManager;
    // The Czech ending follows the word, ZAMČEN for the level and ZAMCENA for the mission. The
    // second argument decides whether the accents are kept.
    EXPECT_EQ(J::LevelZamcen(J::LevelJmeno::Mission, false).EN, "MISSION IS\nLOCKED");
    EXPECT_EQ(J::LevelZamcen(J::LevelJmeno::Level, false).EN, "LEVEL IS\nLOCKED");
    EXPECT_EQ(J::LevelZamcen(J::LevelJmeno::Level, true).CZ, "LEVEL JE ZAMČEN");
    EXPECT_EQ(J::LevelZamcen(J::LevelJmeno::Mission, false).CZ, "MISE JE ZAMCENA");
    LevelSystem* ls = Novy(1);
    // No localisation manager exists in this world, so the text goes to the log instead of a
    // dialog, here with the mission wording.
    ls->LevelZamcenDialog();
    EXPECT_TRUE(tw.log().Contains("dialog se nezobrazi:</color> MISSION IS\nLOCKED"));
}

// The start-up scene holds the one level system, which lives on when the menu scene loads.
TEST(LevelSystemScena, StartUpSceneKeepsItsLevelSystemAcrossLoads) {
    test::StartupWorld sw;
    sw.Load("Init");
    LevelSystem* ls = LevelSystem::instance;
    // Stops the test here if the scene has no level system, because the following lines use the
    // pointer.
    ASSERT_NE(ls, nullptr);
    EXPECT_EQ(ls->gameObject().transform().parent(), nullptr);
    EXPECT_FALSE(sw.log().Contains("LS: LevelSystem nema zadny level"));
    // The size is asserted first because the checks below read the entries at 0 and 11. Names and
    // keys differ in form: the level called "Mission 1" is separate from a save key such as
    // "mise12".
    ASSERT_EQ(ls->level.size(), 12u);
    EXPECT_EQ(ls->level[0].jmeno, "Mission 1");
    EXPECT_EQ(ls->level[11].EPP, "mise12");
    ASSERT_NE(hra::GUILokalizaceManager::instance, nullptr);
    EXPECT_EQ(hra::GUILokalizaceManager::instance->LokalizaceLMLevelZamcen(), "MISSION IS\nLOCKED");
    for (int i = 0; i < 3; ++i) sw.Load("Menu");  // a reload ends every run
    EXPECT_EQ(LevelSystem::instance, ls);
    // The same pointer and a count of one together show that the loads neither replaced the level
    // system nor added a second one.
    EXPECT_EQ(eng::FindObjectsOfType<LevelSystem>().size(), 1u);
}

}  // namespace
