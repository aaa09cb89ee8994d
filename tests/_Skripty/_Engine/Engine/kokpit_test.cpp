// The cockpit display of a run in the game's own scene: the ladder climb with its record
// messages and achievements, the speed text, the pause hiding and the record blink.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "_Skripty/Managery/AchievementyManager_V2.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tests/_Skripty/_Engine/Engine/zebricek_fixture.h"

namespace zebricektest {
namespace {

// Runs the cockpit display against a ladder the test writes itself. Let starts a run on the spot,
// NastavZebricek swaps in the rungs and arms the first, Skore moves the score and steps the frames
// in which the display reacts, and the tests then read texts, counter and achievements. The order
// matters: a ladder installed under a high score is climbed at once, so the score is lowered
// first. Let may be called repeatedly in one test and reloads the scene after the first time.
class Kokpit : public Zebricek {
protected:
    // A Madness run flying on the spot, on the given device kind.
    void Let(VR vr, Mode mode = Mode::Madness) {
        hra::VR_System::_vr = vr;
        if (!Engine::instance) {
            Spust();
        } else {
            tw.Load("Menu");
            tw.StepSeconds(0.5);
        }
        ASSERT_TRUE(Hraj(mode));
        Zastav();
        ASSERT_TRUE(EngineKokpit::instance);
    }
    static EngineKokpit& K() { return *EngineKokpit::instance; }
    // Rungs are listed from the lowest score up. indexSoucasnehoSkore names the entry to take
    // next, not the one shown: NastavDalsiMetu takes entry 0 and leaves the index at 1.
    static void NastavZebricek(const std::vector<std::pair<std::string, int>>& l) {
        EngineSkore::instance->trizenySeznamSkore.clear();
        for (const auto& [jmeno, skore] : l) EngineSkore::instance->trizenySeznamSkore.push_back({jmeno, skore, nullptr});
        K().indexSoucasnehoSkore = 0;
        K().NastavDalsiMetu();
    }
    void Skore(int s) {
        Engine& e = *Engine::instance;
        // Adds only the difference, so s is the score to reach: from 60, Skore(130) adds 70
        // points. A lower s adds a negative amount, which is how Skore(0) winds the score back.
        e.bonusoveBody += s - e.skore;
        tw.Step(2);
    }
    static std::string Zprava() { return K().arkady.textPadlrekord->text(); }
    static bool Splneno(const std::string& nazev) {
        return hra::AchievementyManager_V2::instance->Splneno(nazev);
    }
};

TEST_F(Kokpit, PassingEachRungShowsItsMessageOnBothDeviceKinds) {
    struct Case {
        VR vr;
        std::vector<std::pair<std::string, int>> zebricek;
        int skore;
        const char* zprava;
        const char* souper;  // the next rung's player
    };
    // Each ladder brings out other messages: tri ends on the PILOT(C) entry, vlastni has both
    // PILOT entries below a rung of 900 that is never reached, and cizi ends on someone else's
    // entry.
    const std::vector<std::pair<std::string, int>> tri = {{"AMY", 50}, {"BOB", 120}, {"PILOT(C)", 200}};
    const std::vector<std::pair<std::string, int>> vlastni = {{"PILOT", 50}, {"PILOT(C)", 80}, {"ZED", 900}};
    const std::vector<std::pair<std::string, int>> cizi = {{"AMY", 50}, {"ZED", 100}};
    for (VR vr : {VR::Vypnuto, VR::OculusQuest}) {
        const bool q = vr == VR::OculusQuest;
        SCOPED_TRACE(q ? "headset" : "elsewhere");
        Let(vr);
        const Case cases[] = {
            {vr, tri, 60, q ? "AMY's SCORE OVERCOMED" : "AMY's WEEK SCORE OVERCOMED", "BOB"},
            {vr, tri, 130, q ? "BOB's SCORE OVERCOMED" : "BOB's WEEK SCORE OVERCOMED", "PILOT(C)"},
            {vr, tri, 210, q ? "BEST AGAIN!" : "BEST THIS WEEK AGAIN!", "PILOT(C)"},
        };
        NastavZebricek(tri);
        EXPECT_EQ(K().arkady.souper->text(), "AMY");
        for (const Case& c : cases) {
            Skore(c.skore);
            EXPECT_EQ(Zprava(), c.zprava) << c.skore;
            EXPECT_EQ(K().arkady.souper->text(), c.souper) << c.skore;
        }
        EXPECT_TRUE(tw.log().Contains("Posledni meta"));
        EXPECT_TRUE(Splneno("Best Week Madness"));

        // Back to 0 before the new ladder goes in; at 210 its rungs of 50 and 80 would be passed
        // at once.
        Skore(0);
        NastavZebricek(vlastni);
        Skore(60);
        EXPECT_EQ(Zprava(), q ? "YOUR SCORE WAS OVERCOMED" : "YOUR WEEK SCORE WAS OVERCOMED");
        Skore(90);
        EXPECT_EQ(Zprava(), "YOUR CURRENT SCORE WAS OVERCOMED");

        Skore(0);
        NastavZebricek(cizi);
        // 150 clears both rungs, 50 and 100, in one jump. The extra frames let the ladder work
        // through them, and the last rung's message is the one that remains.
        Skore(150);
        tw.Step(2);
        EXPECT_EQ(Zprava(), q ? "BEST!" : "BEST THIS WEEK!");
    }
}

TEST_F(Kokpit, TheCounterRunsBetweenTheRungsScores) {
    Let(VR::OculusQuest);
    NastavZebricek({{"AMY", 50}, {"BOB", 120}});
    hra::GUIZvetsujHodnotu& zbyva = *K().arkady.zbyvaskore;
    EXPECT_EQ(zbyva.cisloMaximum, 50);
    // Passing 50 makes that rung the counter's lower end and BOB's 120 the upper one, with 70
    // between them. The index becomes 2, the size of the list: the last rung is already on show.
    Skore(70);
    EXPECT_EQ(zbyva.cisloMinimum, 50);
    EXPECT_EQ(zbyva.cisloMaximum, 120);
    EXPECT_EQ(zbyva.cislo, 70);
    EXPECT_EQ(K().arkady.skore->text(), "70");
    EXPECT_EQ(K().indexSoucasnehoSkore, 2);
}

TEST_F(Kokpit, ALadderOfOneEntryShowsThatEntrysMessageThenHasNoRungLeft) {
    Let(VR::Vypnuto);
    NastavZebricek({{"AMY", 50}});
    // Emptied so that the line found below must come from passing the rung, not from setting up
    // the ladder.
    tw.log().Clear();
    Skore(60);
    EXPECT_EQ(Zprava(), "AMY's WEEK SCORE OVERCOMED");
    EXPECT_TRUE(tw.log().Contains("Posledni meta"));
    EXPECT_FALSE(K().arkady.souper->enabled());
    // Passing a lone entry of another player ends the ladder, yet brings neither the best message
    // nor the achievement.
    EXPECT_FALSE(Splneno("Best Week Madness"));
}

TEST_F(Kokpit, NoRungIsReachedAtLoweredDifficultyOrInAMission) {
    Let(VR::Vypnuto);
    Engine::instance->obtiznost = 0.5f;
    NastavZebricek({{"AMY", 50}, {"PILOT(C)", 80}});
    // Above both rungs, so only the difficulty holds the messages back; the index stays at 1,
    // where arming the first rung left it.
    Skore(100);
    EXPECT_EQ(Zprava(), "");
    EXPECT_FALSE(Splneno("Best Week Madness"));
    EXPECT_EQ(K().indexSoucasnehoSkore, 1);

    // Full difficulty again, so the mission flag is the sole reason left for nothing to happen.
    Engine::instance->obtiznost = 1;
    hra::EngineMise::hrajuMise = true;
    Skore(120);
    EXPECT_EQ(Zprava(), "") << "the score and rung test does nothing in a mission";
    EXPECT_EQ(K().arkady.skore->text(), "100");
    // The flag is static and would otherwise reach into later tests.
    hra::EngineMise::hrajuMise = false;
}

TEST_F(Kokpit, TheSpeedTextFollowsTheTimeScale) {
    Let(VR::Vypnuto, Mode::Explorer);
    hra::Litatko& l = *Engine::soucasneLitatko;
    // The text shows speed divided by nasobicVelikost and multiplied by the time scale: 100 at
    // scale 0.5 reads 50. A stopped clock reads "0", while a base speed of 0 leaves the text
    // empty.
    l.SetRychlostLetuZakladni(100 * Engine::nasobicVelikost);
    struct Case {
        float meritko;
        const char* text;
    } cases[] = {{1, "100"}, {0.5f, "50"}, {0, "0"}};
    for (const Case& c : cases) {
        eng::Time::SetTimeScale(c.meritko);
        tw.Step(2);
        EXPECT_EQ(K().vlastnosti.rychlost->text(), c.text) << c.meritko;
    }
    eng::Time::SetTimeScale(1);
    l.SetRychlostLetuZakladni(0);
    tw.Step(2);
    EXPECT_EQ(K().vlastnosti.rychlost->text(), "");
}

TEST_F(Kokpit, APauseHidesTheDisplayOnlyInTheCockpitView) {
    Let(VR::Vypnuto);
    eng::Canvas* platno = K().GetComponentInChildren<eng::Canvas>();
    ASSERT_TRUE(platno);
    eng::Time::SetTimeScale(0);
    tw.Step();
    EXPECT_TRUE(platno->enabled()) << "the chase view keeps the display";
    hra::ChovaniKamery::kameraKabina = true;
    // Between 0 and 1 the display keeps its last state: 0.5 after 0 stays hidden, 0.5 after 1
    // stays shown. Only a full stop hides it and only full speed brings it back.
    struct Case {
        float meritko;
        bool zobrazeno;
    } cases[] = {{0, false}, {0.5f, false}, {1, true}, {0.5f, true}, {0, false}, {1, true}};
    for (const Case& c : cases) {
        eng::Time::SetTimeScale(c.meritko);
        tw.Step();
        EXPECT_EQ(platno->enabled(), c.zobrazeno) << c.meritko;
    }
}

TEST_F(Kokpit, TheRecordMessageBlinksForTwoSecondsAndStays) {
    Let(VR::Vypnuto);
    // BOB's distant rung keeps the ladder open, so no later message disturbs the blink.
    NastavZebricek({{"AMY", 50}, {"BOB", 900}});
    Skore(60);
    eng::GameObject& text = K().arkady.textPadlrekord->gameObject();
    // Samples between the toggles: 0.1 s, 0.3 s, ... after the rung.
    tw.StepSeconds(0.1);
    std::vector<bool> stavy;
    for (int i = 0; i < 12; ++i) {
        stavy.push_back(text.activeSelf());
        tw.StepSeconds(0.2);
    }
    // Sample i falls at 0.1 + 0.2 * i seconds. The tenth, at 1.9 s, is the last hidden one; those
    // at 2.1 and 2.3 s are both shown, which is the message staying on.
    EXPECT_EQ(stavy, (std::vector<bool>{true, false, true, false, true, false, true, false, true, false, true, true}));
}

}  // namespace
}  // namespace zebricektest
