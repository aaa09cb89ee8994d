// The score ladder, this process's bests, the best-players block, the top lists and the end
// save, in the game's own scenes.
#include <gtest/gtest.h>

#include <string>

#include "_Skripty/GUI/Animace/GUIAnimaceTransform.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "engine/store/protected_prefs.h"
#include "engine/ui/text.h"
#include "tests/_Skripty/_Engine/Engine/zebricek_fixture.h"

namespace zebricektest {
namespace {

// Separators are dropped first, and then the whole remainder has to be a number that fits an int.
// So "1.250" is 1250 and not a fraction, "12a" gives 0 rather than 12, and 99999999999, being
// above 2147483647, gives 0 instead of a clamped value. A leading minus survives.
TEST(SkoreZTextu, ARowsScoreTextIsReadWithoutItsSeparatorsAndCountsZeroOtherwise) {
    struct Case {
        const char* text;
        int skore;
    } cases[] = {{"1250", 1250}, {"1,250", 1250}, {"1.250", 1250}, {"1,234,567", 1234567}, {"", 0},
                 {"abc", 0},     {"12a", 0},      {"99999999999", 0}, {"-5", -5}};
    for (const Case& c : cases) EXPECT_EQ(hra::SkoreZTextu(c.text), c.skore) << c.text;
}

// The opening bracket alone is swapped for a look-alike character. The closing one can stay,
// because without an opening bracket the text engine finds no tag to start or end.
TEST(BezTagu, ANameCannotOpenOrCloseATag) {
    EXPECT_EQ(hra::BezTagu("BOB"), "BOB");
    EXPECT_EQ(hra::BezTagu("<color=red>X</color>"), "\u2039color=red>X\u2039/color>");
}

class Skore : public Zebricek {};

// Zebricek_ sets Engine::mode and rebuilds the sorted list on each call, so the checks can switch
// modes freely. Names come out in capitals, and "(C)" marks the entry that comes from this process
// instead of from the loaded rows.
TEST_F(Skore, TheLadderHoldsTheModesRowsAndThisProcesssBestMarkedAscending) {
    Spust();
    EXPECT_EQ(Zebricek_(Mode::Madness), "") << "no rows and no earlier run";
    // The best is written straight into the static array, indexed by the mode's number, so no run
    // has to be played.
    EngineSkore::skoreSpusteni[int(Mode::Madness)] = 120;
    EXPECT_EQ(Zebricek_(Mode::Madness), "PILOT(C)=120 ");
    EXPECT_EQ(Zebricek_(Mode::Explorer), "") << "another mode's best is not seen";

    // The rows are given unsorted on purpose. They read as 1250, 120, 50 and 0, the last because
    // "x" is no number, and such a row stays in the ladder at the bottom instead of being dropped.
    NastavRadky(Mode::Madness, {{"zed", "1,250"}, {"Pilot", "120"}, {"amy", "50"}, {"bad", "x"}});
    EXPECT_EQ(Zebricek_(Mode::Madness), "BAD=0 AMY=50 PILOT=120 PILOT(C)=120 ZED=1250 ")
        << "equal scores keep the rows before this process's best";
}

// The scores are written before either scene loads, which is why the steps of Spust are spelled
// out here: it would run from the platform to the menu with no gap for them. The half second gives
// the loading time to finish.
TEST_F(Skore, EveryModesRowsLoadFromThePlatformWhenTheMenuStarts) {
    Platforma().leaderboards().Write("Madness", {"RIVAL", "", ""}, 70);
    platforma->leaderboards().Write("KOTH", {"KING", "", ""}, 300);
    tw.Load("Sluzby");
    tw.Load("Menu");
    tw.StepSeconds(0.5);
    EXPECT_EQ(Zebricek_(Mode::Madness), "RIVAL=70 ");
    EXPECT_EQ(Zebricek_(Mode::KOTH), "KING=300 ");
    EXPECT_EQ(Zebricek_(Mode::Explorer), "");
}

// A score is sent when it is strictly higher than the mode's own best: the second 120 and the 90
// stay silent, 121 goes out, and Explorer's 50 goes out although Madness already stands at 120.
TEST_F(Skore, ThisProcesssBestIsKeptPerModeOverReloadsAndSentOnlyWhenBeaten) {
    Spust();
    struct Case {
        Mode mode;
        int skore;
        bool poslano;
    } cases[] = {{Mode::Madness, 120, true}, {Mode::Madness, 120, false}, {Mode::Madness, 90, false},
                 {Mode::Explorer, 50, true}, {Mode::Madness, 121, true}};
    for (const Case& c : cases) {
        // Reloading the menu replaces the scene's objects before each case, so a best that is
        // still remembered must come from the static array.
        tw.Load("Menu");
        tw.Step();
        Engine::mode = c.mode;
        Engine::instance->skore = c.skore;
        // Cleared so that the check sees just the message of the call below, not one left by an
        // earlier case.
        tw.log().Clear();
        EngineSkore::instance->NastavSkoreSpusteni();
        EXPECT_EQ(tw.log().Contains("Skore spusteni bylo prekonano a posilam!"), c.poslano) << c.skore;
    }
    EXPECT_EQ(EngineSkore::skoreSpusteni[int(Mode::Madness)], 121);
    EXPECT_EQ(EngineSkore::skoreSpusteni[int(Mode::Explorer)], 50);
    // Slots are addressed by mode number, so the repeated menu loads above must not have added
    // any.
    EXPECT_EQ(EngineSkore::skoreSpusteni.size(), 9u);
}

// Builds rows p1, p2 and so on with scores 10, 20 and up, so the last row is the highest: with ten
// rows, p10 has 100 and sits at index 9.
std::vector<Radek> RadkyPo10(int pocet) {
    std::vector<Radek> r;
    for (int i = 1; i <= pocet; ++i) r.push_back({"p" + std::to_string(i), std::to_string(i * 10)});
    return r;
}

TEST_F(Skore, TheBestPlayersBlockOnTheHeadsetsListsTheWholeLadderHighestFirst) {
    Spust();
    Engine::mode = Mode::Madness;
    // Spust has already loaded the rows, so the flag is taken back to get the state before
    // loading. The block is then empty even though the mode is known.
    SkoreManager::instance->nejlepsiSkore[int(Mode::Madness)].SetSeznamHracuNacten(false);
    EXPECT_EQ(EngineSkore::instance->NejlepsiHraciKonec(), "") << "the rows are not loaded";
    NastavRadky(Mode::Madness, {{"amy", "50"}, {"<b>x", "70"}});
    // The run's score is set just in the engine, yet the block ranks it as PILOT(C) between 70 and
    // 50, so the current run counts without a separate save.
    Engine::instance->skore = 60;
    EXPECT_EQ(EngineSkore::instance->NejlepsiHraciKonec(),
              "<size=30><color=#f48117>BEST PLAYERS</color>\n\n\u2039B>X 70\nPILOT(C) 60\nAMY 50\n</size>");
}

TEST_F(Skore, TheBestPlayersBlockElsewhereNeedsTenRowsAndShowsTheThreeHighest) {
    Spust();
    // Set after Spust because the fixture starts as a headset; the block reads the device when it
    // is asked for.
    hra::VR_System::_vr = VR::Vypnuto;
    Engine::mode = Mode::Horizon;
    Engine::instance->skore = 95;
    // Nine loaded rows are too few even though the player's own 95 would make ten entries, so the
    // threshold is about the platform's rows.
    NastavRadky(Mode::Horizon, RadkyPo10(9));
    EXPECT_EQ(EngineSkore::instance->NejlepsiHraciKonec(), "");
    // With ten rows the ladder has eleven entries, 100, 95, 90 and down, and the player's run
    // takes one of the three places shown.
    NastavRadky(Mode::Horizon, RadkyPo10(10));
    EXPECT_EQ(EngineSkore::instance->NejlepsiHraciKonec(),
              "<size=30><color=#f48117>BEST PLAYERS THIS WEEK</color>\n\nP10 100\nPILOT(C) 95\nP9 90\n</size>");
}

// Ten rows plus the player's 55 make eleven entries for ten places, so the lowest, "a<b" with 10,
// falls out. The long name is cut to 14 characters, A to N.
TEST_F(Skore, ATopListRanksTenEntriesCutsLongNamesAndMarksThePlayersOwn) {
    Spust();
    EngineSkore& s = *EngineSkore::instance;
    EngineSkore::skoreSpusteni[int(Mode::Attacker)] = 55;
    SkoreManager::instance->nejlepsiSkore[int(Mode::Attacker)].SetSeznamHracuNacten(false);
    // The request is made once, before the rows exist. It stays pending, and the step after the
    // rows arrive fills the texts without a second call.
    s.VratTopSeznam(int(Mode::Attacker));
    tw.Step();
    EXPECT_EQ(s.arkady.jmeno->text(), "") << "waits for the rows";
    std::vector<Radek> radky = RadkyPo10(10);
    radky[9].jmeno = "abcdefghijklmnopqrst";
    radky[0].jmeno = "a<b";
    NastavRadky(Mode::Attacker, radky);
    tw.Step();
    EXPECT_EQ(s.arkady.jmeno->text(),
              "1. ABCDEFGHIJKLMN\n2. P9\n3. P8\n4. P7\n5. P6\n6. <color=red>PILOT(C)</color>\n7. P5\n8. P4\n9. P3\n10.P2");
    EXPECT_EQ(s.arkady.skore->text(), "100\n90\n80\n70\n60\n55\n50\n40\n30\n20");

    // With two entries the "a<b" row gets a place, which shows its bracket replaced while the
    // list's own colour tag stays intact. A list shorter than ten also ends in a line break,
    // unlike the full one.
    NastavRadky(Mode::Attacker, {{"a<b", "5"}});
    s.VratTopSeznam(int(Mode::Attacker));
    tw.Step();
    EXPECT_EQ(s.arkady.jmeno->text(), "1. <color=red>PILOT(C)</color>\n2. A\u2039B\n");
}

// Starting the event is enough to request its list. The arcade texts must stay empty, since the
// two lists have separate targets.
TEST_F(Skore, AnEventsTopListFillsTheEventsTexts) {
    Spust();
    EngineSkore& s = *EngineSkore::instance;
    NastavRadky(Mode::KOTH, {{"king", "300"}});
    hra::EngineEvent::instance->ProvedKOTH();
    tw.Step();
    EXPECT_EQ(s.eventy.jmeno->text(), "1. KING\n");
    EXPECT_EQ(s.eventy.skore->text(), "300\n");
    EXPECT_EQ(s.arkady.jmeno->text(), "");
}

TEST_F(Skore, TheGarageShowsTheTopListOfItsMode) {
    Spust();
    NastavRadky(Mode::Explorer, {{"far", "900"}, {"near", "10"}});
    // Nothing in this test picks a mode or asks for a list; pressing the menu button has to lead
    // to both.
    scenes::MenuButton(std::string(scenes::panel::kMenu) + "/Arcade")->Press();
    tw.Step(2);
    EXPECT_EQ(EngineSkore::instance->arkady.jmeno->text(), "1. FAR\n2. NEAR\n");
}

TEST_F(Skore, ANewBestAtTheEndLightsTheFlamesStartsTheRecordAnimationAndTurnsTheTextRed) {
    Spust();
    Engine& e = *Engine::instance;
    EngineSkore& s = *EngineSkore::instance;
    // Guards the index 0 used below, which would be out of range on an empty list.
    ASSERT_FALSE(e.UI.animacePadlRekord.empty());
    Engine::mode = Mode::Madness;
    e.skore = 40;
    // This first save has nothing to beat but leaves 40 as the stored best, which the 41 below
    // then exceeds. Without it, the second save would itself be a first score.
    s.UlozNejlepsiSkoreKonec();
    EXPECT_FALSE(s.ostatni.trysky->activeSelf()) << "a first score is no record";
    EXPECT_FALSE(e.UI.animacePadlRekord[0]->aktivni);
    e.skore = 41;
    s.UlozNejlepsiSkoreKonec();
    EXPECT_TRUE(s.ostatni.trysky->activeSelf());
    EXPECT_TRUE(e.UI.animacePadlRekord[0]->aktivni);
    EXPECT_EQ(e.UI.textStatistika->color(), (eng::Color{1, 0, 0, 1}));
}

TEST_F(Skore, TheEventsBestLabelsAddTheStoredBestAboveOne) {
    // Stored before Spust because the labels are filled while the menu starts. A stored 1 counts
    // as no best and leaves its label empty.
    eng::ProtectedPrefs::SetInt("nejlepsiSkore_KOTH", 250);
    eng::ProtectedPrefs::SetInt("nejlepsiSkore_MOS", 1);
    Spust();
    auto label = [](const char* jmeno) {
        return scenes::PanelChild(hra::PanelManager::instance, scenes::panel::kEventy, jmeno)->GetComponent<eng::Text>()->text();
    };
    EXPECT_EQ(label("King of the Hill Best"), " <size=120> BEST SCORE 250</size>");
    EXPECT_EQ(label("Master of Speed Best"), "");
}

}  // namespace
}  // namespace zebricektest
