// The flight game's achievement rules at the end of Explorer runs in the game's own menu scene,
// with the keeper "Init" brings: score thresholds, traps over all runs, machines flown, "No move".
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "_Skripty/Managery/AchievementyManager_V2.h"
#include "_Skripty/_Engine/Engine/EngineAchievementy.h"
#include "engine/store/prefs.h"
#include "scenes/achievementy.h"
#include "tests/_Skripty/_Engine/Enemy/menu_beh_fixture.h"

namespace {

using hra::Engine;
using menubeh::Mode;

// The keeper is built once, in the constructor, while Beh loads the menu anew for each run.
// Unlocks are read from the keeper and run totals from the saved prefs, so a test can play several
// runs and follow what adds up across them.
class AchievementyHry : public menubeh::MenuBeh {
protected:
    AchievementyHry() {
        tw.Register("Ach", [] { scenes::BuildAchievementy(); });
        // Comes before any "Menu" load, since the tests reach the keeper through its static
        // instance after the scene that made it has been replaced.
        tw.Load("Ach");
    }
    hra::EngineAchievementy& EA() { return *E().komponenty.engineAchievementy; }
    // An Explorer run of the machine of that name, ended with the score.
    void Beh(const std::string& stroj, int skore, int pasti = 0) {
        tw.Load("Menu");
        tw.StepSeconds(0.5);
        ASSERT_TRUE(HrajStroj(stroj));
        Ticho();
        Duch();
        // Traps go straight onto the run's counter, so no trap has to be met in flight.
        EA().pocetPasti += pasti;
        // Only the gap to the wanted score is added: with 12 points already flown and a target of
        // 650, the bonus grows by 638. The steps after it let the run take the bonus up before it
        // is ended.
        E().bonusoveBody += skore - E().skore;
        tw.Step(2);
        E().KonecHryMetoda();
        tw.Step();
    }
    // Presses Arcade, puts the named machine in place of the parked one and presses Play. Gives
    // false when a button or the machine is not found, or when the run has not started within 450
    // steps.
    bool HrajStroj(const std::string& jmeno) {
        eng::Button* arkady = scenes::MenuButton(std::string(scenes::panel::kMenu) + "/Arcade");
        eng::Button* play = scenes::MenuButton(std::string(scenes::panel::kGaraz) + "/Play");
        eng::GameObject* go = eng::GameObject::Find("Engine/Litatka/" + jmeno);
        if (!arkady || !play || !go) return false;
        arkady->Press();
        tw.Step();
        // Set after the step and right before Play, so no frame runs in between that could choose
        // another machine. The mode has to follow the machine's own type, as the garage would set
        // it.
        Engine::soucasneLitatko = go->GetComponent<hra::Litatko>();
        Engine::mode = Engine::soucasneLitatko->typ;
        play->Press();
        for (int i = 0; i < 5 * 90 && !E().startHry; ++i) tw.Step();
        return E().startHry;
    }
    // Holds everything unlocked so far, not just what the last run brought; callers compare two of
    // these sets to get the news.
    std::set<std::string> Splnene() {
        std::set<std::string> s;
        for (const auto& a : hra::AchievementyManager_V2::instance->achievement)
            if (a.Stav()) s.insert(a.nazev);
        return s;
    }
};

TEST_F(AchievementyHry, TheScoreUnlocksEveryThresholdItReachesAndTheMachinesOwnOnes) {
    struct Case {
        const char* stroj;
        int skore;
        std::set<std::string> nove;
    };
    // The rows build on each other. The quadcopter's 520 adds only its own entry because the 650
    // before it already took 100 to 500, and 990 adds nothing as it stays short of 1000.
    const Case cases[] = {
        {"Explorer", 99, {}},
        {"Explorer", 650, {"100 points", "200 points", "300 points", "400 points", "500 points"}},
        {"Litatko Quadroptera", 520, {"Earn 500 with quadcopter"}},
        {"Litatko Rogalo", 990, {}},
        {"Litatko Rogalo", 1000, {"1000 points", "Earn 1000 with hang-glider"}},
    };
    std::set<std::string> pred;
    for (const Case& c : cases) {
        Beh(c.stroj, c.skore);
        std::set<std::string> ted = Splnene();
        std::set<std::string> nove;
        for (const std::string& n : ted)
            if (!pred.count(n)) nove.insert(n);
        EXPECT_EQ(nove, c.nove) << c.stroj << " " << c.skore;
        pred = ted;
    }
}

// Explorer flies twice, so five runs make four different machines and the sixth run brings the
// fifth one; hence the comparison with 6.
TEST_F(AchievementyHry, MachinesFlownCountOnceAndTheFifthUnlocksPlayWithFivePlanes) {
    const char* stroje[] = {"Explorer", "Explorer", "Litatko Quadroptera", "Litatko Rogalo", "Litatko Sip", "Litatko Sokol"};
    int i = 0;
    for (const char* s : stroje) {
        Beh(s, 10);
        EXPECT_EQ(hra::AchievementyManager_V2::instance->Splneno("Play with 5 planes"), ++i == 6) << s;
    }
    // Names are appended in the order of their first flight, each closed by a semicolon, and the
    // repeated Explorer leaves no second entry.
    EXPECT_EQ(eng::Prefs::GetString("predchoziLitatka"),
              "Explorer;Litatko Quadroptera;Litatko Rogalo;Litatko Sip;Litatko Sokol;");
}

TEST_F(AchievementyHry, ANameContainedInAnEarlierOneCountsAsFlown) {
    // The seeded entry ends in the machine's name; an unchanged string after the run shows that
    // nothing was appended.
    eng::Prefs::SetString("predchoziLitatka", "Super Explorer;");
    Beh("Explorer", 10);
    EXPECT_EQ(eng::Prefs::GetString("predchoziLitatka"), "Super Explorer;");
}

TEST_F(AchievementyHry, PlayWithAllPlanesComparesWithEveryPlayerObjectWhichTheGarageNeverReaches) {
    Beh("Explorer", 10);
    // Every machine of the row and the flying body.
    EXPECT_EQ(EA().celkovyPocetLitatek, 9 + 5 + 1);
    // Thirteen seeded entries replace the Explorer just stored, and Raketa becomes the 14th: past
    // 5, but one short of the 15 counted.
    eng::Prefs::SetString("predchoziLitatka", "a;b;c;d;e;f;g;h;i;j;k;l;m;");
    Beh("Litatko Raketa", 10);
    EXPECT_FALSE(hra::AchievementyManager_V2::instance->Splneno("Play with all planes")) << "14 of 15";
    EXPECT_TRUE(hra::AchievementyManager_V2::instance->Splneno("Play with 5 planes"));
}

TEST_F(AchievementyHry, TrapsCountOverTheRunsThatEndWithTheTestsOnly) {
    Beh("Explorer", 10, 3);
    EXPECT_EQ(eng::Prefs::GetInt("pocetPasti"), 3);
    EXPECT_TRUE(hra::AchievementyManager_V2::instance->Splneno("Get the trap"));
    EXPECT_FALSE(hra::AchievementyManager_V2::instance->Splneno("Collect 5 traps"));
    // A run below full difficulty tests nothing, and its traps are lost.
    eng::Prefs::SetFloat("Obtiznost", 0.5f);
    Beh("Explorer", 10, 4);
    EXPECT_EQ(eng::Prefs::GetInt("pocetPasti"), 3);
    EXPECT_FALSE(hra::AchievementyManager_V2::instance->Splneno("Collect 5 traps"));
    eng::Prefs::SetFloat("Obtiznost", 1);
    // Back at full difficulty the saved 3 becomes 4, still below 5; the next run makes it 5. Had
    // the 4 lost traps counted, this run would already stand at 8.
    Beh("Explorer", 10, 1);
    EXPECT_FALSE(hra::AchievementyManager_V2::instance->Splneno("Collect 5 traps"));
    Beh("Explorer", 10, 1);
    EXPECT_EQ(eng::Prefs::GetInt("pocetPasti"), 5);
    EXPECT_TRUE(hra::AchievementyManager_V2::instance->Splneno("Collect 5 traps"));
}

TEST_F(AchievementyHry, RunsOfOtherModesTestNoneOfThem) {
    // In an Explorer run this score and these traps would pass the 1000 points and the 5 traps, so
    // an empty set shows that the mode alone shuts the tests off.
    Beh("Madness", 1200, 6);
    EXPECT_TRUE(Splnene().empty());
    EXPECT_FALSE(eng::Prefs::HasKey("predchoziLitatka"));
}

TEST_F(AchievementyHry, HoldingStillForFiveSecondsWithTheStartWaitCountedUnlocksNoMove) {
    struct Case {
        double stojim;
        bool splneno;
    };
    // With about one second of start wait, 3.0 makes 4 seconds and 4.5 makes 5.5, on either side
    // of the 5 needed. The short wait goes first, so no unlock from the long one can blur its
    // false.
    for (const Case c : {Case{3.0, false}, Case{4.5, true}}) {
        tw.Load("Menu");
        tw.StepSeconds(0.5);
        ASSERT_TRUE(HrajStroj("Explorer"));
        Duch();
        // About a second of the delayed start is behind: the wait counts.
        tw.StepSeconds(c.stojim);
        EXPECT_EQ(EA().noMoveSplnen, c.splneno) << c.stojim;
        // Moving sideways ends the stillness. It keeps the short case from reaching 5 seconds
        // during the last second, and shows in the long case that an earned flag outlasts later
        // movement.
        E().komponenty.rigidBody->SetVelocity({3, 0, 0});
        tw.StepSeconds(1);
        E().KonecHryMetoda();
        tw.Step();
        EXPECT_EQ(hra::AchievementyManager_V2::instance->Splneno("No move"), c.splneno) << c.stojim;
    }
}

}  // namespace
