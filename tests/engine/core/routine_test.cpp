/*
 * Tests how routines started on a component are advanced by the frame loop: in which frame a wait
 * ends, where in that frame the routine goes on, and what ends it early. StartRoutine runs a
 * coroutine up to its first wait, and tw.Step() then advances frames of 1/90 s. What the routines
 * did is read back from counters, flags, recorded wakes or the shared trace, which the fixture
 * clears before a test. Whether a coroutine frame was destroyed shows in the use count of a
 * shared_ptr that the frame holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/core/trace.h"
#include "tests/support/test_world.h"

using ::testing::ElementsAre;
using test::Trace;

namespace {

class Host : public eng::Component {
public:
    int steps = 0;
    bool flag = false;
    // A running Forever() holds one extra reference, so a use count of 1 means that no such
    // coroutine frame is left.
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    // The first increment happens inside StartRoutine and the others one per frame: Count(3)
    // leaves steps at 1, 2 and 3 after 0, 1 and 2 frames, and ends in the third.
    eng::Routine Count(int times) {
        for (int i = 0; i < times; ++i) {
            ++steps;
            co_await eng::NextFrame{};
        }
    }
    eng::Routine Forever() {
        auto keep = alive;  // released when the frame is destroyed
        while (true) {
            ++steps;
            co_await eng::NextFrame{};
        }
    }
};

struct Fixture : ::testing::Test {
    // Declared before host because members are initialised in declaration order, and the host
    // object needs a world to be created in.
    test::TestWorld tw;
    Host* host = eng::GameObject::Create("Host")->AddComponent<Host>();
    void SetUp() override { Trace().clear(); }
};

// How many frames after starting does a routine get past each kind of wait?
enum class Kind { NextFrame, Seconds, RealSeconds, Until, While };
struct WaitCase {
    Kind kind;
    float timeScale;
    int resumedAfterFrames;  // -1: not within 200 frames
};

// The coroutine keeps h and done as references, so both must outlive the wait. done changes only
// once the chosen wait is over, which lets the caller count the frames.
eng::Routine WaitOnce(Kind kind, Host& h, bool& done) {
    switch (kind) {
        case Kind::NextFrame: co_await eng::NextFrame{}; break;
        case Kind::Seconds: co_await eng::WaitSeconds(0.1); break;
        case Kind::RealSeconds: co_await eng::WaitRealSeconds(0.1); break;
        case Kind::Until: co_await eng::WaitUntil([&h] { return h.flag; }); break;
        case Kind::While: co_await eng::WaitWhile([&h] { return !h.flag; }); break;
    }
    done = true;
}

class Waits : public Fixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Waits, ResumeWhenTheirWaitIsOver) {
    const WaitCase c = GetParam();
    eng::Time::SetTimeScale(c.timeScale);
    bool done = false;
    host->StartRoutine(WaitOnce(c.kind, *host, done));
    EXPECT_FALSE(done) << "runs synchronously only up to the wait";
    int frames = 0;
    while (!done && frames < 200) {
        // Raised after four steps, so the Until and While waits can first see the flag during the
        // fifth.
        if (frames == 4) host->flag = true;
        tw.Step();
        ++frames;
    }
    // A routine still waiting after 200 frames counts as -1, as Seconds does at time scale 0. At
    // scale 0.5 the same 0.1 s take 18 frames instead of 9.
    EXPECT_EQ(done ? frames : -1, c.resumedAfterFrames);
}

// 0.1 s is 9 frames of 1/90 s; the flag is raised before the fifth frame.
INSTANTIATE_TEST_SUITE_P(AllKinds, Waits,
                         ::testing::Values(WaitCase{Kind::NextFrame, 1, 1}, WaitCase{Kind::NextFrame, 0, 1},
                                           WaitCase{Kind::Seconds, 1, 9}, WaitCase{Kind::Seconds, 0, -1},
                                           WaitCase{Kind::Seconds, 0.5f, 18}, WaitCase{Kind::RealSeconds, 1, 9},
                                           WaitCase{Kind::RealSeconds, 0, 9}, WaitCase{Kind::Until, 1, 5},
                                           WaitCase{Kind::Until, 0, 5}, WaitCase{Kind::While, 0, 5}));

class Phases : public eng::Component {
public:
    void Update() override { Trace().push_back("Update"); }
    void LateUpdate() override { Trace().push_back("LateUpdate"); }
    eng::Routine Run() {
        Trace().push_back("started");
        co_await eng::NextFrame{};
        Trace().push_back("after frame");
        co_await eng::EndOfFrame{};
        Trace().push_back("end of frame");
    }
};

TEST_F(Fixture, NextFrameResumesAfterUpdateAndEndOfFrameAfterLateUpdate) {
    auto* p = eng::GameObject::Create("P")->AddComponent<Phases>();
    // This frame writes its own Update and LateUpdate entries; clearing them lets the trace begin
    // with the routine.
    tw.Step();
    Trace().clear();
    p->StartRoutine(p->Run());
    tw.Step();
    // "started" precedes "Update" because StartRoutine runs the coroutine at once, before the next
    // frame is stepped.
    EXPECT_THAT(Trace(), ElementsAre("started", "Update", "after frame", "LateUpdate", "end of frame"));
}

TEST_F(Fixture, WaitingForAnotherRoutineAndNestedStart) {
    eng::RoutineHandle inner = host->StartRoutine(host->Count(3));
    bool after = false;
    auto outer = [](eng::RoutineHandle h, bool& flag) -> eng::Routine {
        co_await h;
        flag = true;
    };
    host->StartRoutine(outer(inner, after));
    // Count(3) ends in the third frame, so after two frames the outer routine is still waiting,
    // and after four it has gone on.
    tw.Step(2);
    EXPECT_FALSE(after);
    tw.Step(2);
    EXPECT_TRUE(after);

    auto nested = [](Host& h, bool& flag) -> eng::Routine {
        // Here a routine that was never passed to StartRoutine is awaited directly. steps stands
        // at 3 from the first half, so Count(2) must have brought it to 5 by the time the flag is
        // set.
        co_await h.Count(2);
        flag = h.steps == 5;
    };
    bool nestedDone = false;
    host->StartRoutine(nested(*host, nestedDone));
    tw.Step(3);
    EXPECT_TRUE(nestedDone);
}

TEST_F(Fixture, StopByHandleAndStopAll) {
    eng::RoutineHandle a = host->StartRoutine(host->Forever());
    host->StartRoutine(host->Forever());
    EXPECT_TRUE(a.Running());
    host->StopRoutine(a);
    EXPECT_FALSE(a.Running());
    tw.Step(2);
    EXPECT_EQ(host->steps, 2 + 2) << "both ran once at start, one went on for two frames";
    host->StopAllRoutines();
    tw.Step(2);
    EXPECT_EQ(host->steps, 4);
    // The pointer left is the component's own; a surviving Forever() frame would still hold its
    // copy.
    EXPECT_EQ(host->alive.use_count(), 1) << "stopped frames are destroyed";
}

struct EndCase {
    const char* what;
    bool ends;
};
class RoutineEnds : public Fixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEnds, WithItsObjectNotItsComponent) {
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    host->transform().SetParent(&parent->transform());
    auto ticks = std::make_shared<int>(0);
    // The counter is passed by value so that the coroutine frame owns a copy: the use count is 2
    // while the frame exists and 1 once it is destroyed.
    auto tick = [](std::shared_ptr<int> n) -> eng::Routine {
        while (true) {
            ++*n;
            co_await eng::NextFrame{};
        }
    };
    host->StartRoutine(tick(ticks));
    // The case text both picks the action and labels a failure, so it must match one of these
    // strings exactly; with any other text nothing would happen to the host.
    std::string what = GetParam().what;
    if (what == "component disabled") host->SetEnabled(false);
    if (what == "object deactivated") host->gameObject().SetActive(false);
    if (what == "parent deactivated") parent->SetActive(false);
    if (what == "object destroyed") eng::Destroy(&host->gameObject());
    tw.Step(1);
    // The baseline is taken one frame after the change, so a tick during that frame does not
    // matter; a living routine then adds three more.
    int before = *ticks;
    tw.Step(3);
    EXPECT_EQ(*ticks == before, GetParam().ends) << what;
    EXPECT_EQ(ticks.use_count() == 1, GetParam().ends) << "an ended routine's frame is gone";
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineEnds,
                         ::testing::Values(EndCase{"component disabled", false}, EndCase{"object deactivated", true},
                                           EndCase{"parent deactivated", true}, EndCase{"object destroyed", true}));

TEST_F(Fixture, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
    auto selfStop = [](Host& h) -> eng::Routine {
        co_await eng::NextFrame{};
        h.gameObject().SetActive(false);
        // Deactivating the object does not cut the coroutine off in mid-run. It goes on to its
        // next wait, so 100 is stored, but it is not resumed to store 200.
        h.steps = 100;
        co_await eng::NextFrame{};
        h.steps = 200;
    };
    host->StartRoutine(selfStop(*host));
    tw.Step(3);
    EXPECT_EQ(host->steps, 100);
    EXPECT_EQ(tw.world().scheduler().count(), 0);
}

// Routines that only wait for game seconds: whatever is started, stopped or slowed between
// the sweeps, each wakes in the frame its wait ends, in the order the routines were started.
struct Wake {
    int id, frame;
    bool operator==(const Wake&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and prints a Wake in words when an
// expectation fails.
void PrintTo(const Wake& w, std::ostream* os) { *os << "routine " << w.id << " in frame " << w.frame; }

class Sleeper : public eng::Component {
public:
    std::vector<Wake> wakes;
    // Pairs of an id and a function that makes the routine. LateUpdate starts them and empties the
    // list, so an entry is started once.
    std::vector<std::pair<int, eng::Routine (*)(Sleeper&, int)>> startInLateUpdate;
    void LateUpdate() override {
        for (auto& [id, make] : startInLateUpdate) StartRoutine(make(*this, id));
        startInLateUpdate.clear();
    }
    // waits is taken by value so that the list lives in the coroutine frame across suspensions. A
    // wait begins in the frame where the one before it ended, so rounding up to whole frames
    // carries over: 0.05 s begun in frame 58 ends in frame 63.
    eng::Routine Sleep(int id, std::vector<double> waits) {
        for (double w : waits) {
            co_await eng::WaitSeconds(w);
            wakes.push_back({id, eng::Time::frameCount()});
        }
    }
};

eng::Routine ShortNap(Sleeper& s, int id) { return s.Sleep(id, {0.1}); }

TEST_F(Fixture, SecondsWaitsWakeOnTimeWhileNothingElseIsDue) {
    auto* s = eng::GameObject::Create("Sleeper")->AddComponent<Sleeper>();
    tw.Step();  // frame 1: Start and the phases have run
    s->StartRoutine(s->Sleep(1, {1.0}));
    eng::RoutineHandle stopped = s->StartRoutine(s->Sleep(2, {0.5}));
    s->StartRoutine(s->Sleep(3, {0.3, 0.05, 0.2}));
    tw.Step(2);  // frame 3
    s->StopRoutine(stopped);
    // LateUpdate of frame 4 starts this one, and its 0.1 s are nine frames, so it wakes in frame
    // 13.
    s->startInLateUpdate.push_back({4, &ShortNap});  // started after frame 4's sweep
    tw.Step(2);  // frame 5
    s->StartRoutine(s->Sleep(5, {0.2}));  // takes the stopped routine's slot
    tw.Step(20);  // frame 25
    eng::Time::SetTimeScale(0);
    tw.Step(30);  // frame 55: no game time passes
    eng::Time::SetTimeScale(1);
    // Routine 1 needs 90 frames of game time after frame 1, which would be frame 91; the 30 frames
    // without game time move that to 121, inside the 125 stepped.
    tw.Step(70);  // frame 125
    // A frame is 1/90 s; frames 26-55 add no game time, so a wait ending at the 28th frame's
    // time ends in frame 58.
    EXPECT_THAT(s->wakes, ElementsAre(Wake{4, 13}, Wake{5, 23}, Wake{3, 58}, Wake{3, 63}, Wake{3, 81}, Wake{1, 121}));
}

// Waits of every kind in one routine, and routines that end or are stopped before the others.
class Mixer : public Sleeper {
public:
    eng::Routine EndsNextFrame() { co_await eng::NextFrame{}; }
    eng::Routine EveryFrame(int id, int times) {
        for (int i = 0; i < times; ++i) {
            co_await eng::NextFrame{};
            wakes.push_back({id, eng::Time::frameCount()});
        }
    }
    eng::Routine Switching(int id) {
        for (int i = 0; i < 2; ++i) {
            co_await eng::EndOfFrame{};
            wakes.push_back({id, eng::Time::frameCount()});
            co_await eng::WaitSeconds(0.05);
            wakes.push_back({id, eng::Time::frameCount()});
            co_await eng::NextFrame{};
            wakes.push_back({id, eng::Time::frameCount()});
        }
    }
};

// An ended or stopped routine moves the later ones up in the scheduler's list; each must still
// wake exactly when its own wait says, whichever kind of wait it went through.
TEST_F(Fixture, WakesStayExactWhileEarlierRoutinesEnd) {
    auto* m = eng::GameObject::Create("Mixer")->AddComponent<Mixer>();
    tw.Step();  // frame 1
    m->StartRoutine(m->EndsNextFrame());
    eng::RoutineHandle far = m->StartRoutine(m->Sleep(2, {10.0}));
    m->StartRoutine(m->Switching(3));
    // Thirteen waits begun after frame 1 wake in frames 2 to 14. Both this routine and Switching
    // end in frame 14, the last one stepped, which is why the scheduler must then be empty.
    m->StartRoutine(m->EveryFrame(4, 13));
    tw.Step(3);  // frame 4
    m->StopRoutine(far);
    tw.Step(10);  // frame 14
    std::vector<Wake> switching, everyFrame;
    // Splitting by id leaves the order of the two routines within one frame unchecked.
    for (const Wake& w : m->wakes) (w.id == 3 ? switching : everyFrame).push_back(w);
    // 0.05 s is 4.5 frames: a wait begun at the end of frame 2 ends in frame 7.
    EXPECT_THAT(switching, ElementsAre(Wake{3, 2}, Wake{3, 7}, Wake{3, 8}, Wake{3, 8}, Wake{3, 13}, Wake{3, 14}));
    std::vector<Wake> eachFrame;
    for (int f = 2; f <= 14; ++f) eachFrame.push_back({4, f});
    EXPECT_EQ(everyFrame, eachFrame);
    EXPECT_EQ(tw.world().scheduler().count(), 0);
}

TEST_F(Fixture, StartOnInactiveObjectIsRefused) {
    host->gameObject().SetActive(false);
    // The coroutine object is still made, but the refused start yields a handle that is not
    // running and a log entry naming the reason.
    eng::RoutineHandle h = host->StartRoutine(host->Forever());
    EXPECT_FALSE(h.Running());
    EXPECT_TRUE(tw.log().Contains("inactive"));
}

}  // namespace
