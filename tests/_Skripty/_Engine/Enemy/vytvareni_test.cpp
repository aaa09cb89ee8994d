// The spawners of the menu scene: periods, first waits, jitter, the position search and the
// turns of front and side enemies.
#include <algorithm>
#include <random>
#include <vector>

#include "engine/util/random.h"
#include "tests/_Skripty/_Engine/Enemy/menu_beh_fixture.h"

namespace menubeh {
namespace {

using Vytvareni = MenuBeh;

// Sets the spawners' periods for a mode, plays it and measures when and where enemies, traps and
// collectibles come out of their pools. Periody returns a reference into the live settings, so
// writing to it changes the game; the tests write after Nacti, when the settings exist, and before
// Hraj starts the flight. Spawns are seen from the pools' counts of lent objects, or from
// Pujcovani where objects may come back and go out again. The search tests call HledejPozici
// themselves, with the spawners silenced so that nothing else stands in the way.
hra::EngineArkady::ModyNastaveni& Periody(Mode mode) { return hra::EngineArkady::instance->NastaveniModu(mode); }

TEST_F(Vytvareni, PeriodsOfAThousandthOrLessNeverSpawn) {
    for (float cekani : {0.f, 0.001f, 0.002f}) {
        SCOPED_TRACE(cekani);
        enginetest::VycistiStatiky();
        Nacti();
        // The three waits are replaced, while prostredi is read from the old settings and written
        // back unchanged.
        Periody(Mode::Explorer) = {cekani, cekani, cekani, Periody(Mode::Explorer).prostredi};
        ASSERT_TRUE(Hraj(Mode::Explorer));
        Duch();
        tw.StepSeconds(0.5);
        // The limit itself does not spawn: 0 and 0.001 give nothing, 0.002 does.
        bool spawnuje = cekani > 0.001f;
        EXPECT_EQ(Vytvor().enemak.pollManager.predni->pocetPujcenych() > 0, spawnuje);
        EXPECT_EQ(Pasti().past.pollManager->pocetPujcenych() > 0, spawnuje);
        EXPECT_EQ(Pasti().sbirani.pollManager->pocetPujcenych() > 0, spawnuje);
    }
}

// Seconds from the start of the flight to the first enemy, trap and collectible.
TEST_F(Vytvareni, DefenderWaitsBeforeItsFirstSpawns) {
    const struct {
        Mode mode;
        float enemak, predmety;
    } cases[] = {{Mode::Explorer, 0, 0}, {Mode::Defender, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::JmenoModu(c.mode));
        enginetest::VycistiStatiky();
        Nacti();
        // A period of 5 s is longer than the time watched, so only the first wait decides when
        // each pool first lends.
        Periody(c.mode).enemakCekani = Periody(c.mode).pastCekani = Periody(c.mode).sbiraniCekani = 5;
        ASSERT_TRUE(Hraj(c.mode));
        Duch();
        float start = eng::Time::time();
        float prvni[3] = {-1, -1, -1};
        const hra::PollManager* pooly[3] = {Vytvor().enemak.pollManager.predni.get(), Pasti().past.pollManager.get(),
                                           Pasti().sbirani.pollManager.get()};
        for (int f = 0; f < 3 * 90; ++f) {
            // The pools are read before the step, so an object lent in the frame in which the
            // flight starts is timed at 0. A pool that never lends keeps its -1 and fails below.
            for (int i = 0; i < 3; ++i)
                if (prvni[i] < 0 && pooly[i]->pocetPujcenych() > 0) prvni[i] = eng::Time::time() - start;
            tw.Step();
        }
        EXPECT_NEAR(prvni[0], c.enemak, 0.02f);
        EXPECT_NEAR(prvni[1], c.predmety, 0.02f);
        EXPECT_NEAR(prvni[2], c.predmety, 0.02f);
    }
}

TEST_F(Vytvareni, EnemiesComeAtTheirPeriodWithinATenthAndPickUpsWithinAHalf) {
    Nacti();
    Periody(Mode::Explorer) = {0.2f, 0.2f, 0.2f, Periody(Mode::Explorer).prostredi};
    ASSERT_TRUE(Hraj(Mode::Explorer));
    Duch();
    Zastav();
    Pujcovani pooly[2] = {{Vytvor().enemak.pollManager.predni.get(), {}}, {Pasti().sbirani.pollManager.get(), {}}};
    std::vector<float> casy[2];
    for (int f = 0; f < 25 * 90; ++f) {
        tw.Step();
        // Several loans in one frame are one time here, so the gaps are those between frames with
        // a spawn.
        for (int i = 0; i < 2; ++i)
            if (pooly[i].Nove()) casy[i].push_back(eng::Time::time());
    }
    const float rozptyl[2] = {0.1f, 0.5f};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "enemies" : "collectibles");
        ASSERT_GT(casy[i].size(), 40u);
        std::vector<float> mezery;
        for (std::size_t k = 1; k < casy[i].size(); ++k) mezery.push_back(casy[i][k] - casy[i][k - 1]);
        auto [nejmin, nejvic] = std::minmax_element(mezery.begin(), mezery.end());
        const float snimek = float(test::kFrame) + 1e-4f;
        // With a period of 0.2 s, enemies come 0.18 to 0.22 s apart and collectibles 0.1 to 0.3 s,
        // with a frame of slack because spawns are seen only at frame ends.
        EXPECT_GE(*nejmin, 0.2f * (1 - rozptyl[i]) - snimek);
        EXPECT_LE(*nejvic, 0.2f * (1 + rozptyl[i]) + snimek);
        // The spread must exceed half of its full range: 0.02 of 0.04 s for enemies, 0.1 of 0.2 s
        // for collectibles.
        EXPECT_GT(*nejvic - *nejmin, 0.2f * rozptyl[i]) << "the waits really vary";
    }
}

// The search: the machine's place first, then random places around the spawner, each tested
// by five casts back toward the body.
TEST_F(Vytvareni, TheSearchPrefersTheMachinesPlaceAndFallsBackToItsLastTry) {
    ASSERT_TRUE(Hraj(Mode::Explorer));
    Ticho();
    Duch();
    Uklid();
    hra::EnemyVytvor& v = Vytvor();
    eng::Vector3 s = v.transform().position();
    eng::Vector3 m = PoziceStroje();
    EXPECT_EQ(v.HledejPozici(), eng::Vector3(m.x, m.y, s.z)) << "a free first try where the machine flies";

    Engine::soucasneLitatko = nullptr;
    EXPECT_EQ(v.HledejPozici(), s) << "without a machine: the spawner's own place";
    // The machine is put back before the blocked search, which needs it for its first try.
    Engine::soucasneLitatko = Stroj(Mode::Explorer);

    // A wall between the spawner and the body blocks every line.
    Prekazka({s.x, s.y, s.z - 40}, {200, 200, 2});
    tw.Step();
    s = v.transform().position();
    // The same seed is set before the search and before the replay, so both draw the same numbers.
    eng::Random::InitState(77);
    eng::Vector3 nalezeno = v.HledejPozici();
    eng::Random::InitState(77);
    eng::Vector3 posledni;
    // Starts at 1 because the first try is the machine's place and draws nothing. Each later try
    // draws x, then y; the replay must keep that order, and only the last pair remains.
    for (int i = 1; i < hra::EnemyVytvor::pocetPokusu; ++i) {
        posledni.x = s.x + eng::Random::Range(-5 * u, 5 * u);
        posledni.y = s.y + eng::Random::Range(-5 * u, 5 * u);
    }
    EXPECT_FLOAT_EQ(nalezeno.x, posledni.x) << "the 500th try";
    EXPECT_FLOAT_EQ(nalezeno.y, posledni.y);
    EXPECT_FLOAT_EQ(nalezeno.z, s.z);
}

// The search casts its lines in one batch. In the corridor of a run, with enemies and pick-ups
// about and the world moving on, the batch must answer each line as a single cast does.
TEST_F(Vytvareni, TheSearchsLinesAnswerInABatchAsSingleCastsDo) {
    ASSERT_TRUE(Hraj(Mode::Explorer));
    Duch();
    // The test's own generator leaves the game's random numbers alone.
    std::mt19937 random(5);
    auto in = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    const eng::Vector3 zpet(0, 0, -hra::EnemyVytvor::delkaTestu * u);
    int hits = 0, lines = 0;
    for (int k = 0; k < 8; ++k) {
        tw.StepSeconds(0.5);
        eng::Vector3 s = Vytvor().transform().position();
        // The box must hold every line: they start at the spawner's depth, within 6u to each side,
        // 5u down and 6u up, and run back by the length of zpet.
        eng::Vector3 od = s + zpet - eng::Vector3(6 * u, 5 * u, 0), po = s + eng::Vector3(6 * u, 6 * u, 0);
        // A new batch for each round, because the world has moved for half a second since the last
        // one.
        eng::LinecastBatch cary(od, po);
        for (int i = 0; i < 200; ++i, ++lines) {
            eng::Vector3 b(in(od.x, po.x), in(od.y, po.y), s.z);
            bool single = eng::Physics::Linecast(b, b + zpet);
            ASSERT_EQ(cary.Linecast(b, b + zpet), single) << k << " " << i;
            hits += single;
        }
    }
    // Both answers must occur among the 1600 lines, or the agreement would say little.
    EXPECT_GT(hits, 0) << "lines meet the corridor's blocks";
    EXPECT_LT(hits, lines) << "and pass between them";
}

TEST_F(Vytvareni, HorizonNeverSpreadsTheSearchVertically) {
    ASSERT_TRUE(Hraj(Mode::Horizon));
    Ticho();
    Duch();
    Uklid();
    hra::EnemyVytvor& v = Vytvor();
    // Raising the spawner by 3 separates its height from the machine's, so the checks can tell
    // which of them a result uses.
    v.transform().SetLocalPosition(v.transform().localPosition() + eng::Vector3(0, 3, 0));
    eng::Vector3 s = v.transform().position();
    eng::Vector3 m = PoziceStroje();
    EXPECT_FLOAT_EQ(v.HledejPozici().y, m.y) << "the first try at the machine's height";
    // The machine's own place is blocked; the later tries are at the spawner's height plus the machine's.
    Prekazka({m.x, m.y, s.z - 40}, {4 * u, 4 * u, 2});
    tw.Step();
    for (int i = 0; i < 20; ++i) {
        eng::Vector3 p = v.HledejPozici();
        // A place at the machine's own x may come from the first try, which has another height, so
        // it is passed over.
        if (std::abs(p.x - m.x) < 0.5f) continue;
        EXPECT_NEAR(p.y, v.transform().position().y + PoziceStroje().y, 1e-4f);
    }
}

TEST_F(Vytvareni, FrontEnemiesFlyAtTheMachineAndSideOnesAcrossFromTheirSide) {
    Nacti();
    // With 30 s between front enemies, only the first one flies during the test.
    Periody(Mode::Explorer).enemakCekani = 30;
    ASSERT_TRUE(Hraj(Mode::Explorer));
    Duch();
    Zastav();
    hra::PollManager* bocni = Vytvor().enemak.pollManager.bocni.get();
    EXPECT_EQ(Vytvor().enemak.pollManager.predni->pocetPujcenych(), 1) << "the first at once";
    tw.Step(2);
    ASSERT_EQ(bocni->pocetPujcenych(), 2) << "one from each side";
    std::vector<std::pair<hra::Enemy*, eng::Vector3>> pred;
    for (const auto& e : Vytvor().SeznamEnemaku())
        if (e && e->gameObject().activeInHierarchy() && e->let) pred.emplace_back(e.get(), e->transform().position());
    tw.StepSeconds(0.3);
    int zleva = 0, zprava = 0, zepredu = 0;
    for (auto [e, p] : pred) {
        eng::Vector3 ocekavany = e->smer == hra::Enemy::Smer::Zepredu ? eng::Vector3(0, 0, -1)
                                 : e->smer == hra::Enemy::Smer::Zleva  ? eng::Vector3(1, 0, 0)
                                                                        : eng::Vector3(-1, 0, 0);
        // The models fly along their local -y, so that axis, turned by the rotation, must point
        // along the expected way: -z from the front, +x from the left, -x from the right.
        EXPECT_GT(glm::dot(e->transform().rotation() * eng::Vector3(0, -1, 0), ocekavany), 0.999f)
            << "its way is its local -y, " << int(e->smer);
        zepredu += e->smer == hra::Enemy::Smer::Zepredu;
        zleva += e->smer == hra::Enemy::Smer::Zleva;
        zprava += e->smer == hra::Enemy::Smer::Zprava;
        float zaklad = e->rychlost / u;
        if (e->smer == hra::Enemy::Smer::Zepredu) EXPECT_TRUE(zaklad >= 8 && zaklad <= 22) << zaklad;
        else EXPECT_TRUE(zaklad >= 6 && zaklad <= 8) << zaklad;
        // One that met nothing on the way flew it at its speed.
        if (!e->let || e->testNarazu->naraz) continue;
        eng::Vector3 d = e->transform().position() - p;
        // A speed of 10 should cover 3 units in 0.3 s; the tolerance is 0.05 s of flight, here
        // 0.5.
        EXPECT_NEAR(glm::length(d), e->rychlost * 0.3f, 0.05f * e->rychlost);
        EXPECT_GT(glm::dot(glm::normalize(d), ocekavany), 0.999f) << int(e->smer);
    }
    EXPECT_GE(zepredu, 1);
    EXPECT_GE(zleva, 1);
    EXPECT_GE(zprava, 1);
}

TEST_F(Vytvareni, SideSpawnersWaitForTheFlight) {
    Nacti();
    // Six seconds is longer than the longest period of 4 s, so a spawner already running in the
    // menu would have sent something.
    tw.StepSeconds(6);
    EXPECT_EQ(Vytvor().enemak.pollManager.bocni->pocetPujcenych(), 0) << "nothing in the menu";
    ASSERT_TRUE(Hraj(Mode::Explorer));
    Duch();
    Zastav();
    tw.Step();
    EXPECT_EQ(Vytvor().enemak.pollManager.bocni->pocetPujcenych(), 2) << "one from each side as the flight starts";
    // Just under the shortest period of 2 s, so neither side may have sent its second yet.
    tw.StepSeconds(1.9);
    EXPECT_EQ(Vytvor().enemak.pollManager.bocni->pocetPujcenych(), 2) << "periods of 2 to 4 s";
    tw.StepSeconds(2.2);
    // By 4.1 s each side sent its second (a period is at most 4 s), and a third only after two
    // short periods.
    int poslano = Vytvor().enemak.pollManager.bocni->pocetPujcenych();
    EXPECT_GE(poslano, 4);
    EXPECT_LE(poslano, 6);
}

}  // namespace
}  // namespace menubeh
