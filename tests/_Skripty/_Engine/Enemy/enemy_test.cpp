// Enemies in the menu scene's runs: what touching, ramming and shooting them does, columns,
// climbing, the pool's re-use and enemies destroyed elsewhere.
#include "tests/_Skripty/_Engine/Enemy/menu_beh_fixture.h"

namespace menubeh {
namespace {

using Enemaci = MenuBeh;

// Sets enemies by hand into a stilled run, steps the world and checks what a touch, a shot, an
// obstacle or a return to the pool leaves behind. Enemak borrows each enemy from the front pool at
// a chosen place, and the walk over the list of enemies then moves it every frame. The tests first
// silence the spawners and empty their pools, so that the enemies counted are their own. All but
// the first also switch off the machine's colliders with Duch, because there a touch must not end
// the run.
TEST_F(Enemaci, AnEnemyOnTheMachineScoresOnlyInDestroyerAndEndsTheOtherRuns) {
    const struct {
        Mode mode;
        bool konec, skore;
    } cases[] = {
        {Mode::Explorer, true, false},
        {Mode::Destroyer, false, true},
        {Mode::Defender, true, false},
        {Mode::Cannoneer, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::JmenoModu(c.mode));
        // A fresh scene for each mode: the ended run and the score of the case before would
        // otherwise spoil the exact counts below.
        enginetest::VycistiStatiky();
        Nacti();
        ASSERT_TRUE(Hraj(c.mode));
        Ticho();
        Uklid();
        tw.log().Clear();
        // The machine keeps its colliders here, so an enemy half a unit ahead of it touches it
        // within the next steps.
        hra::Enemy* e = Enemak(PoziceStroje() + eng::Vector3(0, 0, 0.5f));
        tw.StepSeconds(0.3);
        EXPECT_EQ(E().konecHry, c.konec);
        EXPECT_FALSE(e->let) << "it falls in every mode";
        EXPECT_FALSE(e->rigidBody->isKinematic());
        EXPECT_EQ(E().statistika.enemy, c.skore ? 1 : 0);
        EXPECT_EQ(E().bonusoveBody, c.skore ? E().bonusBody.enemy : 0);
        bool zaznam = tw.log().Contains("Konec hry [Litatko]: Enemy | ");
        EXPECT_EQ(zaznam, c.konec && c.mode != Mode::Defender) << "Defender crashes without the machine's log line";
    }
}

TEST_F(Enemaci, SeveralShotsScoreOnceAndOnlyANearOneShakesTheCamera) {
    const struct {
        float vzdalenost;
        bool otres;
    } cases[] = {{6, true}, {20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vzdalenost);
        enginetest::VycistiStatiky();
        Nacti();
        ASSERT_TRUE(Hraj(Mode::Attacker));
        Ticho();
        Uklid();
        Duch();
        // The enemy hangs 3 units above the machine. The case's 6 puts it 3 ahead, about 4.2 units
        // away; the case's 20 puts it 17 ahead, about 17.3 away.
        eng::Vector3 kde = PoziceStroje() + eng::Vector3(0, 3, c.vzdalenost - 3);
        hra::Enemy* e = Enemak(kde);
        int otresu = hra::ChovaniKamery::instance->PocetShake();
        int vybuchu = hra::EngineStrileni::instance->vybuch.enemyStrelaPM->pocetPujcenych();
        // Three shots reach the enemy together, so the same enemy is hit more than once before it
        // is gone and only the first hit may count.
        for (float dx : {-0.4f, 0.f, 0.4f}) Strela(kde + eng::Vector3(dx, 0, 0));
        tw.Step(3);
        EXPECT_EQ(E().statistika.enemy, 1);
        EXPECT_EQ(E().bonusoveBody, E().bonusBody.enemy);
        EXPECT_FALSE(e->gameObject().activeSelf()) << "blown up";
        EXPECT_EQ(hra::EngineStrileni::instance->vybuch.enemyStrelaPM->pocetPujcenych() - vybuchu, 1);
        EXPECT_EQ(hra::ChovaniKamery::instance->PocetShake() - otresu, c.otres ? 1 : 0);
        EXPECT_FALSE(E().konecHry);
    }
}

TEST_F(Enemaci, AFollowerTakesTheLeadersSpeedAndABlockedEnemyClimbsAtAFifth) {
    ASSERT_TRUE(Hraj(Mode::Explorer));
    Ticho();
    Uklid();
    Duch();
    eng::Vector3 m = PoziceStroje();
    hra::Enemy* vpredu = Enemak(m + eng::Vector3(-6, 0, 60));
    hra::Enemy* zaNim = Enemak(m + eng::Vector3(-6, 0, 64));
    // The one in front is the slower, so the follower would close the 4 units between them if it
    // kept its own speed.
    vpredu->rychlost = 10 * u;
    zaNim->rychlost = 20 * u;
    hra::Enemy* blokovany = Enemak(m + eng::Vector3(6, 0, 60));
    // The wall spans x from 4 to 8 beside the machine, clear of the column at -6, and rises 15
    // units above the enemy, so the enemy is still climbing when it is measured.
    Prekazka(m + eng::Vector3(6, 0, 56), {4, 30, 1});
    tw.Step(2);
    eng::Vector3 p = blokovany->transform().position();
    tw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(zaNim->rychlost, vpredu->rychlost) << "a column keeps one speed";
    eng::Vector3 d = blokovany->transform().position() - p;
    EXPECT_NEAR(d.z, 0, 1e-3f) << "it does not fly on";
    // A fifth of the speed over half a second: a speed of 10 climbs 1 unit, and the tolerance is
    // 0.03 s of climbing, here 0.06.
    EXPECT_NEAR(d.y, blokovany->rychlost * 0.2f * 0.5f, blokovany->rychlost * 0.2f * 0.03f);
    EXPECT_TRUE(blokovany->let);
}

TEST_F(Enemaci, AnEnemyLentAgainFliesWholeAndOneDestroyedElsewhereDropsOutOfTheWalk) {
    ASSERT_TRUE(Hraj(Mode::Destroyer));
    Ticho();
    Uklid();
    Duch();
    hra::PollManager* pool = Vytvor().enemak.pollManager.predni.get();
    hra::Enemy* e = Enemak(PoziceStroje() + eng::Vector3(0, 0, 40));
    tw.Step(2);
    // Leaves the enemy falling, counted and marked as bumped before it goes back, so each check
    // below shows that lending has reset one of these.
    e->NarazEnemaka();
    e->ZlikvidujEnemaka(true);
    e->testNarazu->naraz = true;
    pool->DoPollu(e->pollObjekt.get());
    hra::Enemy* znovu = nullptr;
    // The pool may hand out other copies first, so enemies are borrowed until this one comes round
    // again.
    for (int i = 0; i < 40 && znovu != e; ++i) znovu = Enemak(PoziceStroje() + eng::Vector3(0, 20, 80));
    ASSERT_EQ(znovu, e);
    EXPECT_TRUE(e->let);
    EXPECT_TRUE(e->rigidBody->isKinematic());
    for (const auto& c : e->collider) EXPECT_TRUE(c->isTrigger());
    EXPECT_FALSE(e->destroyZapocitano);
    EXPECT_TRUE(e->gameObject().activeSelf());
    EXPECT_FALSE(e->testNarazu->naraz);
    float zaklad = e->rychlost / u;
    EXPECT_TRUE(zaklad >= 8 && zaklad <= 22) << zaklad;

    tw.Step(2);
    std::size_t pocet = Vytvor().SeznamEnemaku().size();
    hra::Enemy* dalsi = Enemak(PoziceStroje() + eng::Vector3(5, 0, 80));
    tw.Step(2);
    eng::Destroy(&e->gameObject());  // as the eraser block does
    eng::Vector3 p = dalsi->transform().position();
    tw.Step(3);
    // The new loan adds at most one entry and the destroyed enemy takes one away, so the list may
    // not end up longer than before.
    EXPECT_LE(Vytvor().SeznamEnemaku().size(), pocet) << "the destroyed entry is gone";
    EXPECT_NE(dalsi->transform().position(), p) << "the others fly on (or climb)";
}

// The frame walk moves exactly the enemies whose objects are active, whatever has rested in
// the pool, come back, had its component switched off or been destroyed in between.
TEST_F(Enemaci, EveryActiveEnemyFliesEachFrameAndParkedOnesRest) {
    ASSERT_TRUE(Hraj(Mode::Explorer));
    Ticho();
    Uklid();
    Duch();
    hra::PollManager* pool = Vytvor().enemak.pollManager.predni.get();
    std::vector<hra::Enemy*> enemaci;
    for (float x : {-24.f, -12.f, 0.f, 12.f, 24.f}) enemaci.push_back(Enemak(PoziceStroje() + eng::Vector3(x, 10, 90)));
    tw.Step(1);
    auto Krok = [&](const char* co) {
        SCOPED_TRACE(co);
        std::vector<eng::Vector3> pred;
        // A destroyed enemy leaves a null in the vector; the zero keeps the indices of both
        // vectors in line.
        for (hra::Enemy* e : enemaci) pred.push_back(e ? e->transform().position() : eng::Vector3(0));
        tw.Step(1);
        for (std::size_t i = 0; i < enemaci.size(); ++i) {
            hra::Enemy* e = enemaci[i];
            if (!e) continue;
            bool leti = e->gameObject().activeInHierarchy();
            EXPECT_TRUE(!leti || e->let) << "enemy " << i << " hit something";
            EXPECT_EQ(e->transform().position() != pred[i], leti) << "enemy " << i << (leti ? " flies" : " rests");
        }
    };
    Krok("all lent");
    pool->DoPollu(enemaci[1]->pollObjekt.get());
    pool->DoPollu(enemaci[3]->pollObjekt.get());
    tw.Step(1);
    Krok("two parked");
    hra::Enemy* znovu = nullptr;
    // Each try hangs 6 units higher, at 10, 16, 22 and so on, so that the extra enemies borrowed
    // on the way do not meet one another.
    for (int i = 0; i < 40 && znovu != enemaci[3]; ++i) znovu = Enemak(PoziceStroje() + eng::Vector3(12, 10 + 6.f * float(i), 90));
    ASSERT_EQ(znovu, enemaci[3]);
    tw.Step(1);
    Krok("one lent again");
    enemaci[2]->SetEnabled(false);
    Krok("a switched-off component flies on");
    enemaci[2]->SetEnabled(true);
    eng::Destroy(&enemaci[0]->gameObject());
    // The pointer is cleared because Krok would otherwise read an object that has been destroyed.
    enemaci[0] = nullptr;
    tw.Step(1);
    Krok("one destroyed");
}

}  // namespace
}  // namespace menubeh
