// Missions in the real game scene: a run from its button to its result, the goal of each
// kind, the time left, a failed mission, the machine's unlock, the machines' flight and the
// hangar.
#include <gtest/gtest.h>

#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu_V2.h"
#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Level/LevelSpousteniIngame.h"
#include "_Skripty/Level/LevelSystem.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/Hangar.h"
#include "engine/anim/animator.h"
#include "engine/store/protected_prefs.h"
#include "engine/ui/rect_transform.h"
#include "tests/_Skripty/GUI/hra_fixture.h"

namespace {

using hra::Engine;
using hra::EngineMise;
using Typ = hra::MiseNastaveni::Typ;
using namespace scenes::panel;

// Plays missions through the game's own menus and reads the outcome from the result panel, the
// saved values and the mission objects. Each test starts in the mission menu; Let presses a button
// and steps until the run flies, and DoKonce steps on until the result panel is up. Goals and time
// limits are changed in the menu before Let, counters during the flight. Tests with several rounds
// go back through the Menu button and look the button and panel elements up again each time.
class Mise : public test::HraWorld {
protected:
    void SetUp() override {
        Spust();
        Stiskni(kMenu, "Missions");
    }
    // The settings sit on the button itself, so changing them before the press changes the mission
    // that is flown.
    hra::MiseNastaveni* MiseTlacitka(const char* jmeno) { return Prvek<hra::MiseNastaveni>(kMise, jmeno); }
    // Presses the button and steps until the run flies.
    void Let(const char* jmeno = "Mission 1") {
        Stiskni(kMise, jmeno);
        // The engine's instance is tested first because it may be missing while the scenes change.
        // The limit of 600 frames turns a run that never starts into a failure instead of an
        // endless loop.
        for (int i = 0; i < 600 && !(Engine::instance && Engine::instance->startHry); ++i) tw.Step();
        ASSERT_TRUE(Engine::instance->startHry) << Panel();
    }
    void DoKonce() {
        for (int i = 0; i < 900 && Panel() != kKonecHryMise; ++i) tw.Step();
        ASSERT_EQ(Panel(), kKonecHryMise);
    }
    bool Zobrazeno(const char* jmeno) {
        // An element that is not found counts as not shown. Only its own switch is read, so the
        // result does not depend on whether the panel around it is active.
        eng::Transform* t = Prvek(kKonecHryMise, jmeno);
        return t && t->gameObject().activeSelf();
    }
    // The index starts at 0, so Level(0) belongs to the values saved under "mise1".
    static hra::LevelSystem::Level& Level(int i) { return hra::LevelSystem::instance->level[std::size_t(i)]; }
};

TEST_F(Mise, TheButtonFliesTheMissionsMachineAndLookInItsHangarAndTheGoalEndsTheRun) {
    Let();
    EXPECT_TRUE(EngineMise::hrajuMise);
    EXPECT_EQ(Panel(), kIngame);
    EXPECT_EQ(Engine::soucasneLitatko->gameObject().name(), "Explorer");
    ASSERT_NE(hra::Hangar::instance, nullptr);
    EXPECT_EQ(hra::Hangar::instance->mise.level->text(), "#1");
    EXPECT_TRUE(hra::Hangar::instance->panel->activeSelf());
    // The animator is given two frames to enter its opening state before its name is read.
    tw.Step(2);
    EXPECT_EQ(hra::Hangar::instance->animator->CurrentStateName(), "Otevri");
    EXPECT_TRUE(hra::Hangar::instance->animator->gameObject().activeInHierarchy());
    ASSERT_NE(hra::EngineKokpit::instance, nullptr);
    EXPECT_TRUE(hra::EngineKokpit::instance->mise.panel->activeSelf());
    EXPECT_EQ(hra::EngineKokpit::instance->mise.progress->cisloMaximum, 200);
    DoKonce();
    EXPECT_TRUE(EngineMise::instance->levelSplnen);
    EXPECT_TRUE(Zobrazeno("Mission complete"));
    EXPECT_FALSE(Zobrazeno("Mission failed"));
    EXPECT_FALSE(Zobrazeno("Try again"));
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("mise1"), 1);
    // A saved 1 means completed and -1 open but not completed. Completing the first mission has to
    // open the second, which stays at 0 when the first one fails.
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("mise2"), -1);
    EXPECT_GT(eng::ProtectedPrefs::GetFloat("mise1_skore"), 0);
}

// Each kind reads its own counter; a goal of 0 is reached at the first frame with a cockpit.
TEST_F(Mise, EachGoalKindCountsItsOwnCounter) {
    struct {
        Typ typ;
        int hodnota;
        // A pointer to member lets each row name its counter; the goal of 0 needs none, since
        // nothing has to be counted.
        int Engine::Statistika::*citac;
    } pripady[] = {{Typ::Objekty, 3, &Engine::Statistika::objekty}, {Typ::Enemak, 3, &Engine::Statistika::enemy},
                   {Typ::Past, 3, &Engine::Statistika::past},       {Typ::Sbirani, 3, &Engine::Statistika::sbirani},
                   {Typ::Past, 0, nullptr}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(int(p.typ));
        hra::MiseNastaveni* m = MiseTlacitka("Mission 1");
        m->typ = p.typ;
        m->hodnota = p.hodnota;
        if (!p.citac) {
            // Let is not used for a goal of 0: it waits for a flying run, and this one ends as
            // soon as there is a cockpit. The test waits for the result panel instead.
            Stiskni(kMise, "Mission 1");
            DoKonce();
        } else {
            Let();
            tw.Step(2);
            // The reference belongs to the engine of this run and is not used after the return to
            // the menu.
            Engine::Statistika& s = Engine::instance->statistika;
            for (auto jiny : {&Engine::Statistika::objekty, &Engine::Statistika::enemy, &Engine::Statistika::past,
                              &Engine::Statistika::sbirani})
                if (jiny != p.citac) s.*jiny = 5;
            tw.Step(2);
            EXPECT_FALSE(Engine::instance->konecHry) << "another kind's counter";
            EXPECT_EQ(hra::EngineKokpit::instance->mise.ukol->text(), "3");
            s.*p.citac = 2;
            tw.Step();
            // The cockpit shows what is left, not what was reached: 3 - 2 = 1.
            EXPECT_EQ(hra::EngineKokpit::instance->mise.ukol->text(), "1");
            // Reaching the goal exactly is enough; it need not be passed.
            s.*p.citac = 3;
            tw.Step();
        }
        EXPECT_TRUE(Engine::instance->konecHry);
        EXPECT_TRUE(EngineMise::instance->levelSplnen);
        // Back to the mission menu for the next kind.
        Stiskni(kKonecHryMise, "Menu");
        tw.Step(3);
        ASSERT_EQ(Panel(), kMise);
    }
}

// The clock against the third tier: green with the whole seconds left, red and negative over.
TEST_F(Mise, TheTimeLeftIsGreenWithinTheThirdTierAndRedOver) {
    // The mission takes longer than half a second and less than 30, so one limit gives time left
    // and the other time over.
    for (float limit : {30.f, 0.5f}) {
        Level(0).mety.stupne[2].skore = limit;
        Let();
        DoKonce();
        float t = EngineMise::instance->MiseSkore();
        auto* stopky = Prvek<eng::Image>(kKonecHryMise, "Stopky");
        eng::Text* zbyva = Prvek<eng::Text>(kKonecHryMise, "Zbyva Cas");
        // The difference is rounded to the nearest whole second: at a time of 12.4 s a limit of 30
        // reads "18" and a limit of 0.5 reads "-12".
        EXPECT_EQ(zbyva->text(), std::to_string(long(std::lround(limit - t)))) << limit;
        eng::Color barva = stopky->color();
        EXPECT_EQ(barva.g, limit > t ? 1 : 0) << limit;
        EXPECT_EQ(barva.r, limit > t ? 0 : 1) << limit;
        Stiskni(kKonecHryMise, "Menu");
        tw.Step(3);
        // The score saved in the first round is removed, so the second round starts without an
        // earlier result.
        eng::ProtectedPrefs::DeleteKey("mise1_skore");
    }
}

// A mission left before its goal is failed, shows the count reached, and a count after the
// end does not complete it.
TEST_F(Mise, AFailedMissionShowsItsProgressAndACountAfterTheEndKeepsItFailed) {
    hra::MiseNastaveni* m = MiseTlacitka("Mission 1");
    m->typ = Typ::Sbirani;
    m->hodnota = 5;
    Let();
    Engine::instance->statistika.sbirani = 2;
    tw.Step(2);
    Engine::instance->KonecHryNasilne();
    tw.Step();
    // The counter is lifted to its goal only after the end. The result must stay failed, and the
    // panel must keep the 2 reached in flight.
    Engine::instance->statistika.sbirani = 5;
    tw.Step(3);
    EXPECT_EQ(Panel(), kKonecHryMise);
    EXPECT_FALSE(EngineMise::instance->levelSplnen);
    EXPECT_TRUE(Zobrazeno("Mission failed"));
    EXPECT_TRUE(Zobrazeno("Try again"));
    EXPECT_FALSE(Zobrazeno("Mission complete"));
    auto* progress = Prvek<hra::GUIZvetsujHodnotu_V2>(kKonecHryMise, "Progress");
    EXPECT_TRUE(progress->gameObject().activeSelf());
    tw.StepSeconds(4.5);  // the counter runs to its value
    EXPECT_EQ(progress->komponenty.text->text(), "2/5");
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("mise1"), -1);
    // Failing leaves the first mission open and the second one locked.
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("mise2"), 0);
}

// Without a cockpit there is no count to show: the failed result hides the counter and its icon.
TEST_F(Mise, AFailedMissionWithoutACockpitHidesItsProgress) {
    Let();
    ASSERT_TRUE(hra::EngineKokpit::instance);
    // The cockpit is taken away during the flight, and the frames that follow let the destruction
    // take effect before the run ends.
    eng::Destroy(&hra::EngineKokpit::instance->gameObject());
    tw.Step(2);
    ASSERT_FALSE(hra::EngineKokpit::instance);
    Engine::instance->KonecHryNasilne();
    tw.Step(3);
    EXPECT_EQ(Panel(), kKonecHryMise);
    EXPECT_TRUE(Zobrazeno("Mission failed"));
    EXPECT_TRUE(Zobrazeno("Try again"));
    EXPECT_FALSE(Prvek(kKonecHryMise, "Progress")->gameObject().activeSelf());
    EXPECT_FALSE(EngineMise::instance->komponenty.ukolIkonka->gameObject().activeSelf());
}

// The all-completed flow may show a panel instead of the scene's dialog: it waits for the panel
// manager's first panel, then shows it.
TEST_F(Mise, AllCompletedShowsItsPanelOnceTheMenuHasShownItsFirst) {
    // All twelve missions are marked as completed, which is the state this flow starts from.
    for (int i = 1; i <= 12; ++i) eng::ProtectedPrefs::SetInt("mise" + std::to_string(i), 1);
    hra::LevelManager* lm = hra::LevelManager::instance;
    ASSERT_TRUE(lm);
    lm->levelySplneny.akce = hra::LevelManager::LevelySplneny::VseSplnenoEnum::ZobrazPanel;
    // The main menu is chosen because the mission menu is showing now, so the change of panel can
    // be seen.
    lm->levelySplneny.panel = hra::PanelManager::instance->NajdiPanelPodleJmena(kMenu);
    lm->debug.provedLevelySplneny = true;
    ASSERT_EQ(Panel(), kMise);
    lm->Pass();
    tw.Step(2);
    EXPECT_TRUE(lm->ZobrazujiGratulaci());
    EXPECT_EQ(Panel(), kMenu);
    EXPECT_TRUE(tw.log().Contains("LM: Levely splneny, zobrazuji panel"));
}

TEST_F(Mise, PlayingAMissionUnlocksItsMachine) {
    // The second mission is opened through its saved value, and Pass makes the manager take that
    // value up so that the button can be used.
    eng::ProtectedPrefs::SetInt("mise2", -1);
    hra::LevelManager::instance->Pass();
    // The machine is saved as locked first, so the 1 read at the end can only come from this run.
    eng::ProtectedPrefs::SetInt("Destroyer", 0);
    Let("Mission 2");
    EXPECT_EQ(Engine::soucasneLitatko->gameObject().name(), "Destroyer");
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("Destroyer"), 1);
}

// "Missions" flew them away; asking to fly in while a fly-in is still asked for does nothing.
TEST_F(Mise, TheMachinesFlyAwayAndInOnceEach) {
    eng::Transform* rodic = Engine::instance->komponenty.litatkaParent.get();
    // The fly-away was already started by the press in SetUp; here it only needs time to finish.
    tw.StepSeconds(2);
    EXPECT_FLOAT_EQ(rodic->localPosition().y, -7);
    EngineMise::instance->ZobrazLitatka(true);
    tw.StepSeconds(2);
    EXPECT_FLOAT_EQ(rodic->localPosition().y, 0);
    // The parent is moved by hand to a height that neither flight ends at. A second fly-in would
    // pull it towards 0, so finding it still at -3 shows that the request was ignored.
    rodic->SetLocalPosition({0, -3, 0});
    EngineMise::instance->ZobrazLitatka(true);
    tw.StepSeconds(1);
    EXPECT_FLOAT_EQ(rodic->localPosition().y, -3);
}

TEST_F(Mise, TheHangarCountsTheControllerCentredWithin30Units) {
    hra::Hangar* h = hra::Hangar::instance;
    ASSERT_NE(h, nullptr);
    struct {
        eng::Vector2 smer;
        float invert;
        bool odchylen;
        float y;
    } pripady[] = {{{0.15f, 0.1f}, 1, true, 17}, {{0.1f, 0.1f}, 1, false, 17}, {{0, 0.1f}, -1, false, -17}};
    for (const auto& p : pripady) {
        hra::OvladaniJoystick::instance->vysledekJoysticku = p.smer;
        Engine::instance->invertControl = p.invert;
        // The test is called directly, so each row is judged at once and no frame can change the
        // input in between.
        h->TestZarovnani();
        EXPECT_EQ(h->OvladacOdchylen(), p.odchylen) << p.smer.x;
        EXPECT_NEAR(h->zarovani.stredni->anchoredPosition().y, p.y, 0.01f);
    }
    auto* novy = eng::GameObject::Create("Hangar 2")->AddComponent<hra::Hangar>();
    EXPECT_TRUE(novy->OvladacOdchylen()) << "before its first test";
}

}  // namespace
