// Movement behaviours: routes with cycles, first targets, skipped targets, tag searches and
// the ways to go on; wandering; flight and its reversal.
#include <gtest/gtest.h>

#include <vector>

#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniNahodneChozeni.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniTrasa.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniUtek.h"
#include "tests/_Skripty/NavMesh/postava_fixture.h"

namespace {

using eng::Vector3;
using hra::NavMesh_ChovaniTrasa;
using hra::NavMesh_Postava_V2;
using Typ = NavMesh_ChovaniTrasa::CilTypDalsi;

// The corners of a rectangle 12 by 6 around the origin, in walking order. Cile turns destinations
// back into indices of this table, and Trasa can use at most these four.
const Vector3 kBody[] = {{-6, 0, -3}, {6, 0, -3}, {6, 0, 3}, {-6, 0, 3}};

// A route of `n` targets, one position each (objects "B0" ...), left after 1 s each.
NavMesh_ChovaniTrasa* Trasa(int n) {
    auto* r = eng::GameObject::Create("Trasa")->AddComponent<NavMesh_ChovaniTrasa>();
    // Leaves exactly the n targets added below, whatever a new record starts with. With n = 0 the
    // route stays empty.
    r->cil.clear();
    for (int i = 0; i < n; ++i) {
        eng::GameObject* b = eng::GameObject::Create("B" + std::to_string(i));
        b->transform().SetPosition(kBody[i]);
        NavMesh_ChovaniTrasa::CilNastaveni c;
        c.pozice.pozice.emplace_back(&b->transform());
        // Equal limits make the time exactly one second, so the tests can work out which target is
        // current at a given moment.
        c.dalsi = {Typ::Cas, {1, 1}};
        r->cil.push_back(c);
    }
    return r;
}

// The targets a character is sent to, in order, over `seconds`.
std::vector<int> Cile(test::TestWorld& tw, NavMesh_Postava_V2& p, double seconds) {
    std::vector<int> cile;
    // A point far outside the yard, so the first real destination counts as a change.
    Vector3 last(1e9f);
    // The world runs at 90 frames a second, so 13.5 seconds are 1215 steps.
    for (int f = 0; f < int(seconds * 90); ++f) {
        tw.Step();
        Vector3 d = p.agent.navMeshAgent->destination();
        // Frames without a target, or with the destination unchanged, add nothing. Two visits to
        // the same corner in a row would therefore be recorded once.
        if (!p.CilNastaven() || eng::Distance(d, last) < 1e-3f) continue;
        last = d;
        // The agent may report a point slightly off the corner it was given, so the closest corner
        // is taken instead of an equal one.
        int nearest = 0;
        for (int i = 1; i < 4; ++i)
            if (eng::Distance(d, kBody[i]) < eng::Distance(d, kBody[nearest])) nearest = i;
        cile.push_back(nearest);
    }
    return cile;
}

// `aktivni` and `pocet` are the two cycle settings given to the route, and `cile` is the order of
// target indices expected from them.
struct CyklyCase {
    const char* what;
    bool aktivni;
    int pocet;
    std::vector<int> cile;
};

class NavMeshTrasaCykly : public ::testing::TestWithParam<CyklyCase> {};

TEST_P(NavMeshTrasaCykly, TheRouteEndsAfterItsCycles) {
    const CyklyCase& c = GetParam();
    test::TestWorld tw;
    // The builder captures the case by value and makes the route before the character that refers
    // to it.
    test::LoadNavYard(tw, {false, [c] {
                               auto* r = Trasa(3);
                               r->cykly = {c.aktivni, c.pocet};
                               test::Postava("A", {0, 0, 0})->chovani.chovani = r;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    // The fixture turns the automatic start off, so the behaviour has to be started by hand, at a
    // moment the test knows.
    p->NastavChovani();
    // With a target each second starting at 0, 13.5 seconds show at most 14 of them. That is where
    // the endless case is cut off, and it leaves the finite cases time to show a target too many.
    EXPECT_EQ(Cile(tw, *p, 13.5), c.cile) << c.what;
}

// The count is of repeats after the first pass: 2 gives (1 + 2) * 3 = 9 targets. Zero repeats
// without end, and a negative count acts as if cycles were off.
INSTANTIATE_TEST_SUITE_P(Nav, NavMeshTrasaCykly,
                         ::testing::Values(CyklyCase{"no cycles", false, 0, {0, 1, 2}},
                                           CyklyCase{"two cycles", true, 2, {0, 1, 2, 0, 1, 2, 0, 1, 2}},
                                           CyklyCase{"a negative count", true, -1, {0, 1, 2}},
                                           CyklyCase{"endless", true, 0, {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1}}));

struct PrvniCase {
    const char* what;
    NavMesh_ChovaniTrasa::CilVyber prvni;
    int index;
    std::vector<int> cile;
};

class NavMeshTrasaPrvni : public ::testing::TestWithParam<PrvniCase> {};

// The chosen start applies to the first pass alone, which runs from there to the last target. The
// one repeat then begins at target 0.
TEST_P(NavMeshTrasaPrvni, TheFirstTargetIsChosenOnceAndCyclesStartAtZero) {
    const PrvniCase& c = GetParam();
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [c] {
                               auto* r = Trasa(3);
                               r->cykly = {true, 1};
                               r->prvni = c.prvni;
                               r->indexKonkretni = c.index;
                               test::Postava("A", {0, 0, 0})->chovani.chovani = r;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    p->NastavChovani();
    // Six seconds are enough for the longest list, six targets at seconds 0 to 5.
    EXPECT_EQ(Cile(tw, *p, 6), c.cile) << c.what;
    // Compared both ways: the message must appear for the nearest choice and must be absent for a
    // specific index.
    EXPECT_EQ(tw.log().Contains("NEJBLIZSI NENI DODELANO"), c.prvni == NavMesh_ChovaniTrasa::CilVyber::Nejblizsi);
}

// An index outside the route is brought to its nearest end. With three targets 5 becomes 2, so the
// first pass is just target 2 and the repeat adds 0, 1, 2; -3 becomes 0 and gives two full passes.
INSTANTIATE_TEST_SUITE_P(Nav, NavMeshTrasaPrvni,
                         ::testing::Values(PrvniCase{"a specific index past the end", NavMesh_ChovaniTrasa::CilVyber::Konkretni, 5, {2, 0, 1, 2}},
                                           PrvniCase{"a specific negative index", NavMesh_ChovaniTrasa::CilVyber::Konkretni, -3, {0, 1, 2, 0, 1, 2}},
                                           PrvniCase{"the nearest is not made: 0", NavMesh_ChovaniTrasa::CilVyber::Nejblizsi, 0, {0, 1, 2, 0, 1, 2}}));

TEST(NavMeshTrasa, DisabledAndEmptyTargetsArePassedOverWithoutWaiting) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* r = Trasa(4);
                               // Target 1 is switched off and target 2 has no position or tag, so
                               // two different reasons for skipping follow each other directly.
                               r->cil[1].deaktivuj = true;
                               r->cil[2].pozice.pozice.clear();
                               test::Postava("A", {0, 0, 0})->chovani.chovani = r;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    p->NastavChovani();
    tw.StepSeconds(0.5);
    EXPECT_NEAR(p->agent.navMeshAgent->destination().x, -6, 0.2f);
    // Now 1.1 seconds after the start. If the skipped targets used up their own second each,
    // target 3 would come at 3 seconds.
    tw.StepSeconds(0.6);
    EXPECT_NEAR(p->agent.navMeshAgent->destination().z, 3, 0.2f) << "target 3, a second after target 0";
    // Both coordinates are needed: target 0 shares this x and target 2 shares this z, so just the
    // pair identifies target 3.
    EXPECT_NEAR(p->agent.navMeshAgent->destination().x, -6, 0.2f);
}

TEST(NavMeshTrasa, ByDistanceTheNextTargetComesWhenTheRestIsShorter) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* r = Trasa(2);
                               // The next target is due once less than 2 units of the way remain,
                               // in place of the fixed second.
                               for (auto& c : r->cil) c.dalsi = {Typ::Vzdalenost, {2, 2}};
                               // It starts on target 0, so the remaining way is already under 2
                               // and the route must move on without a walk.
                               test::Postava("A", {-6, 0, -3})->chovani.chovani = r;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    p->agent.navMeshAgent->speed = 3;
    p->NastavChovani();
    tw.Step(2);
    EXPECT_NEAR(p->agent.navMeshAgent->destination().x, 6, 0.2f) << "target 0 is within 2 at once";
    // A limit on the loop below: at most 99 rounds of 0.1 seconds, while 12 units at speed 3 take
    // about 4. A character that gets stuck then fails the checks instead of hanging the test.
    float rest = 99;
    while (p->agent.navMeshAgent->remainingDistance() > 0.5f && rest-- > 0) tw.StepSeconds(0.1);
    EXPECT_TRUE(p->CilNastaven());
    // The last target also has a distance of 2, but with nothing after it the character isn't
    // stopped there and comes within 0.6 of the point.
    EXPECT_LT(eng::Distance(p->transform().position(), {6, 0, -3}), 0.6f) << "the last target is walked to the end";
}

TEST(NavMeshTrasa, AManualTargetWaitsForTheSceneToGoOn) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* r = Trasa(2);
                               // Just the type changes; the one-second time stays in the record
                               // and must be ignored.
                               r->cil[0].dalsi.typ = Typ::Manualni;
                               test::Postava("A", {0, 0, 0})->chovani.chovani = r;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    p->NastavChovani();
    // Five times the stored second, so a target that still went by time would have been left long
    // ago.
    tw.StepSeconds(5);
    EXPECT_NEAR(p->agent.navMeshAgent->destination().x, -6, 0.2f);
    // The call goes to the character, not to the record, and moves on that character's run of the
    // route.
    p->DalsiCilManualni();
    tw.Step(2);
    EXPECT_NEAR(p->agent.navMeshAgent->destination().x, 6, 0.2f);
}

TEST(NavMeshTrasa, TaggedPositionsAreWaitedForAndFoundOnceTheyExist) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* r = Trasa(1);
                               // Without a position of its own the target depends on the tag, and
                               // no object carries that tag yet.
                               r->cil[0].pozice.pozice.clear();
                               r->cil[0].pozice.tag = "Bod";
                               r->cil[0].pozice.vyber = NavMesh_ChovaniTrasa::PoziceVyber::Nejblizsi;
                               test::Postava("A", {0, 0, 0})->chovani.chovani = r;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    auto* r = test::Najdi<NavMesh_ChovaniTrasa>("Trasa");
    // The behaviour hasn't been started, so this and the next search are the record's own work,
    // independent of a character.
    tw.Step(10);
    EXPECT_TRUE(r->cil[0].pozice.pozice.empty());
    // Seen from the character at the origin, the first is about 4.5 away and the second about 2.2,
    // so the nearest is the one found at x = -2.
    for (Vector3 at : {Vector3(4, 0, 2), Vector3(-2, 0, 1)}) {
        eng::GameObject* b = eng::GameObject::Create("Bod");
        b->SetTag("Bod");
        b->transform().SetPosition(at);
    }
    tw.Step();
    // One step after they exist both are in the list. Later choices work on this list.
    EXPECT_EQ(r->cil[0].pozice.pozice.size(), 2u) << "every tagged object, once";
    p->NastavChovani();
    tw.Step();
    EXPECT_NEAR(p->agent.navMeshAgent->destination().x, -2, 0.2f) << "the nearest of them";
}

// An empty `logged` marks the case where the route waits for a tagged object; otherwise it is the
// text expected in the log.
struct StrazCase {
    const char* what;
    NavMesh_ChovaniTrasa::PoziceVyber vyber;
    const char* tag;
    const char* logged;
};

class NavMeshTrasaStraz : public ::testing::TestWithParam<StrazCase> {};

// A target whose positions are gone: refilled by its tag (waiting for it), else skipped and logged.
TEST_P(NavMeshTrasaStraz, AVanishedPositionIsReplacedByTagOrSkipped) {
    const StrazCase& c = GetParam();
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [c] {
                               auto* r = Trasa(2);
                               r->cil[0].pozice.vyber = c.vyber;
                               r->cil[0].pozice.tag = c.tag;
                               test::Postava("A", {0, 0, 0})->chovani.chovani = r;
                           }});
    // The route is already loaded with this position, so its list keeps an entry whose object is
    // gone. That differs from a list that was empty from the beginning.
    eng::DestroyImmediate(eng::GameObject::Find("B0"));
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    p->NastavChovani();
    tw.Step(3);
    // Tests the first character, so an empty string leads on to the waiting half below.
    if (*c.logged) {
        EXPECT_TRUE(tw.log().Contains(c.logged)) << c.what;
        EXPECT_NEAR(p->agent.navMeshAgent->destination().x, 6, 0.2f) << c.what << ": the next target at once";
        return;
    }
    // The route stays at target 0 although target 1 is usable: a tag is a promise that a position
    // may still come.
    EXPECT_FALSE(p->CilNastaven()) << c.what << ": waits for an object with the tag";
    eng::GameObject* b = eng::GameObject::Create("Novy");
    b->SetTag(c.tag);
    b->transform().SetPosition({-3, 0, 4});
    // The new object stands in for the destroyed one although its name differs, because the search
    // goes by tag. The target must be set within 0.4 seconds.
    tw.StepSeconds(0.4);
    EXPECT_TRUE(p->CilNastaven()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Nav, NavMeshTrasaStraz,
    ::testing::Values(StrazCase{"random, without a tag", NavMesh_ChovaniTrasa::PoziceVyber::Nahodny, "", "zmizela"},
                      StrazCase{"nearest, without a tag", NavMesh_ChovaniTrasa::PoziceVyber::Nejblizsi, "", "nema zadnou pozici ani tag"},
                      StrazCase{"random, with a tag", NavMesh_ChovaniTrasa::PoziceVyber::Nahodny, "Bod", ""}));

TEST(NavMeshTrasa, ARouteWithoutTargetsEndsAtOnceAndSaysSo) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* r = Trasa(0);
                               test::Postava("A", {0, 0, 0})->chovani.chovani = r;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    int inits = 0;
    // Added before the start, since the event comes as the route begins. It must fire once even
    // though there is no target to go to.
    test::Najdi<NavMesh_ChovaniTrasa>("Trasa")->init.AddListener([&] { ++inits; });
    p->NastavChovani();
    tw.Step(3);
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(tw.log().Contains("trasa nema zadny cil"));
    EXPECT_FALSE(p->CilNastaven());
}

TEST(NavMeshNahodneChozeni, ByTimeANewPointComesAfterTheTimeAndThePause) {
    test::TestWorld tw(9);
    test::LoadNavYard(tw, {false, [] {
                               auto* w = eng::GameObject::Create("Chozeni")->AddComponent<hra::NavMesh_ChovaniNahodneChozeni>();
                               // Two seconds for the point and one second of pause, both with
                               // equal limits, so the interval between points is exact.
                               w->dalsi = {hra::NavMesh_ChovaniNahodneChozeni::CilTypDalsi::Cas, {2, 2}, {1, 1}};
                               w->hledani.rozsah = 4;
                               test::Postava("A", {0, 0, 0})->chovani.chovani = w;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    p->NastavChovani();
    std::vector<int> frames;
    Vector3 last = p->agent.navMeshAgent->destination();
    for (int f = 1; f <= 90 * 10; ++f) {
        tw.Step();
        Vector3 d = p->agent.navMeshAgent->destination();
        // An exact comparison is enough, as the destination stays the same until a new point is
        // set.
        if (d == last) continue;
        last = d;
        frames.push_back(f);
        // The point has to stay on the yard's ground even where the search range of 4 would reach
        // past its edge.
        EXPECT_LE(std::fabs(d.x), 9.6f);
        EXPECT_LE(std::fabs(d.z), 4.6f);
    }
    // Three changes give two intervals. With fewer than two changes the loop below would compare
    // nothing and the test would pass without proof.
    ASSERT_GE(frames.size(), 3u);
    // Two seconds and the pause are 3 * 90 = 270 frames, and one more passes before the new point
    // shows. The time up to the first change isn't measured, as it depends on the start.
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 3 * 90 + 1, 2);
}

struct UtekCase {
    const char* what;
    Vector3 hrozba, postava, predchozi, cil;
};

class NavMeshUtekCil : public ::testing::TestWithParam<UtekCase> {};

// The calculation needs no world or agent: threat, character and previous target go in, and the
// new target comes out.
TEST_P(NavMeshUtekCil, RunsToTheSumOfThePositionsOrTheirDifference) {
    const UtekCase& c = GetParam();
    Vector3 cil = hra::NavMesh_ChovaniUtek::CilUteku(c.hrozba, c.postava, c.predchozi);
    EXPECT_NEAR(eng::Distance(cil, c.cil), 0, 1e-4f) << c.what;
}

// In the first case (2, 1) + (3, 1) gives (5, 2), with the character's height 0.5 in place of the
// threat's 5. In the second that sum is 0.9 from the last target, so threat minus character is
// used: (-1, 0). In the third it is 1.01 away and stays.
INSTANTIATE_TEST_SUITE_P(Nav, NavMeshUtekCil,
                         ::testing::Values(UtekCase{"the sum, at the character's height", {2, 5, 1}, {3, 0.5f, 1}, {0, 0, 0}, {5, 0.5f, 2}},
                                           UtekCase{"within 1 of the last: the difference", {2, 0, 1}, {3, 0, 1}, {5, 0, 2.9f}, {-1, 0, 0}},
                                           UtekCase{"just beyond 1 of the last: the sum", {2, 0, 1}, {3, 0, 1}, {5, 0, 3.01f}, {5, 0, 2}}));

TEST(NavMeshUtek, AFarThreatOnlyCostsADistanceTestAndANearOneSendsItAway) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               eng::GameObject* hrac = eng::GameObject::Create("Hrac");
                               hrac->SetTag("Player");
                               // 33 units from the character, far enough that the tests must not
                               // set a target.
                               hrac->transform().SetPosition({-30, 0, 0});
                               auto* u = eng::GameObject::Create("Utek")->AddComponent<hra::NavMesh_ChovaniUtek>();
                               // The distance is tested once a second, which the times below rely
                               // on.
                               u->vzdalenost.opakovaniTestu = 1;
                               test::Postava("A", {3, 0, 1})->chovani.chovani = u;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    // The threat was not assigned by the test, so it was looked up while the scene loaded.
    EXPECT_EQ(test::Najdi<hra::NavMesh_ChovaniUtek>("Utek")->objekt.objekt.get(),
              &eng::GameObject::Find("Hrac")->transform()) << "the threat found by its tag";
    p->NastavChovani();
    tw.StepSeconds(2.5);
    EXPECT_FALSE(p->CilNastaven());
    // Now about 2.2 units away, but moved between two tests, so the character can't react yet.
    eng::GameObject::Find("Hrac")->transform().SetPosition({5, 0, 2});
    tw.StepSeconds(0.4);
    EXPECT_FALSE(p->CilNastaven()) << "the next test is at 3 s, a second after the last";
    // 3.1 seconds in all, just past the test at 3 seconds that notices the threat.
    tw.StepSeconds(0.2);
    ASSERT_TRUE(p->CilNastaven());
    EXPECT_NEAR(p->agent.navMeshAgent->destination().x, 8, 0.3f) << "(5 + 3, 2 + 1)";
    EXPECT_NEAR(p->agent.navMeshAgent->destination().z, 3, 0.3f);
}

}  // namespace
