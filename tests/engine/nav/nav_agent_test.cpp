// The agent: walking to a destination, arriving with and without auto-braking, standing on a
// link until the script completes it, crossing it by itself, and following a move from outside.
#include <gtest/gtest.h>

#include "tests/engine/nav/nav_fixture.h"

namespace {

using eng::Vector3;

// Null when no object has that name or when it carries no agent. The tests use the result
// unchecked, so a yard with an "Agent" in it must be loaded first.
eng::NavMeshAgent* FindAgent(const char* name = "Agent") {
    eng::GameObject* go = eng::GameObject::Find(name);
    return go ? go->GetComponent<eng::NavMeshAgent>() : nullptr;
}

// Leaves out y, so a change of height along the mesh does not count as walking speed.
float Flat(Vector3 v) { return std::hypot(v.x, v.z); }

// One row per braking mode; `below` picks which side of the threshold the last walking speed must
// fall on.
struct ArrivalCase {
    bool autoBraking;
    float slowestBeforeArrival;  // the speed in the last walking frame is below / above this
    bool below;
};

class NavArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(NavArrival, TheAgentStopsOnItsDestinationBrakingOnlyWhenAsked) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {.link = false, .more = [] { test::NavAgent("Agent", {-6, 0, 0}); }});
    eng::NavMeshAgent* agent = FindAgent();
    agent->autoBraking = GetParam().autoBraking;
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    // The path is there as soon as SetDestination returns, so the remaining distance can be read
    // without stepping a frame.
    EXPECT_FALSE(agent->pathPending());
    // A straight walk along x from -6 to 6 is 12 long.
    EXPECT_NEAR(agent->remainingDistance(), 12, 0.1f);
    // The speed of the frame before the one that arrives.
    float topSpeed = 0, lastSpeed = 0, speed = 0;
    // Ends on the frame that brings the agent within a millimetre of x 6. The cap of 720 steps
    // makes an agent that does not arrive fail the checks below instead of looping forever.
    for (int i = 0; i < 90 * 8 && std::fabs(agent->transform().position().x - 6) > 1e-3f; ++i) {
        // Shifted before the step, so when the loop ends `speed` belongs to the arriving frame and
        // `lastSpeed` to the one before it, the last frame of plain walking.
        lastSpeed = speed;
        tw.Step();
        speed = Flat(agent->velocity());
        topSpeed = std::max(topSpeed, speed);
    }
    // Tells a real arrival from a loop that ran out of steps.
    EXPECT_NEAR(agent->transform().position().x, 6, 1e-3f);
    EXPECT_NEAR(topSpeed, agent->speed, 0.01f) << "it reaches its speed on the way";
    // With braking the agent must have slowed under 1 before arriving; without it, it must still
    // be faster than 3.4.
    if (GetParam().below)
        EXPECT_LT(lastSpeed, GetParam().slowestBeforeArrival);
    else
        EXPECT_GT(lastSpeed, GetParam().slowestBeforeArrival);
    tw.Step(10);
    EXPECT_EQ(agent->velocity(), Vector3(0.f)) << "it stands once there";
    EXPECT_NEAR(agent->remainingDistance(), 0, 0.12f);
    EXPECT_NEAR(agent->transform().position().x, 6, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Nav, NavArrival,
                         ::testing::Values(ArrivalCase{true, 1.f, true}, ArrivalCase{false, 3.4f, false}));

TEST(NavAgent, TurnsTowardItsWayAndStopsWithinTheStoppingDistance) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {.link = false, .more = [] { test::NavAgent("Agent", {0, 0, -3}); }});
    eng::NavMeshAgent* agent = FindAgent();
    agent->stoppingDistance = 2;
    agent->angularSpeed = 720;
    ASSERT_TRUE(agent->SetDestination({0, 0, 3}));
    tw.StepSeconds(4);
    // The target is at z 3 and the stopping distance is 2, so the walk from z -3 ends at 3 - 2 =
    // 1.
    EXPECT_NEAR(agent->transform().position().z, 1, 0.1f);
    // The distance still counts to the destination itself, not to the point where the agent stops.
    EXPECT_NEAR(agent->remainingDistance(), 2, 0.1f);
    EXPECT_GT(agent->transform().forward().z, 0.99f) << "it faces the way it walked";
}

TEST(NavAgent, OffTheMeshItGoesNowhereUntilMovedOntoIt) {
    test::TestWorld tw;
    // The ground ends at x 10, so x 30 leaves the agent 20 units away from it.
    test::LoadNavYard(tw, {.link = false, .more = [] { test::NavAgent("Agent", {30, 0, 0}); }});
    eng::NavMeshAgent* agent = FindAgent();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    // No frame is stepped between this move and the checks after it, so the agent has to be on the
    // mesh without waiting for an update. The 0.3 of height must be gone as well.
    agent->transform().SetPosition({3, 0.3f, 2});
    EXPECT_TRUE(agent->isOnNavMesh()) << "a move from outside places it at the nearest mesh point";
    EXPECT_NEAR(agent->transform().position().y, 0, 0.15f);
    EXPECT_TRUE(agent->SetDestination({-3, 0, 2}));
    tw.StepSeconds(4);
    EXPECT_NEAR(agent->transform().position().x, -3, 0.05f);
    // The agent still stands over the mesh here; being disabled is enough to take it off and have
    // a destination refused.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
}

TEST(NavAgent, BaseOffsetRaisesTheObjectAboveTheSurface) {
    test::TestWorld tw;
    // NavAgent returns the new component, so the offset is set while the scene is still being
    // built.
    test::LoadNavYard(tw, {.link = false, .more = [] { test::NavAgent("Agent", {0, 0, 0})->baseOffset = 0.5f; }});
    eng::NavMeshAgent* agent = FindAgent();
    ASSERT_TRUE(agent->SetDestination({2, 0, 0}));
    tw.StepSeconds(2);
    EXPECT_NEAR(agent->transform().position().y, 0.5f, 0.12f) << "the mesh lies within a cell height of the ground";
    EXPECT_NEAR(agent->transform().position().x, 2, 0.05f);
}

TEST(NavAgent, WithTraversalOffItStandsOnTheLinkUntilTheScriptCompletesIt) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {.link = true, .more = [] { test::NavAgent("Agent", {0, 0, -3})->autoTraverseOffMeshLink = false; }});
    eng::NavMeshAgent* agent = FindAgent();
    ASSERT_TRUE(agent->SetDestination({0, 0, 12}));
    float before = agent->remainingDistance();
    // From z -3 to 12 is 15 units, of which the link spans 10.8 - 4.2 = 6.6. Leaving the link out
    // would give about 8.4, well under 14.
    EXPECT_GT(before, 14) << "the distance counts the link";
    // Limits the wait to 450 steps; the assertion after the loop tells reaching the link from
    // running out.
    int frames = 0;
    while (!agent->isOnOffMeshLink() && frames++ < 90 * 5) tw.Step();
    ASSERT_TRUE(agent->isOnOffMeshLink());
    // Kept in a local because its end position is still needed after the crossing is completed,
    // when the agent reports no valid link.
    eng::OffMeshLinkData link = agent->currentOffMeshLinkData();
    EXPECT_TRUE(link.valid);
    EXPECT_TRUE(link.activated);
    ASSERT_TRUE(link.owner);
    EXPECT_EQ(link.owner->name(), "Most");
    // The agent comes from the ground, so the start is the end of the link at z 4.2 and the far
    // end is the one on the island.
    EXPECT_NEAR(link.startPos.z, 4.2f, 0.5f);
    EXPECT_NEAR(link.endPos.z, 10.8f, 0.5f);
    Vector3 standing = agent->transform().position();
    // The position must stay exactly equal over 30 frames, so even a slight drift along the link
    // fails.
    tw.Step(30);
    EXPECT_TRUE(agent->isOnOffMeshLink());
    EXPECT_EQ(agent->transform().position(), standing) << "the script owns the crossing";
    // About z 7.5 and one unit up, in the gap between ground and island where there is no mesh.
    // Off a link, a move from outside would put the agent at the nearest mesh point; here it must
    // not.
    agent->transform().SetPosition((standing + link.endPos) * 0.5f + Vector3(0, 1, 0));
    tw.Step();
    EXPECT_TRUE(agent->isOnOffMeshLink()) << "the script's moves do not take it off the link";
    // Takes the agent from the middle of the gap to the link's end inside the call; the z check
    // comes before another step.
    agent->CompleteOffMeshLink();
    EXPECT_FALSE(agent->isOnOffMeshLink());
    EXPECT_NEAR(agent->transform().position().z, link.endPos.z, 1e-3f);
    EXPECT_FALSE(agent->currentOffMeshLinkData().valid);
    // No new destination is set: the rest of the first path, from z 10.8 to 12, must have survived
    // the crossing.
    tw.StepSeconds(3);
    EXPECT_NEAR(agent->transform().position().z, 12, 0.05f) << "it goes on along its path";
}

TEST(NavAgent, WithTraversalOnItCrossesTheLinkItselfBothWays) {
    test::TestWorld tw;
    // autoTraverseOffMeshLink is left alone, so this also holds its default to crossing without a
    // script.
    test::LoadNavYard(tw, {.link = true, .more = [] { test::NavAgent("Agent", {0, 0, -3}); }});
    eng::NavMeshAgent* agent = FindAgent();
    ASSERT_TRUE(agent->SetDestination({0, 0, 12}));
    bool seenOnLink = false;
    for (int i = 0; i < 90 * 8; ++i) {
        tw.Step();
        // Gathered frame by frame, since the agent is off the link again by the time the loop
        // ends. The loop has no early exit, which leaves time to reach the goal too.
        seenOnLink |= agent->isOnOffMeshLink();
    }
    EXPECT_TRUE(seenOnLink);
    EXPECT_NEAR(agent->transform().position().z, 12, 0.05f);
    // The way back works because NavLink makes a link two-way unless told otherwise.
    ASSERT_TRUE(agent->SetDestination({0, 0, -3}));
    tw.StepSeconds(8);
    EXPECT_NEAR(agent->transform().position().z, -3, 0.05f) << "a two-way link is crossed back";
}

}  // namespace
