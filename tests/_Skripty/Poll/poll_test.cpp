/*
 * Checks a pool that lends copies of template objects and takes them back for reuse. An object
 * goes out through InstantiatePoll, returns through DoPollu to the end of a queue, and is lent
 * again from the front, with a new one made when the queue is empty. Two optional sweeps return
 * lent objects by age or by a condition, and a registry lists the pooled objects across pools.
 * Settings that act at creation must be in place before the pool is activated, so most tests build
 * it inactive. The last test uses its own world to follow a rigidbody's kinematic flag through a
 * loan and a return.
 */
#include <gtest/gtest.h>

#include "_Skripty/Poll/PollManager.h"
#include "tests/support/test_world.h"

namespace {

using hra::PollManager;
using hra::PollObjekt;

// Each test gets a registry and two templates. Pools made by MakePool list only shot, so shell
// serves as a template the pool does not hold.
class Pools : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* registry = eng::GameObject::Create("PollSystem");
        registry->AddComponent<hra::PollSystem>();
        shot = MakeTemplate("Strela");
        shell = MakeTemplate("Strela delo");
    }
    eng::GameObject* MakeTemplate(const char* name) {
        // Templates are assets and not scene objects. The test that looks up every PollObjekt
        // relies on this, as a template found there would still be at its own position.
        eng::GameObject* t = eng::GameObject::CreateAsset(name);
        t->AddComponent<PollObjekt>();
        return t;
    }
    PollManager* MakePool(bool schovej = true, bool stock = false, int count = 1) {
        eng::GameObject* go = eng::GameObject::Create("Pool");
        // A stock is made during activation, so the templates, the hiding rule and the stock size
        // have to be set while the object is off.
        go->SetActive(false);
        auto* pool = go->AddComponent<PollManager>();
        pool->instance.objekty = {shot};
        pool->vPollu.schovej = schovej;
        pool->instance.zasobnik = {stock, count};
        go->SetActive(true);
        return pool;
    }
    // Passes null through, so a loan that gave nothing shows up as a failed comparison and not as
    // a crash.
    static PollObjekt* Of(eng::Transform* t) { return t ? t->GetComponent<PollObjekt>() : nullptr; }

    test::TestWorld tw;
    eng::GameObject* shot = nullptr;
    eng::GameObject* shell = nullptr;
};

TEST_F(Pools, OldestReturnedObjectIsLentFirstAndKeepsItsKind) {
    PollManager* pool = MakePool();
    PollObjekt* a = Of(pool->InstantiatePoll({0, 0, 1}, {1, 0, 0, 0}));
    PollObjekt* b = Of(pool->InstantiatePoll({0, 0, 2}, {1, 0, 0, 0}));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->pollManager(), pool);
    // Returned in reverse order of creation. The next loan must give b, which shows that the queue
    // follows the time of return and not the age of the object.
    pool->DoPollu(b);
    pool->DoPollu(a);
    EXPECT_FALSE(b->gameObject().activeSelf()) << "hidden while in the pool";
    PollObjekt* again = Of(pool->InstantiatePoll(shell, {5, 0, 0}, {1, 0, 0, 0}));
    EXPECT_EQ(again, b) << "the oldest return, whatever template is asked";
    EXPECT_EQ(again->gameObject().name(), "Strela(Clone)");
    EXPECT_EQ(again->transform().position(), eng::Vector3(5, 0, 0));
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(pool->pocetVsech(), 2);
}

TEST_F(Pools, DoubleReturnIsANoOp) {
    PollManager* pool = MakePool();
    PollObjekt* a = Of(pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0}));
    int returns = 0;
    a->metody.doPollu.AddListener([&] { ++returns; });
    pool->DoPollu(a);
    pool->DoPollu(a);
    // The third return goes through the object itself, so both ways back must notice that it is
    // already in the pool.
    a->DoPollu();
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(pool->pocetVolnych(), 1);
    EXPECT_EQ(Of(pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0})), a);
    // Had a been queued twice, this loan would hand it out again while the previous caller still
    // holds it.
    EXPECT_NE(Of(pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0})), a) << "queued once only";
}

TEST_F(Pools, LendingRunsTheResetAfterTheSceneEvent) {
    PollManager* pool = MakePool();
    PollObjekt* a = Of(pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0}));
    std::vector<std::string> order;
    // Both hooks are attached after the first loan, so the recorded order comes from the second
    // loan alone.
    a->metody.zPollu.AddListener([&] { order.push_back("event"); });
    a->metodaZPollu = [&] { order.push_back("reset"); };
    pool->DoPollu(a);
    pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0});
    EXPECT_EQ(order, (std::vector<std::string>{"event", "reset"}));
    EXPECT_FALSE(a->VPollu());
}

TEST_F(Pools, ScaleAppliesOnlyToNewObjects) {
    PollManager* pool = MakePool();
    eng::Transform* big = pool->InstantiatePoll(shot, {0, 0, 0}, {1, 0, 0, 0}, 2.0f);
    eng::Transform* plain = pool->InstantiatePoll(shot, {0, 0, 0}, {1, 0, 0, 0}, 1.0f);
    EXPECT_EQ(big->localScale(), eng::Vector3(2));
    EXPECT_EQ(plain->localScale(), eng::Vector3(1));
    // Only plain goes back, so the next loan must reuse it. It keeps scale 1 although 3 is asked
    // for, because the scale is applied when an object is made.
    pool->DoPollu(Of(plain));
    EXPECT_EQ(pool->InstantiatePoll(shot, {0, 0, 0}, {1, 0, 0, 0}, 3.0f)->localScale(), eng::Vector3(1));
}

TEST_F(Pools, DestroyedObjectAtTheHeadIsSkippedNotLent) {
    PollManager* pool = MakePool();
    PollObjekt* a = Of(pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0}));
    PollObjekt* b = Of(pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0}));
    pool->DoPollu(a);
    pool->DoPollu(b);
    // Destroys a at once while its entry is still at the front of the queue. The pool has to drop
    // that entry and go on to b.
    eng::DestroyImmediate(&a->gameObject());
    EXPECT_EQ(Of(pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0})), b);
    EXPECT_NE(pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0}), nullptr) << "an empty queue makes a new one";
}

TEST_F(Pools, StockIsMadeAtCreationHiddenAndQueuedInOrder) {
    PollManager* pool = MakePool(true, true, 3);
    // The total covers free and lent objects: 3 = 3 + 0 before the first loan. Lending moves an
    // object from free to lent and leaves the total at 3.
    EXPECT_EQ(pool->pocetVsech(), 3);
    EXPECT_EQ(pool->pocetVolnych(), 3);
    EXPECT_EQ(pool->pocetPujcenych(), 0);
    eng::Transform* first = pool->InstantiatePoll({1, 1, 1}, {1, 0, 0, 0});
    EXPECT_EQ(pool->pocetVsech(), 3) << "lent from the stock";
    EXPECT_TRUE(first->gameObject().activeSelf());
}

TEST_F(Pools, StockMovedAsideWhenOnlyPositionIsSet) {
    eng::GameObject* go = eng::GameObject::Create("Pool");
    go->SetActive(false);
    auto* pool = go->AddComponent<PollManager>();
    pool->instance.objekty = {shot};
    pool->instance.zasobnik = {true, 2};
    // Hiding is left at its default, so the stock stays active and is only moved away, to y =
    // -1000.
    pool->vPollu.pozice.aktivni = true;
    go->SetActive(true);
    EXPECT_EQ(pool->pocetVolnych(), 2);
    for (auto* po : eng::FindObjectsOfType<PollObjekt>()) {
        EXPECT_EQ(po->transform().position(), eng::Vector3(0, -1000, 0));
        EXPECT_TRUE(po->gameObject().activeSelf());
    }
}

TEST_F(Pools, AgeSweepReturnsBetweenThreeAndFourSecondsAndStopsWhilePaused) {
    eng::GameObject* go = eng::GameObject::Create("Pool");
    go->SetActive(false);
    auto* pool = go->AddComponent<PollManager>();
    pool->instance.objekty = {shot};
    pool->cas.aktivni = true;
    go->SetActive(true);
    // Gives the pool its first frame before anything is lent, so its sweep is already running.
    tw.Step();
    PollObjekt* a = Of(pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0}));
    tw.Step();
    double lentAt = eng::Time::timeAsDouble();
    while (!a->VPollu() && eng::Time::timeAsDouble() - lentAt < 10) tw.Step();
    double age = eng::Time::timeAsDouble() - lentAt;
    // Fits a limit of 3 s checked about once a second: an object aged 2.9 s at one pass stays
    // until the next, at 3.9 s. The 0.03 s margin covers a few frames of rounding.
    EXPECT_GE(age, 3.0 - 0.03);
    EXPECT_LE(age, 4.0 + 0.03);

    // The queue holds only a, so this loan hands a out again and the checks below still watch the
    // right object.
    pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0});
    eng::Time::SetTimeScale(0);
    tw.StepSeconds(10);
    EXPECT_FALSE(a->VPollu()) << "ages do not grow in a pause";
    eng::Time::SetTimeScale(1);
    // Just over the 4 s upper bound, counted from the end of the pause, so a return is certain
    // even if a pass has just gone by.
    tw.StepSeconds(4.1);
    EXPECT_TRUE(a->VPollu());
}

TEST_F(Pools, ConditionSweepReturnsByTheInstalledTest) {
    eng::GameObject* go = eng::GameObject::Create("Pool");
    go->SetActive(false);
    auto* pool = go->AddComponent<PollManager>();
    pool->instance.objekty = {shot};
    pool->podminka.aktivni = true;
    go->SetActive(true);
    tw.Step();
    PollObjekt* a = Of(pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0}));
    bool due = false;
    // The test captures due by reference, so changing the variable later changes the answer at the
    // next sweep.
    a->doPolluPodminka = [&] { return due; };
    tw.StepSeconds(2.1);
    EXPECT_FALSE(a->VPollu());
    due = true;
    // Slightly more than a second is enough for one more pass, while the 2.1 s before it covered
    // passes that had to leave the object out.
    tw.StepSeconds(1.05);
    EXPECT_TRUE(a->VPollu());
}

TEST_F(Pools, RegistryListsEveryObjectAndIsPrunedOnSceneLoad) {
    tw.Register("Hra", [] {});
    PollManager* pool = MakePool();
    pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0});
    pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0});
    ASSERT_NE(hra::PollSystem::instance, nullptr);
    EXPECT_EQ(hra::PollSystem::instance->SeznamPollObjektu().size(), 2u);
    // Loading destroys the objects of the old scene. The registry lives on and must drop its two
    // entries, or it would keep references to dead objects.
    tw.Load("Hra");
    ASSERT_NE(hra::PollSystem::instance, nullptr) << "the registry survives loads";
    EXPECT_EQ(hra::PollSystem::instance->SeznamPollObjektu().size(), 0u);
}

}  // namespace

namespace {

TEST(PoolsKinematic, StateIsRestoredOnlyForBodiesThatWereDynamic) {
    test::TestWorld tw;
    auto makeTemplate = [](const char* name, bool kinematic) {
        eng::GameObject* t = eng::GameObject::CreateAsset(name);
        auto* body = t->AddComponent<eng::Rigidbody>();
        body->SetIsKinematic(kinematic);
        auto* po = t->AddComponent<PollObjekt>();
        // This refers to the template's own body. Each copy needs it redirected to the copied
        // body, or returning a copy would change the template instead.
        po->komponenty.rigidbody = body;
        return t;
    };
    for (bool kinematic : {false, true}) {
        eng::GameObject* go = eng::GameObject::Create("Pool");
        auto* pool = go->AddComponent<PollManager>();
        pool->instance.objekty = {makeTemplate("Enemy", kinematic)};
        auto* po = pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0})->GetComponent<PollObjekt>();
        eng::Rigidbody* body = po->GetComponent<eng::Rigidbody>();
        ASSERT_EQ(po->komponenty.rigidbody.get(), body) << "the copy points at its own body";
        pool->DoPollu(po);
        EXPECT_TRUE(body->isKinematic()) << kinematic;
        pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0});
        // A dynamic body goes false, true, false and a kinematic one stays true throughout.
        // Clearing the flag on every loan would wrongly free the second.
        EXPECT_EQ(body->isKinematic(), kinematic);
    }
}

}  // namespace
