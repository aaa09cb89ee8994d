/*
 * Records the order in which the engine calls a component's lifecycle methods and compares it with
 * the expected list, for loading, activation, destruction and cloning. Recorder components write
 * entries such as A.Awake to one shared trace, which tests clear ahead of the part they check,
 * since an entry left from the setup would break an exact match. Frames advance only when a test
 * steps its world. Other tests check lookups, references that turn null and, on a world of its
 * own, the hooks that run in each frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "tests/engine/core/trace.h"
#include "tests/support/test_world.h"

using ::testing::ElementsAre;
using test::Recorder;
using test::Trace;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    // The trace outlives a test, so it starts empty here; the listener adds scene loading to the
    // same list, where its place among the Awake calls can be seen.
    void SetUp() override {
        Trace().clear();
        eng::SceneManager::sceneLoaded().AddListener(
            [](eng::Scene s, eng::LoadSceneMode) { Trace().push_back("sceneLoaded " + s.name); });
    }
    test::TestWorld tw;
};

TEST_F(Lifecycle, LoadedSceneAwakesAllBeforeSceneLoadedAndStartsBeforeFirstUpdate) {
    tw.Register("S", [] {
        eng::GameObject* a = test::MakeRecorded("A");
        test::MakeRecorded("B", &a->transform());
        eng::GameObject* c = test::MakeRecorded("C");
        // Switched off while the scene is still being built, so C has not awoken yet and leaves no
        // entry, neither at load nor in the frame.
        c->SetActive(false);
    });
    tw.Load("S");
    EXPECT_THAT(Trace(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "sceneLoaded S"));
    Trace().clear();
    tw.Step();
    // Each phase runs over all objects before the next begins, so B's Start comes ahead of A's
    // Update.
    EXPECT_THAT(Trace(), ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivationOnly) {
    eng::GameObject* c = eng::GameObject::Create("C");
    // Off before the component is added, because adding one to an active object awakes it at once.
    c->SetActive(false);
    c->AddComponent<Recorder>();
    eng::GameObject* holder = eng::GameObject::Create("Holder");
    holder->SetActive(false);
    eng::GameObject* d = test::MakeRecorded("D", &holder->transform());
    tw.Step();
    EXPECT_TRUE(Trace().empty());

    c->SetActive(true);
    holder->SetActive(true);
    EXPECT_THAT(Trace(), ElementsAre("C.Awake", "C.OnEnable", "D.Awake", "D.OnEnable"));
    Trace().clear();
    c->SetActive(false);
    c->SetActive(true);
    EXPECT_THAT(Trace(), ElementsAre("C.OnDisable", "C.OnEnable"));
    (void)d;
}

TEST_F(Lifecycle, DeactivationDisablesTheWholeSubtree) {
    eng::GameObject* a = test::MakeRecorded("A");
    test::MakeRecorded("B", &a->transform());
    tw.Step();
    Trace().clear();
    a->SetActive(false);
    EXPECT_THAT(Trace(), ElementsAre("A.OnDisable", "B.OnDisable"));
    Trace().clear();
    tw.Step();
    EXPECT_TRUE(Trace().empty()) << "no updates while inactive";
}

TEST_F(Lifecycle, DestroyIsDeferredToFrameEndAndDisablesFirst) {
    eng::GameObject* a = test::MakeRecorded("A");
    eng::Ref<eng::GameObject> ref = a;
    eng::Ref<Recorder> rec = a->GetComponent<Recorder>();
    tw.Step();
    Trace().clear();
    // The object still updates in the frame that destroys it; leaving those entries out keeps the
    // trace to the two calls checked.
    rec->recordUpdates = false;
    eng::Destroy(a);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    tw.Step();
    EXPECT_THAT(Trace(), ElementsAre("A.OnDisable", "A.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rec);
    EXPECT_EQ(eng::GameObject::Find("A"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyCountsScaledTime) {
    eng::GameObject* a = eng::GameObject::Create("A");
    eng::Ref<eng::GameObject> ref = a;
    eng::Destroy(a, 0.5f);
    eng::Time::SetTimeScale(0);
    // Two seconds at scale 0 add nothing to the 0.5 s delay; the 0.6 s at scale 1 then pass it.
    tw.StepSeconds(2);
    EXPECT_TRUE(ref);
    eng::Time::SetTimeScale(1);
    tw.StepSeconds(0.6);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DisabledComponentStartsWhenFirstEnabled) {
    eng::GameObject* a = eng::GameObject::Create("A");
    auto* rec = a->AddComponent<Recorder>();
    rec->SetEnabled(false);
    tw.Step(3);
    // Awake and OnEnable ran inside AddComponent, before the component was switched off; three
    // frames later Start is still owed.
    EXPECT_THAT(Trace(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));
    Trace().clear();
    rec->SetEnabled(true);
    tw.Step();
    EXPECT_THAT(Trace(), ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

// Runs its action in its first Update; placed before the recorded object, so it acts on it
// inside the same frame.
class Switcher : public eng::Component {
public:
    std::function<void()> action;
    void Update() override {
        // The exchange empties the member before the call, so the action runs once, and a
        // component without one stays idle.
        if (action) std::exchange(action, nullptr)();
    }
};

// One switch made on B from an earlier Update. The frame list holds what B should still record in
// that same frame: nothing if it ends up off, both updates if it ends up on.
struct SwitchCase {
    const char* name;
    bool startsEnabled, startsActive;
    std::function<void(Recorder&)> action;
    std::vector<std::string> frame;
};

TEST_F(Lifecycle, WhatAnEarlierUpdateSwitchesActsOnTheLaterOnesInTheSameFrame) {
    const SwitchCase cases[] = {
        {"disabled", true, true, [](Recorder& r) { r.SetEnabled(false); }, {}},
        {"its object deactivated", true, true, [](Recorder& r) { r.gameObject().SetActive(false); }, {}},
        {"its parent deactivated", true, true,
         [](Recorder& r) { r.transform().parent()->gameObject().SetActive(false); }, {}},
        {"disabled and enabled again", true, true,
         [](Recorder& r) {
             r.SetEnabled(false);
             r.SetEnabled(true);
         },
         {"B.Update", "B.LateUpdate"}},
        {"enabled again", false, true, [](Recorder& r) { r.SetEnabled(true); }, {"B.Update", "B.LateUpdate"}},
        {"its parent activated again", true, false,
         [](Recorder& r) { r.transform().parent()->gameObject().SetActive(true); }, {"B.Update", "B.LateUpdate"}},
    };
    // With idle components between the two, the later one's entry lies far from the earlier's.
    for (int between : {0, 70, 130})
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name + std::string(" with ") + std::to_string(between) + " between");
        auto* switcher = eng::GameObject::Create("Switch")->AddComponent<Switcher>();
        eng::GameObject* idle = eng::GameObject::Create("Idle");
        for (int i = 0; i < between; ++i) idle->AddComponent<Switcher>();
        eng::GameObject* parent = eng::GameObject::Create("Parent");
        auto* b = test::MakeRecorded("B", &parent->transform())->GetComponent<Recorder>();
        // Gets B's Start out of the way while it is still on, so that the frame under test holds
        // updates alone.
        tw.Step();
        b->SetEnabled(c.startsEnabled);
        parent->SetActive(c.startsActive);
        switcher->action = [&] {
            // The second clear removes the OnEnable and OnDisable calls the action caused, so that
            // only what the frame brings afterwards is compared.
            Trace().clear();
            c.action(*b);
            Trace().clear();
        };
        tw.Step();
        EXPECT_EQ(Trace(), c.frame);
        // Removed at once and not at frame end, so the next case starts with no old Switch or B;
        // the clear drops what their destruction recorded.
        eng::DestroyImmediate(&switcher->gameObject());
        eng::DestroyImmediate(idle);
        eng::DestroyImmediate(parent);
        Trace().clear();
    }
}

TEST_F(Lifecycle, FindByNameTagAndType) {
    eng::GameObject* a = eng::GameObject::Create("A");
    eng::GameObject* b = eng::GameObject::Create("B", &a->transform());
    b->SetTag("Player");
    b->AddComponent<Recorder>();
    eng::GameObject* hidden = eng::GameObject::Create("Hidden");
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);

    // A bare name finds an object below another one too, a path goes through its parents, and an
    // inactive object is not found. FindObjectsOfType also skips it unless passed true, hence 1
    // and 2.
    EXPECT_EQ(eng::GameObject::Find("B"), b);
    EXPECT_EQ(eng::GameObject::Find("A/B"), b);
    EXPECT_EQ(eng::GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(eng::GameObject::FindWithTag("Player"), b);
    EXPECT_EQ(eng::FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
}

// ---- cloning ----

class Pointer : public eng::Component {
public:
    eng::Ref<eng::GameObject> target;
    eng::Ref<Recorder> recorder;
    eng::Event<int> changed;
    // Counts what reaches this very instance, which tells the copy's listener from the template's.
    int seen = 0;
    void Add(int v) { seen += v; }
};

TEST_F(Lifecycle, InstantiateCopiesTreeAndRetargetsInnerReferences) {
    eng::GameObject* outside = eng::GameObject::Create("Outside");
    eng::GameObject* tmpl = eng::GameObject::CreateAsset("Machine");
    eng::GameObject* wing = eng::GameObject::Create("Wing", &tmpl->transform());
    wing->SetTag("Player");
    auto* rec = wing->AddComponent<Recorder>();
    rec->label = "wing";
    auto* p = tmpl->AddComponent<Pointer>();
    p->target = outside;
    p->recorder = rec;
    // Bound to a component inside the template, so cloning must point it at the copy's Pointer, as
    // it does the recorder reference.
    p->changed.AddSceneListener(p, &Pointer::Add);
    EXPECT_TRUE(Trace().empty()) << "templates get no lifecycle calls";

    eng::GameObject* copy = eng::Instantiate(*tmpl, eng::Vector3(1, 2, 3), eng::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(copy->name(), "Machine(Clone)");
    EXPECT_THAT(Trace(), ElementsAre("wing.Awake", "wing.OnEnable"));
    auto* cp = copy->GetComponent<Pointer>();
    eng::GameObject* copyWing = copy->transform().Find("Wing") ? &copy->transform().Find("Wing")->gameObject() : nullptr;
    ASSERT_NE(copyWing, nullptr);
    EXPECT_EQ(copyWing->tag(), "Player");
    EXPECT_EQ(cp->target.get(), outside) << "outside references stay";
    EXPECT_EQ(cp->recorder.get(), copyWing->GetComponent<Recorder>()) << "inner references move into the copy";
    cp->changed.Invoke(5);
    EXPECT_EQ(cp->seen, 5);
    EXPECT_EQ(p->seen, 0) << "the scene listener is bound to the copy";
    EXPECT_EQ(copy->transform().position(), eng::Vector3(1, 2, 3));
}

TEST_F(Lifecycle, RefReadsNullAfterDestroyAndTracksCopiesSeparately) {
    eng::GameObject* a = eng::GameObject::Create("A");
    eng::GameObject* b = eng::Instantiate(*a);
    eng::Ref<eng::GameObject> ra = a, rb = b;
    eng::DestroyImmediate(a);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(rb);
    EXPECT_EQ(ra.get(), nullptr);
}

}  // namespace

namespace {

TEST(WorldHooks, AHookMayAddAndRemoveHooksWhileItRuns) {
    test::TestWorld tw;
    eng::World& w = tw.world();
    std::vector<std::string> ran;
    int second = 0;
    int first = w.AddHook(eng::HookPhase::Poll, [&] {
        ran.push_back("first");
        if (second == 0) {
            for (int i = 0; i < 64; ++i) w.AddHook(eng::HookPhase::Render, [] {});  // forces the list to grow
            // Uses this closure's captures after the list has grown, so the running hook must
            // survive any move of the list's storage.
            second = w.AddHook(eng::HookPhase::Poll, [&] { ran.push_back("second"); });
        }
    });
    tw.Step();
    w.RemoveHook(first);
    tw.Step();
    // The hook added during Poll already runs in that same step, giving first and second; with the
    // first removed, the next step adds one more second.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "second"}));
}

}  // namespace
