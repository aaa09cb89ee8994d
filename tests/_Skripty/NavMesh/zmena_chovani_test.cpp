// Behaviour switches: what a change does and in which order, changes waiting for each other,
// reachability, and the time, trigger, distance and sight conditions with the search.
#include <gtest/gtest.h>

#include <vector>

#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniNahodneChozeni.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniTrasa.h"
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovaniCas.h"
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovaniTrigger.h"
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovaniViditelnost.h"
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovaniVzdalenost.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/_Skripty/NavMesh/postava_fixture.h"

namespace {

using eng::Vector3;
using hra::NavMesh_Postava_V2;
using hra::NavMesh_ZmenaChovani;

// When each change and each change back ended, in game seconds.
struct Zaznam {
    std::vector<float> zmeny, zpet;
    // The listeners keep the address of this record, so it must stay where it is, neither copied
    // nor moved, while the switch can still fire. Attach it before the steps under test: an event
    // raised earlier is not in the lists.
    void Sleduj(NavMesh_ZmenaChovani& z) {
        z.aktivni.metody.AddListener([this] { zmeny.push_back(eng::Time::time()); });
        z.neaktivni.metody.AddListener([this] { zpet.push_back(eng::Time::time()); });
    }
};

// A character "A" at `at` with its own wandering record, and a switch of type T beside it.
template <class T>
T* Strazny(Vector3 at, bool animator = false) {
    // The wandering record sits on an object of its own, so a test can find it by name and compare
    // it with the character's current behaviour.
    auto* vlastni = eng::GameObject::Create("Vlastni")->AddComponent<hra::NavMesh_ChovaniNahodneChozeni>();
    vlastni->hledani.rozsah = 2;
    auto* p = test::Postava("A", at, animator);
    // Equal ends leave nothing to chance: the speed factor is 1, so the agent keeps its base speed
    // until a change applies another factor.
    p->agent.rychlost = {1, 1};
    p->chovani.chovani = vlastni;
    auto* z = p->gameObject().AddComponent<T>();
    // The switch is added first and told its character afterwards, so both must happen in the
    // scene builder, before the first step uses the link.
    z->komponenty.postava = p;
    return z;
}

eng::GameObject* Hrac(Vector3 at) {
    eng::GameObject* h = eng::GameObject::Create("Hrac");
    h->SetTag("Player");
    h->transform().SetPosition(at);
    h->AddComponent<eng::SphereCollider>()->SetRadius(0.4f);
    auto* body = h->AddComponent<eng::Rigidbody>();
    body->SetIsKinematic(true);
    return h;
}

// Drives the switch by direct calls instead of by a body entering, so each assertion reads the
// state right after the call, with no step in between.
TEST(NavMeshZmenaChovani, AChangeSetsSpeedsAnimationAndBehaviourAndAChangeBackRestoresThem) {
    test::TestWorld tw(4);
    test::LoadNavYard(tw, {false, [] {
                               auto* z = Strazny<hra::NavMesh_ZmenaChovaniTrigger>({0, 0, 0}, true);
                               auto* honba = eng::GameObject::Create("Honba")->AddComponent<hra::NavMesh_ChovaniTrasa>();
                               z->aktivni.chovani = {false, true, honba};
                               z->aktivni.rychlost.aktivni = true;
                               z->aktivni.animace.animator.aktivni = true;
                               z->aktivni.animace.animator.varianty.aktivni = true;
                               z->aktivni.animace.rychlost = {false, true, 1.5f};
                           }});
    auto* z = test::Najdi<hra::NavMesh_ZmenaChovaniTrigger>("A");
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    eng::NavMeshAgent* a = p->agent.navMeshAgent.get();
    tw.Step();
    ASSERT_TRUE(z->Init());
    bool behaviourSetBeforeEvent = false;
    // The listener samples the behaviour at the moment of the event. If the event came before the
    // behaviour was set, or never came at all, the flag would stay false and the check below would
    // fail.
    z->aktivni.metody.AddListener([&] { behaviourSetBeforeEvent = p->SoucasneChovani() == test::Najdi<hra::NavMesh_ChovaniTrasa>("Honba"); });
    z->Zmena();
    EXPECT_TRUE(behaviourSetBeforeEvent) << "the event comes last";
    // The factor is drawn, so only its range can be checked. With the base speed of 3.5 the bounds
    // are 6.65 and 7.35.
    EXPECT_GE(a->speed, 3.5f * 1.9f);
    EXPECT_LE(a->speed, 3.5f * 2.1f);
    // Both quotients give the factor itself: a factor of 2 means speed 7 and acceleration 16, and
    // 7 / 3.5 = 16 / 8 = 2. Two separate draws would almost surely differ by more than the
    // tolerance.
    EXPECT_NEAR(a->acceleration / 8, a->speed / 3.5f, 1e-4f) << "one factor";
    EXPECT_NEAR(p->animace.animator->speed(), 1.5f, 1e-4f);
    // The variant is drawn as well, so either of the two values is accepted.
    int sort = p->animace.animator->GetInteger("Attack Sort");
    EXPECT_TRUE(sort == 0 || sort == 1);
    z->ZmenaZpet();
    // The way back must land on the starting values themselves. A second factor applied on top of
    // the first, or one left in place, would show here.
    EXPECT_FLOAT_EQ(a->speed, 3.5f);
    EXPECT_FLOAT_EQ(a->angularSpeed, 120);
    EXPECT_FLOAT_EQ(p->animace.animator->speed(), 1);
    EXPECT_EQ(p->SoucasneChovani(), test::Najdi<hra::NavMesh_ChovaniNahodneChozeni>("Vlastni")) << "its own record again";
}

TEST(NavMeshZmenaChovani, AChangeRequestedDuringAnotherWaitsUntilItIsDone) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* z = Strazny<hra::NavMesh_ZmenaChovaniTrigger>({0, 0, 0});
                               // The change takes exactly one second, which leaves a window in
                               // which the second request arrives while the first is still
                               // running.
                               z->aktivni.cas = {true, {1, 1}};
                           }});
    auto* z = test::Najdi<hra::NavMesh_ZmenaChovaniTrigger>("A");
    Zaznam zaznam;
    zaznam.Sleduj(*z);
    tw.Step();
    z->Zmena();
    // Requested in the same frame as the change above, so it cannot start yet. Both calls return
    // at once and the work goes on over the following steps.
    z->ZmenaZpet();
    EXPECT_TRUE(z->MenimChovani());
    // Covers the one-second change and the change back, which is given no duration here, with 0.2
    // s to spare.
    tw.StepSeconds(1.2);
    ASSERT_EQ(zaznam.zmeny.size(), 1u);
    ASSERT_EQ(zaznam.zpet.size(), 1u);
    // Equal times are allowed, because the waiting change may finish in the very frame that
    // releases it.
    EXPECT_GE(zaznam.zpet[0], zaznam.zmeny[0]);
    EXPECT_FALSE(z->MenimChovani());
}

// One way of cutting a running change short. A plain function pointer is enough because the
// lambdas below capture nothing.
struct PreruseniCase {
    const char* what;
    void (*preruseni)(NavMesh_ZmenaChovani&);
};

class NavMeshZmenaPreruseni : public ::testing::TestWithParam<PreruseniCase> {};

// A change cut short gives the way back to later changes.
TEST_P(NavMeshZmenaPreruseni, LaterChangesStillHappen) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* z = Strazny<hra::NavMesh_ZmenaChovaniTrigger>({0, 0, 0});
                               // Five seconds long and interrupted after one, so the change is
                               // certainly unfinished when it is cut.
                               z->aktivni.cas = {true, {5, 5}};
                           }});
    auto* z = test::Najdi<hra::NavMesh_ZmenaChovaniTrigger>("A");
    Zaznam zaznam;
    zaznam.Sleduj(*z);
    tw.Step();
    z->Zmena();
    tw.StepSeconds(1);
    GetParam().preruseni(*z);
    // If the interrupted change still counted as running, this request would wait for something
    // that never ends and no change back would be recorded.
    z->ZmenaZpet();
    // Two steps are far less than the four seconds the cut change had left, so a change back that
    // merely waited out the old duration would fail.
    tw.Step(2);
    EXPECT_EQ(zaznam.zpet.size(), 1u) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Nav, NavMeshZmenaPreruseni,
    ::testing::Values(PreruseniCase{"stopped", [](NavMesh_ZmenaChovani& z) { z.StopAllRoutines(); }},
                      PreruseniCase{"switched off and on", [](NavMesh_ZmenaChovani& z) {
                                        // Switched on again at once, so the change back is
                                        // requested from an enabled component.
                                        z.SetEnabled(false);
                                        z.SetEnabled(true);
                                    }}));

// A place for the player and whether a change towards it may happen.
struct DosazitelnostCase {
    const char* what;
    Vector3 cil;
    bool changes;
};

class NavMeshZmenaDosazitelnost : public ::testing::TestWithParam<DosazitelnostCase> {};

TEST_P(NavMeshZmenaDosazitelnost, AnUnreachableTargetCancelsTheChange) {
    const DosazitelnostCase& c = GetParam();
    test::TestWorld tw;
    // Capturing the reference by value copies the whole case into the builder, so the lambda does
    // not depend on the lifetime of c.
    test::LoadNavYard(tw, {false, [c] {
                               auto* z = Strazny<hra::NavMesh_ZmenaChovaniTrigger>({0, 0, 0});
                               z->aktivni.dosazitelnost.aktivni = true;
                               // The target is not assigned by hand. The switch has to find the
                               // player through its tag, which the assertion before the change
                               // confirms.
                               z->aktivni.dosazitelnost.hledejCil.aktivni = true;
                               Hrac(c.cil);
                           }});
    auto* z = test::Najdi<hra::NavMesh_ZmenaChovaniTrigger>("A");
    Zaznam zaznam;
    zaznam.Sleduj(*z);
    // Gives the search for the target time to run before the change is requested.
    tw.Step(2);
    // Stops the test when there is no target. Otherwise the expected count of 0 in the island case
    // could come from a missing target and say nothing about reachability.
    ASSERT_TRUE(z->aktivni.dosazitelnost.cil) << "found by its tag";
    z->Zmena();
    // Read without another step: this change has no duration, so it ends within the call to Zmena.
    EXPECT_EQ(zaznam.zmeny.size(), c.changes ? 1u : 0u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Nav, NavMeshZmenaDosazitelnost,
                         ::testing::Values(DosazitelnostCase{"on the ground", {5, 0, 2}, true},
                                           DosazitelnostCase{"on the island", {0, 0, 12}, false}));

// The lists hold the expected times of the changes and of the changes back, in game seconds from
// the start of the world.
struct CasCase {
    const char* what;
    bool zpetAktivni;
    bool cykluj;
    std::vector<float> zmeny, zpet;
};

class NavMeshZmenaCas : public ::testing::TestWithParam<CasCase> {};

TEST_P(NavMeshZmenaCas, ChangesAtAAndBackAtB) {
    const CasCase& c = GetParam();
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [c] {
                               auto* z = Strazny<hra::NavMesh_ZmenaChovaniCas>({0, 0, 0});
                               z->nastaveni.cykluj = c.cykluj;
                               // Equal ends fix A at 5 s and B at 10 s, so the expected times can
                               // be written down exactly.
                               z->nastaveni.aktivni = {true, {5, 5}};
                               z->nastaveni.neaktivni = {c.zpetAktivni, {10, 10}};
                           }});
    Zaznam zaznam;
    zaznam.Sleduj(*test::Najdi<hra::NavMesh_ZmenaChovaniCas>("A"));
    // Long enough for two full rounds of 10 s, with events at 5, 10, 15 and 20, and short enough
    // to end before a third change at 25. For the cases that do not repeat, the rest of the time
    // shows that nothing more happens.
    tw.StepSeconds(22);
    // The sizes are asserted first because the loops below index the recorded lists by the
    // expected count; a shorter record would be read past its end.
    ASSERT_EQ(zaznam.zmeny.size(), c.zmeny.size()) << c.what;
    ASSERT_EQ(zaznam.zpet.size(), c.zpet.size()) << c.what;
    // Changes fall on whole frames, so a time may be a little off the set second.
    for (std::size_t i = 0; i < c.zmeny.size(); ++i) EXPECT_NEAR(zaznam.zmeny[i], c.zmeny[i], 0.05f) << c.what;
    for (std::size_t i = 0; i < c.zpet.size(); ++i) EXPECT_NEAR(zaznam.zpet[i], c.zpet[i], 0.05f) << c.what;
}

// Repeating starts the clock again at B, so each time returns 10 s later. Without a change back
// and without repeating, only the change at A is left.
INSTANTIATE_TEST_SUITE_P(Nav, NavMeshZmenaCas,
                         ::testing::Values(CasCase{"once", true, false, {5}, {10}},
                                           CasCase{"repeating every 10 s", true, true, {5, 15}, {10, 20}},
                                           CasCase{"without a change back: once A is reached", false, false, {5}, {}}));

TEST(NavMeshZmenaTrigger, ATaggedBodyEnteringChangesAndLeavingChangesBack) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* z = Strazny<hra::NavMesh_ZmenaChovaniTrigger>({0, 0, 0});
                               auto* box = z->gameObject().AddComponent<eng::BoxCollider>();
                               box->SetIsTrigger(true);
                               // The box reaches 1.5 to each side of the guard. The player, with
                               // radius 0.4, is well outside at x = 8 and inside at x = 0.5.
                               box->SetSize({3, 2, 3});
                               Hrac({8, 0, 0});
                           }});
    Zaznam zaznam;
    zaznam.Sleduj(*test::Najdi<hra::NavMesh_ZmenaChovaniTrigger>("A"));
    eng::GameObject* hrac = eng::GameObject::Find("Hrac");
    tw.Step(5);
    // MovePosition is carried out by the physics step, so several steps follow before the events
    // are counted.
    hrac->GetComponent<eng::Rigidbody>()->MovePosition({0.5f, 0, 0});
    tw.Step(5);
    EXPECT_EQ(zaznam.zmeny.size(), 1u);
    // The counter for changes back starts from nothing, so leaving must add exactly one.
    hrac->GetComponent<eng::Rigidbody>()->MovePosition({8, 0, 0});
    tw.Step(5);
    EXPECT_EQ(zaznam.zpet.size(), 1u);
}

TEST(NavMeshZmenaVzdalenost, OneChangeComingNearAndOneChangeBackGoingAway) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* z = Strazny<hra::NavMesh_ZmenaChovaniVzdalenost>({-8, 0, 0});
                               z->aktivni.chovani.nemenit = z->neaktivni.chovani.nemenit = true;
                               // Both ends are 7, so the threshold is the same going in and coming
                               // out.
                               z->nastaveni.vzdalenost = {7, 7};
                               Hrac({2, 0, 0});
                           }});
    Zaznam zaznam;
    zaznam.Sleduj(*test::Najdi<hra::NavMesh_ZmenaChovaniVzdalenost>("A"));
    eng::Transform& hrac = eng::GameObject::Find("Hrac")->transform();
    // Walks the player from 10 units to 5 units from the guard's start in 21 positions, crossing 7
    // at x = -1. The step 0.25 is exact in binary, so the loop does reach -3.
    for (float x = 2; x >= -3; x -= 0.25f) {
        hrac.SetPosition({x, 0, 0});
        tw.StepSeconds(0.1);
    }
    tw.StepSeconds(0.5);
    // Many checks happen while the player is near, yet only the crossing counts; a switch that
    // fired on every check would give more than one.
    EXPECT_EQ(zaznam.zmeny.size(), 1u);
    EXPECT_EQ(zaznam.zpet.size(), 0u);
    // Nine units from the guard's start, beyond the threshold again.
    hrac.SetPosition({1, 0, 0});
    tw.StepSeconds(0.5);
    EXPECT_EQ(zaznam.zmeny.size(), 1u);
    EXPECT_EQ(zaznam.zpet.size(), 1u);
}

// Where the player stands, whether hearing is on, and whether a change is expected.
struct SightCase {
    const char* what;
    Vector3 hrac;
    bool sluch;
    bool seen;
};

class NavMeshViditelnost : public ::testing::TestWithParam<SightCase> {};

TEST_P(NavMeshViditelnost, SeesAheadWithinSightAndHearsAroundWithinHearing) {
    const SightCase& c = GetParam();
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [c] {
                               auto* z = Strazny<hra::NavMesh_ZmenaChovaniViditelnost>({0, 0, -4});
                               z->aktivni.chovani.nemenit = z->neaktivni.chovani.nemenit = true;
                               z->nastaveni.rozhled.aktivni = true;
                               z->nastaveni.dohled = {true, 10};
                               // Hearing reaches 3 in every direction: the player at z = -6 is 2
                               // away and heard, at z = -9 it is 5 away and not. The deaf case
                               // uses the same place as the heard one, so only this switch
                               // differs.
                               z->nastaveni.sluch = {c.sluch, 3};
                               Hrac(c.hrac);
                           }});
    Zaznam zaznam;
    zaznam.Sleduj(*test::Najdi<hra::NavMesh_ZmenaChovaniViditelnost>("A"));
    tw.StepSeconds(1);
    // Being noticed for a whole second still makes one change, not one per check.
    EXPECT_EQ(zaznam.zmeny.size(), c.seen ? 1u : 0u) << c.what;
}

// The guard stands at (0, 0, -4) facing +z.
INSTANTIATE_TEST_SUITE_P(Nav, NavMeshViditelnost,
                         ::testing::Values(SightCase{"ahead at 8", {0, 0, 4}, false, true},
                                           SightCase{"ahead at 12, beyond sight", {0, 0, 8}, false, false},
                                           SightCase{"behind at 2, heard", {0, 0, -6}, true, true},
                                           SightCase{"behind at 2, deaf", {0, 0, -6}, false, false},
                                           SightCase{"behind at 5, beyond hearing", {0, 0, -9}, true, false}));

// The place where the target goes out of view, and whether the guard is expected to give up and
// change back.
struct HledaniCase {
    const char* what;
    Vector3 ztrata;
    bool vraciSe;
};

class NavMeshViditelnostHledani : public ::testing::TestWithParam<HledaniCase> {};

// Seen ahead, then gone behind it: the guard walks to where the target was and gives up after
// its budget there; a place it cannot reach keeps it searching.
TEST_P(NavMeshViditelnostHledani, TheSearchEndsAfterItsBudgetAtThePlaceOfLoss) {
    const HledaniCase& c = GetParam();
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* z = Strazny<hra::NavMesh_ZmenaChovaniViditelnost>({-8, 0, 0});
                               z->aktivni.chovani.nemenit = z->neaktivni.chovani.nemenit = true;
                               z->nastaveni.rozhled.aktivni = true;
                               // The player starts 3 ahead, within the sight of 6, so the first
                               // change happens without any walking.
                               z->nastaveni.dohled = {true, 6};
                               z->nastaveni.hledani = {{1, 1}, {3, 3}};
                               Hrac({-8, 0, 3});
                           }});
    auto* z = test::Najdi<hra::NavMesh_ZmenaChovaniViditelnost>("A");
    auto* p = test::Najdi<NavMesh_Postava_V2>("A");
    // Keeps the guard facing +z while it walks. If it turned towards the place behind it, it would
    // see the target again and the search would not run out.
    p->agent.navMeshAgent->updateRotation = false;
    Zaznam zaznam;
    zaznam.Sleduj(*z);
    tw.StepSeconds(1);
    ASSERT_EQ(zaznam.zmeny.size(), 1u);
    // The jump takes the target out of view in one go, so the place of loss is the new position,
    // and the final distance is measured from there.
    eng::GameObject::Find("Hrac")->transform().SetPosition(c.ztrata);
    tw.StepSeconds(1);
    EXPECT_EQ(p->SoucasneChovani(), nullptr) << "its behaviour is stopped for the search";
    tw.StepSeconds(2);
    // Three seconds have passed since the loss, but part of them went into noticing it and
    // walking, so a budget of 3 s at the place cannot be used up yet.
    EXPECT_TRUE(zaznam.zpet.empty()) << "at most 3 s there";
    // Eight seconds after the loss in all: enough for the walk and the budget on the ground, while
    // the unreachable place must still give no change back.
    tw.StepSeconds(5);
    EXPECT_EQ(zaznam.zpet.size(), c.vraciSe ? 1u : 0u) << c.what;
    if (c.vraciSe) {
        EXPECT_LT(eng::Distance(p->transform().position(), c.ztrata), 1.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Nav, NavMeshViditelnostHledani,
                         ::testing::Values(HledaniCase{"behind it on the ground", {-8, 0, -3}, true},
                                           HledaniCase{"on the island it cannot reach", {-1, 0, 12}, false}));

TEST(NavMeshViditelnost, ATargetThatWentAwayIsLookedForAgainByItsTag) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [] {
                               auto* z = Strazny<hra::NavMesh_ZmenaChovaniViditelnost>({0, 0, -4});
                               z->aktivni.chovani.nemenit = true;
                               z->nastaveni.rozhled.aktivni = true;
                               // Eight units behind the guard, so it is present and can be found
                               // by its tag, but is not seen.
                               Hrac({0, 0, -12});
                           }});
    Zaznam zaznam;
    zaznam.Sleduj(*test::Najdi<hra::NavMesh_ZmenaChovaniViditelnost>("A"));
    tw.StepSeconds(0.5);
    // Removed at once rather than at the end of the frame, so the switch is left with a target
    // that no longer exists.
    eng::DestroyImmediate(eng::GameObject::Find("Hrac"));
    tw.StepSeconds(0.5);
    // Ahead and about 18 degrees off the +z axis. The new name shows that the search goes by the
    // tag, since nothing called "Hrac" is left.
    Hrac({2, 0, 2})->SetName("Novy");
    tw.StepSeconds(1);
    EXPECT_EQ(zaznam.zmeny.size(), 1u);
}

}  // namespace
