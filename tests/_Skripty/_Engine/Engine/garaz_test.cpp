// The garage row: indices by type, the saved selection, steps and their refusals, mode jumps,
// the five bars, and the trigger's play-again start.
#include "_Skripty/_Engine/Litatko/LitatkoSchopnosti.h"
#include "_Skripty/_Engine/Litatko/LitatkoStrileni.h"
#include "tests/_Skripty/_Engine/Engine/garaz_fixture.h"

namespace enginetest {
namespace {

using Strana = hra::GUIDrag::VyslednaStrana;

// A type's index is the number of active machines of the types before it, in the order Explorer,
// Madness, Destroyer, Attacker, Cannoneer, Horizon, Defender, KOTH, MOS. Three Explorers give
// Madness 3, two Madness give Destroyer 3 + 2 = 5, and with no Destroyer the Attacker is at 5 as
// well. An empty type thus shares its index with the next one.
TEST_F(GarazScena, RowIndicesFollowTheCountsOfTheActiveMachinesByType) {
    rada = {Mode::Explorer, Mode::Explorer, Mode::Explorer, Mode::Madness, Mode::Madness, Mode::Attacker,
            Mode::Cannoneer, Mode::Defender, Mode::KOTH, Mode::MOS, Mode::MOS, Mode::Horizon};
    // The last one is switched off in the scene and does not count.
    vybav = [this](hra::Litatko& l, int i) { l.gameObject().SetActive(i + 1 < int(rada.size())); };
    Nacti();
    EXPECT_EQ(G().litatkoMadness, 3);
    EXPECT_EQ(G().litatkoDestroyer, 5);
    EXPECT_EQ(G().litatkoAttacker, 5) << "no Destroyer: its block is empty";
    EXPECT_EQ(G().litatkoCanon, 6);
    EXPECT_EQ(G().litatkoHorizon, 7);
    EXPECT_EQ(G().litatkoDefender, 7) << "the switched-off Horizon machine is not counted";
    EXPECT_EQ(G().litatkoKOTH, 8);
    EXPECT_EQ(G().litatkoMoS, 9);
}

TEST_F(GarazScena, SavedSelectionStandsInTheTriggerAtOnceAndStepsAreStored) {
    rada = {Mode::Explorer, Mode::Madness, Mode::Destroyer, Mode::Attacker};
    Posunuto(2);
    Nacti();
    // The machines are built 5 apart, so selecting index 2 shifts the row by -10: machine 2 stands
    // at 0 and machine 0 at -10, after a single frame.
    EXPECT_FLOAT_EQ(Stroj(2)->transform().position().x, 0) << "restored without a glide";
    EXPECT_FLOAT_EQ(Stroj(0)->transform().position().x, -10);
    tw.Step(2);
    EXPECT_EQ(Zaparkovany(), Jmeno(2));
    EXPECT_EQ(Engine::mode, Mode::Destroyer);

    // A step to the left raises the index, since the row moves left and the next machine comes in.
    G().GamepadPosunLevy();
    EXPECT_EQ(Posunuto(), 3);
    // The targets are set at once for the whole row: 5 * i - 15 puts machine 3 at 0. The machines
    // themselves reach them only during Dojed.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Stroj(i)->kamPosunout, 5.f * float(i) - 15) << i;
    Dojed();
    EXPECT_EQ(Zaparkovany(), Jmeno(3));
    EXPECT_EQ(Engine::mode, Mode::Attacker);

    Nacti();
    EXPECT_FLOAT_EQ(Stroj(3)->transform().position().x, 0) << "the step survives the reload";
}

// An index past the end becomes the last machine, a negative one the first. The corrected value is
// also stored, so later steps count from a valid place.
TEST_F(GarazScena, AStoredIndexOutsideTheRowIsBroughtBackOntoIt) {
    rada = {Mode::Explorer, Mode::Madness, Mode::Destroyer};
    const struct {
        int ulozeny;
        int opraveny;
    } cases[] = {{20, 2}, {-3, 0}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ulozeny);
        Posunuto(c.ulozeny);
        Nacti();
        tw.Step(2);
        EXPECT_EQ(Posunuto(), c.opraveny);
        EXPECT_EQ(Zaparkovany(), Jmeno(c.opraveny)) << "a machine stands in the trigger";
        EXPECT_FLOAT_EQ(Stroj(c.opraveny)->transform().position().x, 0);
    }
    // The last row left the index at 2, so one step back gives 1. From an uncorrected 20 it would
    // have been 19.
    G().GamepadPosunPravy();
    EXPECT_EQ(Posunuto(), 1) << "a step back from the corrected end works";
}

TEST_F(GarazScena, StepsStopAtTheEndsAndASwipeIsClearedEvenWhenRefused) {
    rada = {Mode::Explorer, Mode::Madness, Mode::Destroyer};
    Posunuto(0);
    Nacti();
    G().GamepadPosunPravy();
    EXPECT_EQ(Posunuto(), 0);
    EXPECT_FLOAT_EQ(Stroj(0)->kamPosunout, 0);
    // Five steps from index 0 in a row of three: two are taken, the others refused, and the row
    // stops at 5 * 0 - 10 = -10.
    G().Posun(5);
    EXPECT_EQ(Posunuto(), 2) << "steps beyond the last machine are refused";
    EXPECT_FLOAT_EQ(Stroj(0)->kamPosunout, -10);
    hra::GUIDrag& drag = *E().UI.GUIDragVyberLitatka;
    // A left swipe asks for the next machine, which does not exist here. The swipe must be cleared
    // all the same, or the same gesture would be handled again at the next call.
    drag.vyslednaStrana = Strana::Leva;
    G().ZmenaLitatka();
    EXPECT_EQ(Posunuto(), 2);
    EXPECT_EQ(drag.vyslednaStrana, Strana::Zadna);
    drag.vyslednaStrana = Strana::Prava;
    E().ZmenaLitatka();
    EXPECT_EQ(Posunuto(), 1) << "a right swipe steps back";
    // Goes to 0 and back to 1. If only one of the two calls were forwarded, the index would end at
    // 0 or 2.
    E().GamepadPosunPravy();
    E().GamepadPosunLevy();
    EXPECT_EQ(Posunuto(), 1) << "the run controller forwards both steps";
}

// Either a lowered muzuStart or a raised startHry is enough to block steps, swipes and mode jumps.
// The last row isolates startHry by leaving muzuStart true.
TEST_F(GarazScena, NothingStepsWhileARunStartsOrFlies) {
    rada = {Mode::Explorer, Mode::Madness, Mode::Destroyer, Mode::KOTH};
    Posunuto(1);
    hra::GUIDrag* drag = nullptr;
    const struct {
        const char* popis;
        bool muzuStart;
        bool startHry;
    } cases[] = {{"delayed start", false, false}, {"flying", false, true}, {"flying, start allowed", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        Nacti();
        // Fetched again in each row, because the reload has replaced the swipe area.
        drag = E().UI.GUIDragVyberLitatka.get();
        E().muzuStart = c.muzuStart;
        E().startHry = c.startHry;
        drag->vyslednaStrana = Strana::Leva;
        G().ZmenaLitatka();
        G().GamepadPosunLevy();
        G().GamepadPosunPravy();
        G().ModeKingOfTheHill();
        G().ModeClassic();
        EXPECT_EQ(Posunuto(), 1);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Stroj(i)->kamPosunout, 5.f * float(i - 1)) << i;
        // Unlike a refusal at the end of the row, which clears the swipe, this one returns before
        // touching it.
        EXPECT_EQ(drag->vyslednaStrana, Strana::Leva) << "a refused attempt leaves the swipe";
    }
}

// The rows 4 to 4, 2 to 2 and 11 to 11 are jumps to the type already selected: they keep the
// machine and do not go back to the first of its type. The others land on that first machine,
// forwards as from 0 to 5 or backwards as from 12 to 6.
TEST_F(GarazScena, ModeJumpsStepToTheFirstMachineOfTheirTypeUnlessAlreadyInIt) {
    rada = {Mode::Explorer, Mode::Explorer, Mode::Explorer, Mode::Madness, Mode::Madness, Mode::Destroyer,
            Mode::Attacker, Mode::Cannoneer, Mode::Horizon, Mode::Defender, Mode::KOTH, Mode::KOTH, Mode::MOS};
    using Skok = void (hra::EngineGarage::*)();
    const struct {
        int od;
        Skok skok;
        int cil;
    } cases[] = {
        {0, &hra::EngineGarage::ModeSpeedMadness, 3},  {4, &hra::EngineGarage::ModeSpeedMadness, 4},
        {4, &hra::EngineGarage::ModeClassic, 0},       {2, &hra::EngineGarage::ModeClassic, 2},
        {0, &hra::EngineGarage::ModeDestroyer, 5},     {12, &hra::EngineGarage::ModeAttacker, 6},
        {0, &hra::EngineGarage::ModeCanon, 7},         {0, &hra::EngineGarage::ModeHorizon, 8},
        {0, &hra::EngineGarage::ModeDefender, 9},      {0, &hra::EngineGarage::ModeKingOfTheHill, 10},
        {11, &hra::EngineGarage::ModeKingOfTheHill, 11}, {11, &hra::EngineGarage::ModeMasterOfSpeed, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.od << " -> " << c.cil);
        Posunuto(c.od);
        Nacti();
        (G().*c.skok)();
        EXPECT_EQ(Posunuto(), c.cil);
        EXPECT_FLOAT_EQ(Stroj(c.cil)->kamPosunout, 0) << "the target glides into the trigger";
    }
}

// Explorer: a gun heating for 4 s and a turbo; Madness: no gun, turbo off; Attacker: a 2 s gun
// and no abilities at all.
TEST_F(GarazScena, BarsShowTheParkedMachineWithMaximaOverTheRowAndHideWhatItLacks) {
    rada = {Mode::Explorer, Mode::Madness, Mode::Attacker};
    vybav = [](hra::Litatko& l, int i) {
        l.rychlost.let = std::array{150.f, 110.f, 120.f}[std::size_t(i)];
        l.rychlost.zataceni = std::array{40.f, 45.f, 42.f}[std::size_t(i)];
        // Machine 1 gets no gun, so its strileni stays unset and the cooling bar has nothing to
        // show.
        if (i != 1) l.komponenty.strileni = l.gameObject().AddComponent<hra::LitatkoStrileni>();
        if (i == 0) l.komponenty.strileni->prehrati.cas = 4;
        if (i == 2) l.komponenty.strileni->prehrati.cas = 2;
        if (i == 2) return;
        l.komponenty.schopnosti = l.gameObject().AddComponent<hra::LitatkoSchopnosti>();
        l.komponenty.schopnosti->turbo.aktivni = i == 0;
        // Both turbo figures expected below lie 0.75 above this value: 0.25 gives 1.0 and 2 gives
        // 2.75. The maximum therefore comes from machine 1, although its turbo is switched off and
        // its own bar hidden.
        l.komponenty.schopnosti->turbo.trvani = i == 0 ? 0.25f : 2.f;
    };
    Nacti();
    EXPECT_FLOAT_EQ(G().zvetsujSpeed->cisloMaximum, 150);
    EXPECT_FLOAT_EQ(G().zvetsujCooling->cisloMaximum, 4);
    EXPECT_FLOAT_EQ(G().zvetsujTurbo->cisloMaximum, 2.75f) << "the turbo total of every machine with abilities";
    const struct {
        // A -1 stands for a bar that is hidden; its value is not compared.
        float speed, handling, cooling, turbo;
        bool coolingShown, turboShown;
    } cases[] = {{150, 40, 4, 1.0f, true, true}, {110, 45, -1, -1, false, false}, {120, 42, 2, -1, true, false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The first machine is already parked after the load, so only the later passes step on.
        if (i > 0) G().GamepadPosunLevy();
        Dojed();
        ASSERT_EQ(Zaparkovany(), Jmeno(i));
        const auto& c = cases[i];
        EXPECT_FLOAT_EQ(G().zvetsujSpeed->cislo, c.speed);
        EXPECT_FLOAT_EQ(G().zvetsujHandling->cislo, c.handling);
        EXPECT_EQ(RodicAktivni(G().zvetsujCooling.get()), c.coolingShown);
        EXPECT_EQ(RodicAktivni(G().zvetsujTurbo.get()), c.turboShown);
        if (c.coolingShown) {
            EXPECT_FLOAT_EQ(G().zvetsujCooling->cislo, c.cooling);
        }
        if (c.turboShown) {
            EXPECT_FLOAT_EQ(G().zvetsujTurbo->cislo, c.turbo);
        }
    }
}

// Puts the values at the times 0, 1, 2 and so on. An empty list gives a curve without keys.
eng::AnimationCurve Krivka(std::initializer_list<float> hodnoty) {
    eng::AnimationCurve k;
    float t = 0;
    for (float v : hodnoty) k.keys.push_back({t++, v, 0, 0});
    return k;
}

TEST_F(GarazScena, StabilityFallsWithTheSpanOfBothHoverCurves) {
    Nacti();
    hra::Litatko& l = *Stroj(0);
    // Made current by hand, so that NastavUkazatele can be called directly without waiting for the
    // trigger.
    Engine::soucasneLitatko = &l;
    const struct {
        const char* popis;
        bool vyskova;
        std::initializer_list<float> vyskovaKlice;
        bool dopredna;
        std::initializer_list<float> doprednaKlice;
        float stabilita;
    } cases[] = {
        {"no hover", false, {}, false, {}, 100},
        {"a switched-off record does not count", false, {-3, 3}, false, {}, 100},
        {"one unit of swing", true, {-0.5f, 0, 0.5f}, false, {}, 50},
        {"two units over both curves", true, {-0.5f, 0.5f}, true, {0, 1}, 0},
        {"more than two stays at 0", true, {-2, 2}, false, {}, 0},
        {"one key counts as both ends", true, {0.25f}, false, {}, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        l.levitaceVyskova.aktivni = c.vyskova;
        l.levitaceVyskova.krivka = Krivka(c.vyskovaKlice);
        l.levitaceDopredna.aktivni = c.dopredna;
        l.levitaceDopredna.krivka = Krivka(c.doprednaKlice);
        G().NastavUkazatele();
        EXPECT_FLOAT_EQ(G().zvetsujStability->cislo, c.stabilita);
    }
}

// The parked machine shows its engine effects; the one that leaves hides them.
TEST_F(GarazScena, TheTriggerSwitchesTheEffectsOfTheMachinesThatComeAndGo) {
    // Each machine gets an effects object with one child, because the trigger is judged by the
    // child's active flag and not by that of the object above it.
    vybav = [](hra::Litatko& l, int) {
        eng::GameObject* partikly = eng::GameObject::Create("Partikly", &l.transform());
        eng::GameObject::Create("Plamen", &partikly->transform());
        l.komponenty.partikly = partikly;
    };
    // Finds the machine by its index on each call and reads the first child, so at least one must
    // exist.
    auto plamen = [this](int i) { return Stroj(i)->komponenty.partikly->transform().children().front()->gameObject().activeSelf(); };
    Posunuto(0);
    Nacti();
    tw.Step(2);
    EXPECT_TRUE(plamen(0));
    EXPECT_FALSE(plamen(1));
    G().GamepadPosunLevy();
    // Waits out the glide, as the effects change only when one machine leaves the trigger and the
    // other enters it.
    Dojed();
    EXPECT_FALSE(plamen(0));
    EXPECT_TRUE(plamen(1));
}

// Play is never called here: the machine entering the trigger begins the run. The saved index 1
// shows that it is the selected machine that flies and not the first in the row.
TEST_F(GarazScena, APendingPlayAgainStartsTheRunWithTheMachineThatEntersTheTrigger) {
    rada = {Mode::Explorer, Mode::Madness};
    Posunuto(1);
    Engine::playAgainArcade = true;
    Nacti();
    // Covers the frames until the trigger reacts and the 1 s delay of the start.
    tw.StepSeconds(1.5);
    EXPECT_FALSE(G().collider->enabled());
    EXPECT_EQ(Panel(), "Ingame");
    EXPECT_TRUE(E().startHry);
    EXPECT_EQ(Zaparkovany(), Jmeno(1));
    EXPECT_FALSE(Engine::playAgainArcade);
}

}  // namespace
}  // namespace enginetest
