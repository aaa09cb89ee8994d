// Bodies in motion: the fixed step, forces, explosions, continuous detection, kinematic
// moves, and poses going both ways between transforms and the simulation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using test::BodyKind;
using test::ContactLog;

namespace {

using PhysicsMotion = test::PhysicsTest;

// Compares axis by axis, so the tolerance bounds each component and not the length of the
// difference. A failure is reported at the lines in here, which is why callers that loop over
// cases name them with SCOPED_TRACE.
void ExpectNear(eng::Vector3 actual, eng::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Three steps of 0.02 s at 5 units/s give 0.3. Three more at 0.01 s add 0.15, making 0.45. Had
// Bullet kept a step length of its own, one of the two distances would be off.
TEST_F(PhysicsMotion, EachFixedStepAdvancesBulletByExactlyTheFixedDeltaTime) {
    eng::GameObject* ball = Ball("Ball", {0, 0, 0});
    Body(ball, BodyKind::Dynamic)->SetVelocity({5, 0, 0});
    Steps(3);
    EXPECT_NEAR(ball->transform().position().x, 5 * 0.02f * 3, 1e-4f);
    // Steps reads the fixed step anew at each call, so the frames get shorter too and still hold
    // one fixed step each.
    eng::Time::SetFixedDeltaTime(0.01f);
    Steps(3);
    EXPECT_NEAR(ball->transform().position().x, 5 * (0.06f + 0.03f), 1e-4f);
}

// Fifty steps of 0.02 s are one second, so the speed must equal the acceleration of gravity.
TEST_F(PhysicsMotion, GravityPullsADynamicBodyAndItsTransformFollows) {
    eng::GameObject* ball = Ball("Ball", {0, 10, 0});
    eng::Rigidbody* rb = Body(ball, BodyKind::Dynamic, true);
    Steps(50);
    // One second of free fall, integrated step by step.
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
    // Each step adds to the speed first and then moves by the new speed. That sums to 9.81 * 0.02
    // * 0.02 * (50 * 51 / 2) = 5.003, the same as half of 9.81 times 1.02, slightly more than the
    // 4.905 of continuous fall.
    EXPECT_NEAR(ball->transform().position().y, 10 - 0.5f * 9.81f * 1.02f, 0.05f);
    ExpectNear(rb->position(), ball->transform().position());
}

// A way of applying the same push, and the speed it must give.
struct ForceCase {
    eng::ForceMode mode;
    float expectedSpeed;  // after one step, for 10 units on a body of mass 2
};

// Force is divided by the mass and spread over the step: 10 / 2 * 0.02 = 0.1. Acceleration leaves
// out the mass, 0.2; Impulse leaves out the time, 5; VelocityChange leaves out both, 10.
TEST_F(PhysicsMotion, ForceModesScaleByMassAndTime) {
    const ForceCase cases[] = {
        {eng::ForceMode::Force, 10.f / 2 * 0.02f},
        {eng::ForceMode::Acceleration, 10.f * 0.02f},
        {eng::ForceMode::Impulse, 10.f / 2},
        {eng::ForceMode::VelocityChange, 10.f},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(int(c.mode));
        eng::GameObject* ball = Ball("Ball", {0, 0, 0});
        eng::Rigidbody* rb = Body(ball, BodyKind::Dynamic);
        rb->SetMass(2);
        // Given once, before the first step. The second step shows that the push is not applied
        // again.
        rb->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f) << "a force lasts one step";
        eng::DestroyImmediate(ball);
    }
}

// The speed is divided by 1 + drag * step: 10 / 1.04 = 9.615. Taking off drag * step of it instead
// would give 9.6, which the tolerance of 0.001 tells apart.
TEST_F(PhysicsMotion, DragTakesItsShareEachStep) {
    eng::Rigidbody* rb = Body(Ball("Ball", {0, 0, 0}), BodyKind::Dynamic);
    rb->SetDrag(2);
    rb->SetVelocity({10, 0, 0});
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 10 / (1 + 2 * 0.02f), 1e-3f);
}

// Gravity and a starting speed of 3 both push along the frozen y axis and must have no effect
// there. The free x axis still moves as usual: 1 unit/s for ten steps of 0.02 s is 0.2.
TEST_F(PhysicsMotion, FrozenAxesDoNotMove) {
    eng::GameObject* ball = Ball("Ball", {0, 5, 0});
    eng::Rigidbody* rb = Body(ball, BodyKind::Dynamic, true);
    rb->SetConstraints(eng::RigidbodyConstraints::FreezePositionY | eng::RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({1, 3, 0});
    Steps(10);
    EXPECT_NEAR(ball->transform().position().y, 5, 1e-5f);
    EXPECT_NEAR(ball->transform().position().x, 0.2f, 1e-4f);
}

// Where the ball's centre stands along x from the explosion, and the velocity it must have right
// after it.
struct ExplosionCase {
    float distance;
    eng::Vector3 expectedVelocity;  // force 100, radius 10, mass 2, as an impulse
};

// At the centre the impulse of 100 gives a mass of 2 a speed of 50. It shrinks by the distance's
// share of the radius: at 2.5 of 10 it is 50 * 0.75 = 37.5, at 10 nothing. At the centre there is
// no direction away from the explosion, so the push goes up.
TEST_F(PhysicsMotion, ExplosionFallsOffLinearlyToNothingAtItsRadius) {
    const ExplosionCase cases[] = {
        {0, {0, 50, 0}},  // at the centre: straight up
        {2.5f, {37.5f, 0, 0}},
        {5, {25, 0, 0}},
        {7.5f, {12.5f, 0, 0}},
        {10, {0, 0, 0}},
        {15, {0, 0, 0}},
    };
    for (const ExplosionCase& c : cases) {
        SCOPED_TRACE(c.distance);
        // The distance counts to the ball's centre. In the row at 10 its near side is only 9.5
        // away, yet it must get nothing.
        eng::GameObject* ball = Ball("Ball", {c.distance, 0, 0});
        eng::Rigidbody* rb = Body(ball, BodyKind::Dynamic);
        rb->SetMass(2);
        Steps(1);
        rb->AddExplosionForce(100, {0, 0, 0}, 10, 0, eng::ForceMode::Impulse);
        // Checked without a step in between: an impulse shows in the velocity at once.
        ExpectNear(rb->velocity(), c.expectedVelocity);
        eng::DestroyImmediate(ball);
    }
}

// Two separate points: an upwards modifier changes the direction of the push, and a radius of zero
// switches off the fall with distance. VelocityChange keeps the mass out of both sums.
TEST_F(PhysicsMotion, ExplosionUpwardsModifierLiftsAndZeroRadiusReachesEverywhere) {
    eng::Rigidbody* near = Body(Ball("Near", {3, 0, 0}), BodyKind::Dynamic);
    eng::Rigidbody* far = Body(Ball("Far", {0, 0, 500}), BodyKind::Dynamic);
    Steps(1);
    // Aimed from 4 below the centre: along (3, 4, 0) / 5, at 0.7 of the force.
    near->AddExplosionForce(100, {0, 0, 0}, 10, 4, eng::ForceMode::VelocityChange);
    // The modifier lowers the point the push comes from, but not the distance used for its
    // strength. That stays 3 of 10, which leaves 70 of the 100, and 70 * (0.6, 0.8) is (42, 56).
    ExpectNear(near->velocity(), {42, 56, 0});
    // At 500 units the full 100 must still arrive, straight along z.
    far->AddExplosionForce(100, {0, 0, 0}, 0, 0, eng::ForceMode::VelocityChange);
    ExpectNear(far->velocity(), {0, 0, 100});
}

// How the shot is tested and which of the two is a trigger. heard means the block's log gets the
// contact, passed that the shot ends up beyond the block.
struct ShotCase {
    eng::CollisionDetectionMode mode;
    bool triggerShot;
    bool triggerBlock;
    bool heard;
    bool passed;
};

// Fires a small ball at a block it would jump over between two steps. Continuous detection must
// stop it at a solid block and, when either of the two is a trigger, report the contact but let it
// through.
TEST_F(PhysicsMotion, AFastShotDoesNotTunnelThroughABlockWhenContinuous) {
    using M = eng::CollisionDetectionMode;
    // The discrete rows prove that the set-up really does tunnel. Without them the continuous rows
    // could pass just because a step happened to land in the block.
    const ShotCase cases[] = {
        {M::Discrete, false, false, false, true},  // the fixture does tunnel without help
        {M::Continuous, false, false, true, false},
        {M::ContinuousDynamic, false, false, true, false},
        {M::Discrete, false, true, false, true},
        {M::Continuous, false, true, true, true},  // a trigger is noticed and passed through
        {M::Discrete, true, false, false, true},
        {M::Continuous, true, false, true, true},  // so is a solid block by a trigger shot
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.mode)) + (c.triggerShot ? " trigger shot" : " solid shot") +
                     (c.triggerBlock ? ", trigger block" : ", solid block"));
        // Spans z = 9.5 to 10.5. The shot stands at 2, 7.28 and 12.56 after successive steps, so
        // with its radius of 0.1 it is clear of the block before and after the step that crosses
        // it.
        eng::GameObject* block = Box("Block", {0, 0, 10}, eng::Vector3(1), c.triggerBlock);
        ContactLog* log = Log(block);
        // 264 units/s at 0.02 s: 5.28 per step, and no step lands inside the block.
        eng::GameObject* shot = Ball("Shot", {0, 0, 2}, 0.1f, c.triggerShot);
        eng::Rigidbody* rb = Body(shot, BodyKind::Dynamic);
        rb->SetCollisionDetectionMode(c.mode);
        rb->SetVelocity({0, 0, 264});
        Steps(5);
        bool trigger = c.triggerShot || c.triggerBlock;
        // Contains, because a trigger pair may rightly add a Stay or Exit line as well.
        if (c.heard) EXPECT_THAT(log->lines, Contains(trigger ? "Enter Shot" : "Hit Shot"));
        else EXPECT_THAT(log->lines, IsEmpty());
        // The far face is at 10.5, so a z above 11 means the shot came out behind the block, and a
        // stopped one stays well below.
        EXPECT_EQ(shot->transform().position().z > 11, c.passed) << shot->transform().position().z;
        eng::DestroyImmediate(block);
        eng::DestroyImmediate(shot);
    }
}

// MovePosition and MoveRotation only take note of a target. The next step carries the body there
// and gives it the velocity of that move, and the step after, with no new target, must bring the
// velocity back to zero.
TEST_F(PhysicsMotion, MovePositionMovesAKinematicBodyAtTheNextStepWithAVelocity) {
    eng::GameObject* ship = Box("Ship", {0, 0, 0});
    eng::Rigidbody* rb = Body(ship, BodyKind::Kinematic);
    Steps(1);
    rb->MovePosition({1, 0, 0});
    rb->MoveRotation(eng::Euler(0, 90, 0));
    EXPECT_EQ(ship->transform().position(), eng::Vector3(0)) << "not before the step";
    Steps(1);
    ExpectNear(ship->transform().position(), {1, 0, 0});
    EXPECT_NEAR(eng::Angle(ship->transform().rotation(), eng::Euler(0, 90, 0)), 0, 0.01f);
    // One unit in a step of 0.02 s is 50 units/s.
    ExpectNear(rb->velocity(), {50, 0, 0});
    Steps(1);
    ExpectNear(rb->velocity(), {0, 0, 0});
}

// A kinematic body standing still at one turn for several steps, then moved or turned by a
// MovePosition or MoveRotation, then placed through its transform: each step's velocities are
// the move's, never what a still step left.
TEST_F(PhysicsMotion, AKinematicBodyStillAtOneTurnGetsEachMovesVelocityAndNoneAfter) {
    // A quarter turn is half of pi in radians, made in one step of which there are 50 to a second:
    // about 78.5 radians/s.
    constexpr float kQuarterTurnPerStep = 0.5f * 3.14159265f * 50;
    // The turn the ship stands at, in degrees, which of the two moves it makes, and the velocity
    // and spin it must have after that step.
    struct Case {
        const char* name;
        eng::Vector3 turn;
        bool moves;
        bool turns;
        eng::Vector3 velocity;
        eng::Vector3 spin;
    };
    const Case cases[] = {
        {"moved, unturned", {0, 0, 0}, true, false, {50, 0, 0}, {0, 0, 0}},
        {"moved, standing turned", {0, 30, 0}, true, false, {50, 0, 0}, {0, 0, 0}},
        {"turned a quarter about y", {0, 0, 0}, false, true, {0, 0, 0}, {0, kQuarterTurnPerStep, 0}},
        {"moved and turned", {0, 30, 0}, true, true, {50, 0, 0}, {0, kQuarterTurnPerStep, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* ship = Box("Ship", {0, 0, 0});
        ship->transform().SetRotation(eng::Euler(c.turn));
        eng::Rigidbody* rb = Body(ship, BodyKind::Kinematic);
        // The transform moves the ship by a unit between these steps. Being placed that way is not
        // a move, so it must not show up as a velocity of 50.
        for (int i = 0; i < 3; ++i) {
            ship->transform().SetPosition({0, 0, float(i)});
            Steps(1);
            ExpectNear(rb->velocity(), {0, 0, 0});
            ExpectNear(rb->angularVelocity(), {0, 0, 0});
        }
        if (c.moves) rb->MovePosition(ship->transform().position() + eng::Vector3(1, 0, 0));
        // The quarter turn is multiplied on from the left, so it goes about the world's y axis,
        // and the spin expected is the same whether the ship started turned or not.
        if (c.turns) rb->MoveRotation(eng::Euler(0, 90, 0) * ship->transform().rotation());
        Steps(1);
        // A looser tolerance than usual, as the speeds here are as large as 78.5.
        ExpectNear(rb->velocity(), c.velocity, 1e-2f);
        ExpectNear(rb->angularVelocity(), c.spin, 1e-2f);
        // Placed through the transform right after a real move. The velocity must be zero, neither
        // what was left of the move nor the 50 upwards that this change of place would make.
        ship->transform().SetPosition(ship->transform().position() + eng::Vector3(0, 1, 0));
        Steps(1);
        ExpectNear(rb->velocity(), {0, 0, 0});
        ExpectNear(rb->angularVelocity(), {0, 0, 0});
        eng::DestroyImmediate(ship);
    }
}

// The gate is only 0.2 thick at z = 5 and the ship goes from 0 to 10 in one step, so it is not in
// the gate at the end of any step. The pass must still give an Enter and then an Exit, with no
// Stay between.
TEST_F(PhysicsMotion, AContinuousKinematicMoveReportsTheTriggerItPasses) {
    ContactLog* log = Log(Box("Gate", {0, 0, 5}, {4, 4, 0.2f}, true));
    eng::Rigidbody* rb = Body(Ball("Ship", {0, 0, 0}, 0.2f), BodyKind::Kinematic);
    rb->SetCollisionDetectionMode(eng::CollisionDetectionMode::Continuous);
    Steps(1);
    rb->MovePosition({0, 0, 10});
    Steps(2);
    EXPECT_THAT(log->lines, ElementsAre("Enter Ship", "Exit Ship"));
}

// One step's move along a diagonal, towards every side, past a small trigger halfway and a
// solid block beside the path that the move never comes near.
TEST_F(PhysicsMotion, AContinuousMoveInAnyDirectionReportsWhatItPassesAndOnlyThat) {
    // Mixed signs on the three axes, straight down, and one slanted direction, so a sweep that
    // works only towards positive coordinates or along one axis is found out.
    const eng::Vector3 directions[] = {{1, 1, 1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, 1}, {0, -1, 0}, {-1, 0.2f, 0}};
    for (eng::Vector3 d : directions) {
        SCOPED_TRACE(testing::PrintToString(d));
        // Away from the origin, so a path reckoned from the origin instead of from the ship would
        // miss the gate.
        const eng::Vector3 start{3, -2, 1};
        // Ten units whatever the direction, which leaves the gate 5 units from both ends of the
        // move, far more than its own size.
        const eng::Vector3 step = glm::normalize(d) * 10.f;
        ContactLog* gateLog = Log(Box("Gate", start + step * 0.5f, eng::Vector3(0.5f), true));
        // Off the path by twice the gate's size, across it.
        eng::Vector3 aside = glm::normalize(glm::cross(step, std::abs(d.y) > 0.9f ? eng::Vector3(1, 0, 0) : eng::kUp));
        // The block's corners reach 0.44 from its centre and the ship 0.2 from its path, well
        // short of the 1.5 between them. On the diagonals the block still lies within the upright
        // box around the whole move, so only testing the swept shape itself rules it out. Being a
        // trigger, it would log an Enter if it were reported.
        ContactLog* blockLog = Log(Box("Block", start + step * 0.5f + aside * 1.5f, eng::Vector3(0.5f), true));
        eng::Rigidbody* rb = Body(Ball("Ship", start, 0.2f), BodyKind::Kinematic);
        rb->SetCollisionDetectionMode(eng::CollisionDetectionMode::Continuous);
        Steps(1);
        rb->MovePosition(start + step);
        Steps(2);
        EXPECT_THAT(gateLog->lines, ElementsAre("Enter Ship", "Exit Ship"));
        EXPECT_THAT(blockLog->lines, IsEmpty());
        eng::DestroyImmediate(&gateLog->gameObject());
        eng::DestroyImmediate(&blockLog->gameObject());
        eng::DestroyImmediate(&rb->gameObject());
    }
}

// Only the parent moves, and the ship's own local position does not change. The body must still be
// taken to its new place in the world, both for events and for line casts.
TEST_F(PhysicsMotion, KinematicBodyFollowsAMovedParent) {
    eng::GameObject* rig = eng::GameObject::Create("Rig");
    eng::GameObject* ship = Box("Ship", {0, 0, 0}, eng::Vector3(1), false, &rig->transform());
    Body(ship, BodyKind::Kinematic);
    eng::GameObject* gate = Box("Gate", {0, 0, 20}, eng::Vector3(2), true);
    // Keeps the gate out of the line cast below, which takes layer 0 only. The gate's side at x =
    // 1 would otherwise lie in front of the ship's at 0.5.
    gate->SetLayer(5);
    ContactLog* log = Log(gate);
    Steps(1);
    rig->transform().SetPosition({0, 0, 20});
    Steps(1);
    EXPECT_THAT(log->lines, ElementsAre("Enter Ship"));
    eng::RaycastHit hit;
    // The last argument is a mask with one bit for each layer, so 1 stands for layer 0 alone.
    EXPECT_TRUE(eng::Physics::Linecast({3, 0, 20}, {-3, 0, 20}, hit, 1)) << "layer 0 only: the ship, not the gate";
    EXPECT_EQ(hit.transform, &ship->transform());
}

// Shifts a hundred colliders at once by moving their parent, then checks that the old place is
// empty and the new one filled.
TEST_F(PhysicsMotion, StaticCollidersFollowAWorldShiftOfTheirParent) {
    eng::GameObject* segment = eng::GameObject::Create("Segment");
    // Enough blocks for the broadphase rebuild after a batch of changes to take part.
    for (int i = 0; i < 100; ++i) Box("Block", {0, 0, float(i) * 2}, eng::Vector3(1), false, &segment->transform());
    eng::RaycastHit hit;
    // The block at z = 10 is hit before any step has run, so a query must already see colliders
    // that were just created.
    ASSERT_TRUE(eng::Physics::Linecast({0, 5, 10}, {0, -5, 10}, hit));
    Steps(1);
    segment->transform().SetPosition({0, 0, -1000});
    // Repeated over several steps, because a rebuild after the shift may come later than the first
    // one and must neither lose the blocks nor bring back their old places.
    for (int settling = 0; settling < 4; ++settling) {
        SCOPED_TRACE(settling);
        Steps(1);
        EXPECT_FALSE(eng::Physics::Linecast({0, 5, 10}, {0, -5, 10}, hit));
        // The block from z = 10 now stands at -990. After the shift the row spans z = -1000 to
        // -802, which leaves nothing near the old place.
        ASSERT_TRUE(eng::Physics::Linecast({0, 5, -990}, {0, -5, -990}, hit));
        EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    }
}

// A collider belongs to the body above it in the hierarchy, or to none. The test takes a crate
// from static to part of a body and back, checking its owner and its place after each change.
TEST_F(PhysicsMotion, AStaticColliderMovedUnderABodyBecomesPartOfIt) {
    eng::GameObject* crate = Box("Crate", {5, 0, 0});
    eng::GameObject* ship = Ball("Ship", {0, 0, 0});
    eng::Rigidbody* rb = Body(ship, BodyKind::Kinematic);
    Steps(1);
    EXPECT_EQ(crate->GetComponent<eng::BoxCollider>()->attachedRigidbody(), nullptr);
    // The ship stands at the origin unturned, so the crate keeps its place at x = 5 under its new
    // parent. The step that follows hands it over to the body.
    crate->transform().SetParent(&ship->transform());
    Steps(1);
    EXPECT_EQ(crate->GetComponent<eng::BoxCollider>()->attachedRigidbody(), rb);
    ship->transform().SetPosition({0, 10, 0});
    Steps(1);
    eng::RaycastHit hit;
    // Only the ship was moved up by 10, so a hit here shows that the crate rides along with it.
    ASSERT_TRUE(eng::Physics::Linecast({5, 10, -5}, {5, 10, 5}, hit));
    EXPECT_EQ(hit.collider, crate->GetComponent<eng::BoxCollider>());
    // For a collider that is part of a body the hit names the body's transform, and for a static
    // one the collider's own, as the last check shows.
    EXPECT_EQ(hit.transform, &ship->transform());

    // Without its body the ship no longer owns the crate, which must stay in the world as a static
    // collider at the place it had reached.
    rb->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(crate->GetComponent<eng::BoxCollider>()->attachedRigidbody(), nullptr) << "static again";
    ASSERT_TRUE(eng::Physics::Linecast({5, 10, -5}, {5, 10, 5}, hit));
    EXPECT_EQ(hit.transform, &crate->transform());
}

// Places a moving body in both ways, through the body and through its transform. Each time the
// next step must go on from the new place at the old speed, 10 * 0.02 = 0.2 along z.
TEST_F(PhysicsMotion, TeleportingADynamicBodyKeepsItsVelocity) {
    eng::GameObject* ball = Ball("Ball", {0, 0, 0});
    eng::Rigidbody* rb = Body(ball, BodyKind::Dynamic);
    rb->SetVelocity({0, 0, 10});
    Steps(1);
    rb->SetPosition({100, 0, 0});
    // Checked before a step: a position set on the body shows in the transform at once.
    ExpectNear(ball->transform().position(), {100, 0, 0});
    Steps(1);
    ExpectNear(ball->transform().position(), {100, 0, 0.2f});
    // This also puts z back to 0, so the 0.2 expected next is one step's travel from the new place
    // and not a sum of both.
    ball->transform().SetPosition({-100, 0, 0});
    Steps(1);
    ExpectNear(rb->position(), {-100, 0, 0.2f});
}

// Two copies are made from one template and one of them is destroyed. If they shared their Bullet
// objects, that would take the other's collider with it.
TEST_F(PhysicsMotion, CopiesOfATemplateOwnTheirBulletObjects) {
    // An asset serves as a pattern to copy from. It sits at the origin between the two copies,
    // where a line cast must find nothing.
    eng::GameObject* crate = eng::GameObject::CreateAsset("Crate");
    crate->AddComponent<eng::BoxCollider>();
    Body(crate, BodyKind::Kinematic);
    eng::GameObject* left = eng::Instantiate(*crate, {-5, 0, 0}, eng::Quaternion(1, 0, 0, 0));
    eng::GameObject* right = eng::Instantiate(*crate, {5, 0, 0}, eng::Quaternion(1, 0, 0, 0));
    Steps(1);
    eng::DestroyImmediate(left);
    Steps(1);
    eng::RaycastHit hit;
    EXPECT_FALSE(eng::Physics::Linecast({-5, 5, 0}, {-5, -5, 0}, hit));
    EXPECT_FALSE(eng::Physics::Linecast({0, 5, 0}, {0, -5, 0}, hit)) << "the template takes no part";
    ASSERT_TRUE(eng::Physics::Linecast({5, 5, 0}, {5, -5, 0}, hit));
    EXPECT_EQ(hit.transform, &right->transform());
}

// The first pass leaves the two layers touching, which proves that the ball does reach the gate
// and the floor. The second ignores the pair with everything else the same.
TEST_F(PhysicsMotion, IgnoredLayersNeitherTouchNorTrigger) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        eng::Physics::IgnoreLayerCollision(8, 9, ignore);
        eng::GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
        floor->SetLayer(9);
        eng::GameObject* gate = Box("Gate", {0, 3, 0}, eng::Vector3(1), true);
        gate->SetLayer(9);
        ContactLog* gateLog = Log(gate);
        // Starts in the middle of the gate, so a trigger event would come at once, and falls on to
        // the floor from there.
        eng::GameObject* ball = Ball("Ball", {0, 3, 0});
        ball->SetLayer(8);
        Body(ball, BodyKind::Dynamic, true);
        ContactLog* ballLog = Log(ball);
        // 1.2 seconds. The ball needs about 0.7 to reach the floor, and with nothing to stop it
        // falls some 7 units, to about y = -4.
        Steps(60);
        if (ignore) {
            EXPECT_LT(ball->transform().position().y, -2.f) << "fell through";
            EXPECT_THAT(ballLog->lines, IsEmpty());
            EXPECT_THAT(gateLog->lines, IsEmpty());
        } else {
            EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
            EXPECT_THAT(ballLog->lines, Contains("Hit Floor"));
            EXPECT_THAT(gateLog->lines, Contains("Enter Ball"));
        }
        // Clears the set-up so that the second pass starts from an empty space.
        for (eng::GameObject* go : {floor, gate, ball}) eng::DestroyImmediate(go);
    }
}

// Bullet stops simulating a body that has been at rest for a while until something wakes it.
// Taking the floor away must do that, or the ball would hang in the air.
TEST_F(PhysicsMotion, ASleepingBodyWakesWhenItsFloorGoes) {
    eng::GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    eng::GameObject* ball = Ball("Ball", {0, 0.5f, 0});
    Body(ball, BodyKind::Dynamic, true);
    // Four seconds at rest, longer than the two Bullet waits by default before it lets a body
    // sleep.
    Steps(200);
    ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    floor->SetActive(false);
    // In 0.4 s a woken ball falls about 0.8, from 0.5 to below zero.
    Steps(20);
    EXPECT_LT(ball->transform().position().y, 0.f);
}

// The islands Bullet solves are worked out again only when something changed; a falling body
// must land on its floor whatever joins or leaves the world on its way down.
TEST_F(PhysicsMotion, AFallingBodyLandsWhileCollidersAndBodiesJoinAndLeave) {
    // What changes in the world while the ball is in the air: a collider made before the ball
    // goes, a new collider or body comes, or a body already there changes its kind.
    enum class Change { EarlierColliderLeaves, ColliderJoins, SecondBodyJoins, KinematicBecomesDynamic };
    for (Change change : {Change::EarlierColliderLeaves, Change::ColliderJoins, Change::SecondBodyJoins,
                          Change::KinematicBecomesDynamic}) {
        SCOPED_TRACE(int(change));
        // Made before the ball and standing far from its path, so that its leaving changes only
        // the make-up of the world and not the ball's way down.
        eng::GameObject* post = Box("Post", {20, 0, 0});
        eng::GameObject* floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 10});
        // Above the floor and away from the ball, so that in the last case it has something to
        // land on when it starts to fall.
        eng::GameObject* carrier = Box("Carrier", {-10, 3, 0});
        eng::Rigidbody* carried = Body(carrier, BodyKind::Kinematic);
        // Joining last, the ball takes the place of a collider that leaves before it.
        Steps(1);
        eng::GameObject* ball = Ball("Ball", {0, 2, 0});
        Body(ball, BodyKind::Dynamic, true);
        eng::GameObject* late = nullptr;
        // Ten steps take the ball only from y = 2 to about 1.8, so the change comes while it is
        // still falling. The carrier moves meanwhile, which keeps a kinematic body active beside
        // it.
        for (int i = 0; i < 10; ++i) {
            carried->MovePosition({-10.f + 0.1f * float(i), 3, 0});
            Steps(1);
        }
        switch (change) {
            // Deactivated, not destroyed, so the pointer stays good for the clean-up below.
            case Change::EarlierColliderLeaves: post->SetActive(false); break;
            case Change::ColliderJoins: late = Box("Late", {-20, 0, 0}); break;
            case Change::SecondBodyJoins:
                // Also above the floor, since a body that joins late must land just as the first
                // one does.
                late = Ball("Late", {5, 2, 0});
                Body(late, BodyKind::Dynamic, true);
                break;
            case Change::KinematicBecomesDynamic:
                // From here on the carrier is moved by the simulation, and it needs gravity as
                // well, which Body leaves off by default.
                carried->SetIsKinematic(false);
                carried->SetUseGravity(true);
                break;
        }
        // Two seconds, where the rest of the fall takes about half of one, so the ball has time to
        // settle. A ball left out of the solving would drop through the floor instead.
        Steps(100);
        EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
        if (change == Change::SecondBodyJoins) {
            EXPECT_NEAR(late->transform().position().y, 0.5f, 0.05f);
        }
        if (change == Change::KinematicBecomesDynamic) {
            // The carrier is a box of size 1, so at rest its centre is also at 0.5.
            EXPECT_NEAR(carrier->transform().position().y, 0.5f, 0.05f);
        }
        // late is null in the cases that add nothing, so the loop has to skip it.
        for (eng::GameObject* go : {post, floor, carrier, ball, late})
            if (go) eng::DestroyImmediate(go);
    }
}

}  // namespace
