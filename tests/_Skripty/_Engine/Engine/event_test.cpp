// The two events: their flags across reloads, the garage row switched to their machines and
// back, the events panel, and the one jump to the events menu of a process.
#include "engine/ui/button.h"
#include "tests/_Skripty/_Engine/Engine/garaz_fixture.h"

namespace enginetest {
namespace {

// The row holds the two event machines at indices 3 and 4, behind three ordinary ones. The
// expected positions in these tests refer to that order.
class Eventy : public GarazScena {
protected:
    Eventy() {
        rada = {Mode::Explorer, Mode::Explorer, Mode::Madness, Mode::KOTH, Mode::MOS};
        // This static outlives scenes and tests alike. It is reset before and after each test, or
        // the one allowed jump might already be spent.
        hra::EngineEvent::prvniSkokDoEventu = false;
    }
    ~Eventy() override { hra::EngineEvent::prvniSkokDoEventu = false; }
    hra::EngineEvent& Ev() { return *hra::EngineEvent::instance; }
};

TEST_F(Eventy, AStartedEventStaysOnOverReloadsAndReopensItsPanelWithItsMachine) {
    const struct {
        void (hra::EngineEvent::*start)();
        bool* flag;
        Mode mode;
        int index;
    } cases[] = {{&hra::EngineEvent::ProvedKOTH, &hra::EngineEvent::KOTHAktivni, Mode::KOTH, 3},
                 {&hra::EngineEvent::ProvedMoS, &hra::EngineEvent::MoSAktivni, Mode::MOS, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::JmenoModu(c.mode));
        VycistiStatiky();
        // The saved selection starts on an ordinary machine, so the move to index 3 or 4 is the
        // event's doing.
        Posunuto(0);
        Nacti();
        (Ev().*c.start)();
        EXPECT_TRUE(*c.flag);
        EXPECT_TRUE(hra::EngineEvent::HrajuEvent());
        EXPECT_EQ(Engine::mode, c.mode);
        EXPECT_EQ(Panel(), "Eventy");
        // The index is stored at once, while the machine needs the glide that Dojed waits for.
        EXPECT_EQ(Posunuto(), c.index) << "the row steps to the event's machine";
        Dojed();
        EXPECT_EQ(Zaparkovany(), Jmeno(c.index));
        EXPECT_EQ(Engine::mode, c.mode);
        // Two reloads, to show that the flag is not used up by the first one as a menu or garage
        // request would be.
        for (int reload = 0; reload < 2; ++reload) {
            Nacti();
            tw.Step(2);
            EXPECT_TRUE(*c.flag);
            EXPECT_EQ(Panel(), "Eventy");
            EXPECT_EQ(Engine::mode, c.mode);
            EXPECT_EQ(Zaparkovany(), Jmeno(c.index));
        }
    }
}

// Starting the second event leaves the first on, and the scene start honours the first: its
// jump back is asked before the machines have taken their places.
TEST_F(Eventy, WithBothOnTheSceneStartReturnsToTheFirstEventsMachine) {
    Nacti();
    Ev().ProvedKOTH();
    Ev().ProvedMoS();
    EXPECT_TRUE(hra::EngineEvent::KOTHAktivni);
    // The later event moves the row to its own machine, though the first event's flag stays on.
    // The reload then goes back from 4 to 3.
    EXPECT_EQ(Posunuto(), 4);
    Nacti();
    EXPECT_EQ(Panel(), "Eventy");
    EXPECT_EQ(Posunuto(), 3);
    Dojed();
    EXPECT_EQ(Zaparkovany(), Jmeno(3));
    EXPECT_EQ(Engine::mode, Mode::KOTH);
    // The stored index alone would not show that the machines went along, so the position is
    // checked too.
    EXPECT_NEAR(Stroj(3)->transform().position().x, 0, 0.01f);
}

// Both ways of ending clear both flags and return to index 0. UkonciKOTH differs only in the red
// line it logs.
TEST_F(Eventy, EndingTheEventsReturnsToTheOrdinaryMachinesAndTheMenu) {
    for (bool stare : {false, true}) {
        SCOPED_TRACE(stare ? "UkonciKOTH" : "UkonciEventy");
        VycistiStatiky();
        Nacti();
        Ev().ProvedKOTH();
        Ev().ProvedMoS();
        Dojed();
        if (stare) Ev().UkonciKOTH();
        else Ev().UkonciEventy();
        EXPECT_FALSE(hra::EngineEvent::KOTHAktivni);
        EXPECT_FALSE(hra::EngineEvent::MoSAktivni);
        EXPECT_EQ(Engine::mode, Mode::Explorer);
        EXPECT_EQ(Posunuto(), 0);
        EXPECT_EQ(tw.log().Contains("<color=red>STARE</color>"), stare);
        Dojed();
        // The reload proves that nothing of the events is left: the start again picks the default
        // panel and the first machine.
        Nacti();
        EXPECT_EQ(Panel(), "Mise nebo Arkady");
        tw.Step(2);
        EXPECT_EQ(Engine::mode, Mode::Explorer);
        EXPECT_EQ(Zaparkovany(), Jmeno(0));
    }
}

// After two frames nothing has been pressed, after the third the button has. The reload and the
// second button then show that the limit holds for the process, not for a scene or a button.
TEST_F(Eventy, TheJumpToTheEventsMenuPressesOnceThreeFramesLaterInAProcess) {
    Nacti();
    int stisky[2] = {0, 0};
    auto* prvni = eng::GameObject::Create("Prvni")->AddComponent<eng::Button>();
    prvni->onClick.AddListener([&] { ++stisky[0]; });
    Ev().EventSkokDoMenu(prvni);
    tw.Step(2);
    EXPECT_EQ(stisky[0], 0);
    tw.Step();
    EXPECT_EQ(stisky[0], 1);
    Nacti();
    auto* druhy = eng::GameObject::Create("Druhy")->AddComponent<eng::Button>();
    druhy->onClick.AddListener([&] { ++stisky[1]; });
    Ev().EventSkokDoMenu(druhy);
    // Asked twice and given 10 frames, far more than the 3 a jump takes.
    Ev().EventSkokDoMenu(druhy);
    tw.Step(10);
    EXPECT_EQ(stisky[1], 0) << "not again in this process, even on another button";
    EXPECT_EQ(stisky[0], 1);
}

TEST_F(Eventy, AnEventModeWithoutItsEventStartsNoRun) {
    // Parks the KOTH machine through the saved selection. The trigger then sets the event mode
    // although no event was started, and Play has to refuse it.
    Posunuto(3);
    Nacti();
    tw.Step(2);
    ASSERT_EQ(Engine::mode, Mode::KOTH);
    E().Play();
    tw.StepSeconds(1.5);
    EXPECT_FALSE(E().startHry);
    EXPECT_TRUE(E().muzuStart);
}

}  // namespace
}  // namespace enginetest
