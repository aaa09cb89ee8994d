// The navigation-mesh character: varied speeds, the walking parameter, its own turning, the
// repair of a start off the mesh, random reachable points, the start of its behaviour and the
// end of its movement.
#include <gtest/gtest.h>

#include <cmath>

#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniNahodneChozeni.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniTrasa.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniUtek.h"
#include "engine/physics/collider.h"
#include "tests/_Skripty/NavMesh/postava_fixture.h"

namespace {

using eng::Vector3;
using hra::NavMesh_Postava_V2;
using Otaceni = NavMesh_Postava_V2::ManualniOtaceni::OtaceniNastaveni;
using Hledani = NavMesh_Postava_V2::ChovaniNastaveni::HledaniNastaveni::TypHledani;

TEST(NavMeshPostava, EachCharacterDrawsItsOwnSpeedAndWalkStart) {
    test::TestWorld tw(5);
    test::LoadNavYard(tw, {false, [] {
                               test::Postava("A", {-2, 0, 0}, true);
                               test::Postava("B", {2, 0, 0}, true);
                           }});
    float speeds[2], starts[2];
    for (int i = 0; i < 2; ++i) {
        auto* p = test::Najdi<NavMesh_Postava_V2>(i ? "B" : "A");
        eng::NavMeshAgent* a = p->agent.navMeshAgent.get();
        // Dividing by the agent's original speed of 3.5 gives back the factor that was drawn. The
        // other values must fit this same factor.
        float f = a->speed / 3.5f;
        EXPECT_GE(f, 0.9f);
        EXPECT_LE(f, 1.1f);
        EXPECT_NEAR(a->angularSpeed, 120 * f, 1e-3f) << "one factor for all three";
        EXPECT_NEAR(a->acceleration, 8 * f, 1e-3f);
        // Legs and movement have to share the factor, or a faster character's feet would slide
        // over the ground.
        EXPECT_NEAR(p->animace.animator->speed(), f, 1e-4f) << "the factor also scales the animation";
        speeds[i] = a->speed;
        // Read without a step in this test, so the difference checked below comes from the
        // starting point drawn for each, not from time played.
        starts[i] = p->animace.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
    EXPECT_NE(speeds[0], speeds[1]);
    EXPECT_NE(starts[0], starts[1]);
}

struct ParametrCase {
    const char* what;
    bool normalizace;
    float speed;
    bool walk;
    float expected;
};

// Each case loads its own yard, as the speed has to be in place before the character starts.
class NavMeshPostavaParametr : public ::testing::TestWithParam<ParametrCase> {};

TEST_P(NavMeshPostavaParametr, TheWalkParameterFollowsTheAgentsVelocity) {
    const ParametrCase& c = GetParam();
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [c] {
                               auto* p = test::Postava("A", {-6, 0, 0}, true);
                               // Limits of 1 and 1 fix the speed factor at 1, so the speed given
                               // in the case is also the one walked at.
                               p->agent.rychlost = {1, 1};
                               p->animace.parameter.normalizace = c.normalizace;
                               p->agent.navMeshAgent->speed = c.speed;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    // The way is 14 units, 4 seconds at 3.5. After 1.5 seconds the character is past its
    // acceleration and not yet slowing down.
    if (c.walk) p->agent.navMeshAgent->SetDestination({8, 0, 0});
    tw.StepSeconds(1.5);
    float v = p->animace.animator->GetFloat("Idle Walk");
    // Normalising divides the velocity by the agent's speed; at speed 0 that would be 0 / 0. The
    // separate check names the problem where the comparison below would just fail.
    EXPECT_FALSE(std::isnan(v)) << c.what;
    EXPECT_NEAR(v, c.expected, 0.01f) << c.what;
}

// Normalised, full speed gives 3.5 / 3.5 = 1, while the plain parameter carries the 3.5 itself.
// Speed 0 has to give 0, even with a destination set.
INSTANTIATE_TEST_SUITE_P(Nav, NavMeshPostavaParametr,
                         ::testing::Values(ParametrCase{"normalised at full speed", true, 3.5f, true, 1},
                                           ParametrCase{"normalised standing", true, 3.5f, false, 0},
                                           ParametrCase{"plain at full speed", false, 3.5f, true, 3.5f},
                                           ParametrCase{"an agent of speed 0", true, 0, true, 0}));

TEST(NavMeshPostava, OwnTurningTowardTheDestinationStopsWithinATenthOfIt) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* p = test::Postava("A", {0, 0, 0});
                               p->manualniOtaceni.aktivni = true;
                               p->manualniOtaceni.otaceni = Otaceni::NaCil;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    eng::NavMeshAgent* a = p->agent.navMeshAgent.get();
    EXPECT_FALSE(a->updateRotation) << "the agent no longer turns it";
    // About 0.07 away, to the right and behind. A turn toward it would be clearly visible in the
    // forward direction, so unchanged facing proves the limit.
    a->SetDestination({0.05f, 0, -0.05f});
    // The agent stands still but keeps its destination, so what changes below is turning and not
    // walking.
    a->SetIsStopped(true);
    tw.StepSeconds(1);
    EXPECT_GT(p->transform().forward().z, 0.999f) << "within 0.1 of the destination it keeps its facing";
    a->SetDestination({-5, 0, 0});
    tw.StepSeconds(1);
    // The destination lies along -x, and one second is enough to face it.
    EXPECT_LT(p->transform().forward().x, -0.99f) << "farther away it turns toward it";
}

TEST(NavMeshPostava, TurningAlongTheWayMeasuresTheFirstStepFromWhereItStands) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               // The start is well away from the origin. If the previous position
                               // began at zero, the first frame would look like a fast move from
                               // there and turn the character.
                               auto* p = test::Postava("A", {6, 0, 3});
                               p->manualniOtaceni.aktivni = true;
                               p->manualniOtaceni.otaceni = Otaceni::PodleSmeru;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    eng::NavMeshAgent* a = p->agent.navMeshAgent.get();
    a->SetDestination({-6, 0, 3});
    a->SetIsStopped(true);
    // These first frames are the ones at risk, so the facing is checked before the character has
    // moved.
    tw.Step(5);
    EXPECT_GT(p->transform().forward().z, 0.999f) << "standing still, no turn toward a velocity from the origin";
    a->SetIsStopped(false);
    tw.StepSeconds(1.5);
    // The way leads along -x, so the direction measured from its own positions points there too.
    EXPECT_LT(p->transform().forward().x, -0.95f) << "walking, it faces the way it goes";
}

struct OpravaCase {
    const char* what;
    Vector3 start;
    bool repaired;
    Vector3 after;
    bool onMesh;
};

class NavMeshPostavaOprava : public ::testing::TestWithParam<OpravaCase> {};

TEST_P(NavMeshPostavaOprava, AStartOffTheMeshIsRepairedWithinAHundredUnits) {
    const OpravaCase& c = GetParam();
    test::TestWorld tw;
    // The character is placed off the mesh while the scene is built, so its agent starts without
    // ground beneath it.
    test::LoadNavYard(tw, {false, [c] { test::Postava("A", c.start); }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    p->OpravaPozice();
    // Checked both ways: the message belongs to an actual move, and must be missing when the
    // position was good or could not be repaired.
    EXPECT_EQ(tw.log().Contains("pozice A musela byt opravena"), c.repaired) << c.what;
    EXPECT_NEAR(p->transform().position().x, c.after.x, 0.25f) << c.what;
    // Just x and z are compared; whether the character really stands on the mesh is settled by the
    // agent's answer below.
    EXPECT_NEAR(p->transform().position().z, c.after.z, 0.25f) << c.what;
    EXPECT_EQ(p->agent.navMeshAgent->isOnNavMesh(), c.onMesh) << c.what;
}

// The ground ends at x = 10 and the mesh about half a unit before it, so x = 15 is brought to 9.5.
// From 99 above, it drops straight down within the limit of 100. At x = 160 the mesh is some 150
// away, so the character stays there, off the mesh.
INSTANTIATE_TEST_SUITE_P(Nav, NavMeshPostavaOprava,
                         ::testing::Values(OpravaCase{"on the mesh", {3, 0, 1}, false, {3, 0, 1}, true},
                                           OpravaCase{"5 beside the ground", {15, 0, 0}, true, {9.5f, 0, 0}, true},
                                           OpravaCase{"99 above the ground", {3, 99, 1}, true, {3, 0, 1}, true},
                                           OpravaCase{"150 away", {160, 0, 0}, false, {160, 0, 0}, false}));

TEST(NavMeshPostava, ARandomPointIsReachableOrTheCentreItself) {
    test::TestWorld tw(3);
    test::LoadNavYard(tw, {false, [] { test::Postava("A", {0, 0, 0}); }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    for (int i = 0; i < 20; ++i) {
        Vector3 bod = p->NahodnaPoloha({4, 0, 0}, 3);
        // The bound is 4.2 for a radius of 3, so a result may lie a little outside the circle.
        EXPECT_LE(eng::Distance(bod, {4, 0, 0}), 3 + 1.2f);
        eng::NavMeshPath path;
        EXPECT_TRUE(p->agent.navMeshAgent->CalculatePath(bod, path));
        // A path that leads just part of the way is not enough; the status must say that it
        // reaches the point.
        EXPECT_EQ(path.status, eng::NavMeshPathStatus::PathComplete);
    }
    // The yard is loaded without its link, so nothing joins the island to the ground. The fallback
    // is the centre exactly as given, which callers can tell by comparing.
    EXPECT_EQ(p->NahodnaPoloha({0, 0, 12}, 1), Vector3(0, 0, 12)) << "the island is never reachable: all 101 tries fail";
    EXPECT_EQ(p->NahodnaPoloha({0, 0, 40}, 2), Vector3(0, 0, 40)) << "no mesh at all near the centre";
}

TEST(NavMeshPostava, TheAutomaticStartWaitsThenStartsTheRecordAndItsEvent) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* w = eng::GameObject::Create("Chozeni")->AddComponent<hra::NavMesh_ChovaniNahodneChozeni>();
                               auto* p = test::Postava("A", {0, 0, 0});
                               // Turns the fixture's default around, so here nothing in the test
                               // calls NastavChovani.
                               p->spousteni.automaticky = true;
                               p->spousteni.cekani = 1;
                               p->chovani.chovani = w;
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    int events = 0;
    // Loading doesn't use up the second of waiting, so a listener added now is still in time for
    // the event.
    p->spousteni.metoda.AddListener([&] { ++events; });
    tw.StepSeconds(0.9);
    EXPECT_FALSE(p->CilNastaven());
    EXPECT_EQ(events, 0);
    // From 0.9 to 1.1 seconds: the wait ends in between, and the behaviour and the event must both
    // have come, the event once.
    tw.StepSeconds(0.2);
    EXPECT_TRUE(p->CilNastaven());
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(p->agent.navMeshAgent->hasPath());
}

struct HledaniCase {
    Hledani typ;
    bool found;
};

class NavMeshPostavaHledani : public ::testing::TestWithParam<HledaniCase> {};

// The search takes place while the scene loads; the result is read without starting a behaviour.
TEST_P(NavMeshPostavaHledani, WithoutARecordOneIsLookedForWhereAsked) {
    Hledani typ = GetParam().typ;
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [typ] {
                               // One object is parent, carries the tag and stands in the scene, so
                               // the three ways of searching can all find the same record. The
                               // outcome then depends on the type alone.
                               eng::GameObject* rodic = eng::GameObject::Create("Rodic");
                               rodic->SetTag("Trasy");
                               rodic->AddComponent<hra::NavMesh_ChovaniUtek>();
                               auto* p = test::Postava("A", {0, 0, 0});
                               p->transform().SetParent(&rodic->transform());
                               p->chovani.hledani.typ = typ;
                               p->chovani.hledani.tag = "Trasy";
                           }});
    // The character was moved under its parent, so it is looked up by its path.
    auto* p = test::Najdi<NavMesh_Postava_V2>("Rodic/A");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->chovani.chovani.get() != nullptr, GetParam().found);
}

// With searching off the record must stay unset, although one is within reach of each of the other
// ways.
INSTANTIATE_TEST_SUITE_P(Nav, NavMeshPostavaHledani,
                         ::testing::Values(HledaniCase{Hledani::Vypnuto, false}, HledaniCase{Hledani::Tag, true},
                                           HledaniCase{Hledani::Scena, true}, HledaniCase{Hledani::Parent, true}));

// A record type of its own is no behaviour the character knows.
class JineChovani : public hra::NavMesh_Chovani {};

TEST(NavMeshPostava, OnlyTheThreeRecordTypesStartARunner) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               eng::GameObject::Create("Jine")->AddComponent<JineChovani>();
                               test::Postava("A", {0, 0, 0});
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    // The record is valid and not null, but of a type with no runner. It must be left without
    // effect instead of being kept as the current behaviour.
    p->NastavChovani(test::Najdi<JineChovani>("Jine"));
    tw.Step(3);
    EXPECT_FALSE(p->CilNastaven());
    EXPECT_EQ(p->SoucasneChovani(), nullptr);
    p->NastavChovani(nullptr);
    // Without an argument the character's own record is used, and this one has none, so the call
    // has nothing to start.
    p->NastavChovani();
    EXPECT_EQ(p->SoucasneChovani(), nullptr) << "no record: nothing";
}

TEST(NavMeshPostava, EndingTheMovementIsFinal) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               eng::GameObject::Create("Chozeni")->AddComponent<hra::NavMesh_ChovaniNahodneChozeni>();
                               auto* p = test::Postava("A", {0, 0, 0}, true);
                               p->ukonceni.animator.aktivni = true;
                               p->ukonceni.tag.aktivni = true;
                               // A collider, a tag and an animator are registered so that one call
                               // has to deal with all the parts of the ending.
                               p->ukonceni.collider.emplace_back(p->gameObject().AddComponent<eng::SphereCollider>());
                               p->gameObject().SetTag("Posadka");
                           }});
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    auto* w = test::Najdi<hra::NavMesh_ChovaniNahodneChozeni>("Chozeni");
    int events = 0;
    p->ukonceni.metoda.AddListener([&] { ++events; });
    p->NastavChovani(w);
    // A third of a second of wandering, so that the ending interrupts a behaviour that is running.
    tw.Step(30);
    p->UkonciPohyb();
    EXPECT_TRUE(p->PohybUkoncen());
    EXPECT_FALSE(p->agent.navMeshAgent->enabled());
    EXPECT_FALSE(p->ukonceni.collider[0]->enabled());
    // The tag is taken away as well, so searches by "Posadka" no longer find the character.
    EXPECT_EQ(p->gameObject().tag(), "Untagged");
    EXPECT_EQ(events, 1);
    // Taken after the end and compared exactly below, so even a small remaining movement would
    // show.
    Vector3 where = p->transform().position();
    // A new start after the end must be refused, or the runner would send a target to an agent
    // that is switched off.
    p->NastavChovani(w);
    p->ZastavPohyb();
    // ZastavPohyb would normally stop the agent. With the agent disabled the flag keeps its old
    // value, which shows that the call left it alone.
    EXPECT_FALSE(p->agent.navMeshAgent->isStopped()) << "an agent that is off is not touched";
    // Two seconds give a delayed or repeated part of the behaviour time to show itself if it were
    // still running.
    tw.StepSeconds(2);
    EXPECT_EQ(p->SoucasneChovani(), nullptr) << "it no longer reacts";
    EXPECT_EQ(p->transform().position(), where);
}

}  // namespace
