/*
 * Checks which scenes the two loader components open, in which order and under which filters. Each
 * test opens a scene, empties the record of loads, sets up a loader object there and calls Proved;
 * the loads are checked after the world has been stepped. The registered scenes note their name in
 * a shared list, which the assertions compare. The once-per-process keys are static, so they are
 * emptied before each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "_Skripty/Scena/NactiScenu.h"
#include "engine/store/prefs.h"
#include "tests/support/test_world.h"

using ::testing::ElementsAre;

namespace {

class Loaders : public ::testing::Test {
protected:
    void SetUp() override {
        hra::NactiScenu::provedPouzeJednouProvedeno.clear();
        hra::NactiScenu_V2::provedPouzeJednouProvedeno.clear();
        // The order of the names is the build order that the next-scene test relies on: Obsah
        // follows InitLevel, and Posledni has nothing after it.
        for (const char* name : {"Init", "InitMenu", "InitLevel", "Obsah", "Menu", "Tutorial", "Posledni"})
            tw.Register(name, [this, name] { loaded.push_back(name); });
        eng::SceneManager::sceneLoaded().AddListener([](eng::Scene, eng::LoadSceneMode) {});
    }
    // A loader on an object named "Nacitac" in the active scene.
    hra::NactiScenu* Loader() { return eng::GameObject::Create("Nacitac")->AddComponent<hra::NactiScenu>(); }
    hra::NactiScenu_V2* LoaderV2() { return eng::GameObject::Create("Nacitac")->AddComponent<hra::NactiScenu_V2>(); }
    void LoadAndClear(const char* scene) {
        tw.Load(scene);
        loaded.clear();
    }

    test::TestWorld tw;
    std::vector<std::string> loaded;
};

// Nothing is put into scenaNactena, so the component's own list is at work: two start-up scenes
// and a marker that Proved replaces with the active scene, Obsah.
TEST_F(Loaders, SceneOpenedWithoutSystemLoadsTheStartUpScenesThenItself) {
    LoadAndClear("Obsah");
    auto* l = Loader();
    l->provedPouzeKdyzChybi = true;
    l->Proved();
    EXPECT_EQ(l->scenaNactena.back(), "Obsah") << "<current> is replaced in the list itself";
    tw.Step();
    EXPECT_THAT(loaded, ElementsAre("InitMenu", "InitLevel", "Obsah"));
    EXPECT_TRUE(tw.log().Contains("Nacitam scenu: InitLevel"));
}

TEST_F(Loaders, WithSystemPresentNothingLoads) {
    LoadAndClear("Obsah");
    eng::GameObject::Create("SYSTEM");
    auto* l = Loader();
    l->provedPouzeKdyzChybi = true;
    l->Proved();
    tw.Step();
    EXPECT_TRUE(loaded.empty());
}

TEST_F(Loaders, OncePerProcessKeyIsRecordedEvenWhenFiltered) {
    LoadAndClear("Obsah");
    eng::GameObject* system = eng::GameObject::Create("SYSTEM");
    auto* l = Loader();
    l->provedPouzeJednou = true;
    l->provedPouzeKdyzChybi = true;
    l->Proved();
    EXPECT_EQ(l->klicProvedeniJednou, "InitMenu_InitLevel_<current>_SYSTEMNacitac_Obsah");
    eng::DestroyImmediate(system);
    // SYSTEM is gone, so the missing-object filter would now let the load through; the key
    // recorded by the first, filtered call is what stops it.
    l->Proved();
    tw.Step();
    EXPECT_TRUE(loaded.empty());
}

TEST_F(Loaders, OnceEverSceneAcrossTwoProcesses) {
    tw.UseDatabasePrefs();
    LoadAndClear("Obsah");
    auto* l = Loader();
    l->nactiJednou.aktivni = true;
    l->scenaNactena = {"Menu"};
    l->Proved();
    tw.Step();
    EXPECT_THAT(loaded, ElementsAre("Tutorial"));
    EXPECT_EQ(eng::Prefs::GetInt("Obsah_Nacitac"), 1);

    // The next process: the same database opened again, nothing remembered in memory.
    eng::Prefs::Use(eng::OpenPrefsDatabase(tw.dataDir().File("prefs.db")));
    // The static set is emptied as a new process would find it, so the stored 1 alone turns the
    // loader from Tutorial to its ordinary list.
    hra::NactiScenu::provedPouzeJednouProvedeno.clear();
    LoadAndClear("Obsah");
    auto* again = Loader();
    again->nactiJednou.aktivni = true;
    again->scenaNactena = {"Menu"};
    again->Proved();
    tw.Step();
    EXPECT_THAT(loaded, ElementsAre("Menu"));
}

TEST_F(Loaders, NextSceneThenTheSingleAndAdditiveLists) {
    LoadAndClear("InitLevel");
    auto* l = Loader();
    l->nactiDalsiScenu = true;
    l->scenaNactena = {"Menu"};
    l->scenaPridana = {"Tutorial"};
    l->Proved();
    tw.Step();
    EXPECT_THAT(loaded, ElementsAre("Obsah", "Menu", "Tutorial"));
    // Obsah and then Menu are single loads, so Menu replaces Obsah; Tutorial is added beside it,
    // which leaves two.
    EXPECT_EQ(eng::SceneManager::sceneCount(), 2);
    EXPECT_TRUE(tw.log().Contains("Pridavam scenu: Tutorial"));

    LoadAndClear("Posledni");
    auto* last = Loader();
    last->nactiDalsiScenu = true;
    last->scenaNactena.clear();
    last->Proved();
    tw.Step();
    EXPECT_THAT(loaded, ElementsAre("Menu")) << "the last scene of the build list goes to posledniScena";
}

TEST_F(Loaders, NamedLoadReplacesOnlyTheSingleList) {
    LoadAndClear("Obsah");
    auto* l = Loader();
    l->scenaPridana = {"Tutorial"};
    l->Proved("Menu");
    tw.Step();
    EXPECT_THAT(loaded, ElementsAre("Menu", "Tutorial"));
}

TEST_F(Loaders, DelayedLoadWaitsRealTime) {
    LoadAndClear("Obsah");
    auto* l = Loader();
    l->scenaNactena = {"Menu"};
    l->provedSeSpozdenim = true;
    l->casSpozdeni = 0.5f;
    // Scaled time stands still, so only real time can run out the delay: nothing at 0.4 s, the
    // load by 0.6 s.
    eng::Time::SetTimeScale(0);
    l->Proved();
    tw.StepSeconds(0.4);
    EXPECT_TRUE(loaded.empty());
    tw.StepSeconds(0.2);
    EXPECT_THAT(loaded, ElementsAre("Menu"));
    eng::Time::SetTimeScale(1);
}

TEST_F(Loaders, TheTwoGenerationsKeepTheirOwnOncePerProcessKeys) {
    LoadAndClear("Obsah");
    auto* v1 = Loader();
    v1->provedPouzeJednou = true;
    v1->scenaNactena = {"Menu"};
    auto* v2 = LoaderV2();
    v2->nastaveni.jednouZaSpusteni.aktivni = true;
    v2->sceny.nactena = {"Menu"};
    v1->Proved();
    v2->Proved();
    v1->Proved();
    v2->Proved();
    tw.Step();
    // Both loaders share object name, scene and list, so with one common set of keys the second
    // could be blocked by the first. Four calls give two loads, one for each generation.
    EXPECT_THAT(loaded, ElementsAre("Menu", "Menu"));
}

TEST_F(Loaders, BuildFilterOfTheEditorNeverActsInTheGame) {
    LoadAndClear("Obsah");
    auto* l = Loader();
    l->provadeni = int(hra::nacitani::Misto::OzmoEditor);
    l->scenaNactena = {"Menu"};
    l->Proved();
    l->provadeni = 7;
    l->Proved();
    tw.Step();
    EXPECT_TRUE(loaded.empty());
}

}  // namespace
