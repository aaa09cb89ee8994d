// Static colliders moved after they were placed: one by a script, a whole corridor by a world
// shift, or every block its own way as they drive off. Things resting where they land, which the
// broadphase no longer looks at by themselves, must still meet them there, and casts must find
// them at the new place only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/physics/physics_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test::BodyKind;
using test::ContactLog;

namespace {

using PhysicsStaticMoves = test::PhysicsTest;

enum class Move { OneByScript, WorldShift, EachItsOwnWay };

struct MoveCase {
    const char* name;
    Move move;
    int blocks;
};

constexpr float kAway = 40;

// Row of blocks along z under one parent; block i sits at z = 2i.
std::vector<eng::GameObject*> Row(eng::Transform& parent, int count) {
    std::vector<eng::GameObject*> row;
    for (int i = 0; i < count; ++i)
        row.push_back(eng::GameObject::Create("Block", &parent));
    for (int i = 0; i < count; ++i) {
        row[i]->transform().SetLocalPosition({0, 0, float(i) * 2});
        row[i]->AddComponent<eng::BoxCollider>();
    }
    return row;
}

// Moves the row up by kAway, or back down with -1.
void MoveRow(Move move, eng::Transform& parent, const std::vector<eng::GameObject*>& row, float sign) {
    switch (move) {
        case Move::OneByScript: row[0]->transform().Translate({0, sign * kAway, 0}, eng::Space::World); break;
        case Move::WorldShift: parent.Translate({0, sign * kAway, 0}, eng::Space::World); break;
        case Move::EachItsOwnWay:
            // Each block also turns a little, as the driving blocks tumble.
            for (std::size_t i = 0; i < row.size(); ++i) {
                row[i]->transform().Translate({0, sign * kAway, 0}, eng::Space::World);
                row[i]->transform().Rotate({sign * float(i % 7), 0, 0}, eng::Space::Self);
            }
            break;
    }
}

TEST_F(PhysicsStaticMoves, MovedStaticsMeetWhatRestsWhereTheyLandAndAreCastThereOnly) {
    const MoveCase cases[] = {
        {"one block moved by a script", Move::OneByScript, 1},
        {"a world shift of a whole corridor", Move::WorldShift, 120},
        {"a corridor whose blocks each move their own way", Move::EachItsOwnWay, 120},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* corridor = eng::GameObject::Create("Corridor");
        std::vector<eng::GameObject*> row = Row(corridor->transform(), c.blocks);
        // A resting sensor on a kinematic body where the first block lands, and a ball at rest
        // on nothing (no gravity) where the last one lands.
        eng::GameObject* sensor = Box("Sensor", {0, kAway, 0}, eng::Vector3(0.5f), true);
        Body(sensor, BodyKind::Kinematic);
        ContactLog* sensed = Log(sensor);
        float lastZ = float(c.blocks - 1) * 2;
        eng::GameObject* ball = Ball("Ball", {0, kAway + 0.8f, lastZ}, 0.5f);
        Body(ball, BodyKind::Dynamic);
        ContactLog* hits = Log(ball);
        Steps(10);
        ASSERT_THAT(sensed->lines, IsEmpty());

        MoveRow(c.move, corridor->transform(), row, +1);
        Steps(1);
        EXPECT_THAT(sensed->lines, ElementsAre("Enter Block"));
        EXPECT_THAT(hits->lines, ElementsAre("Hit Block"));
        eng::RaycastHit hit;
        EXPECT_FALSE(eng::Physics::Linecast({3, 0, 0}, {-3, 0, 0}, hit)) << "nothing left at the old place";
        ASSERT_TRUE(eng::Physics::Linecast({3, kAway - 0.2f, lastZ}, {-3, kAway - 0.2f, lastZ}, hit));
        EXPECT_EQ(hit.transform, &row.back()->transform()) << "the last block is cast at its new place";

        MoveRow(c.move, corridor->transform(), row, -1);
        Steps(1);
        EXPECT_THAT(sensed->lines, ElementsAre("Enter Block", "Exit Block"));
        EXPECT_TRUE(eng::Physics::Linecast({3, 0, 0}, {-3, 0, 0}, hit));
        EXPECT_EQ(hit.transform, &row.front()->transform());
        eng::DestroyImmediate(corridor);
        eng::DestroyImmediate(sensor);
        eng::DestroyImmediate(ball);
        Steps(1);
    }
}

TEST_F(PhysicsStaticMoves, AKinematicBodyMovedByMovePositionIsCastAndSensedAtItsNewPlace) {
    ContactLog* sensed = Log(Box("Gate", {0, 0, 10}, eng::Vector3(2), true));
    eng::GameObject* ship = Box("Ship", {0, 0, 0});
    eng::Rigidbody* rb = Body(ship, BodyKind::Kinematic);
    Steps(3);
    rb->MovePosition({0, 0, 10});
    Steps(1);
    EXPECT_THAT(sensed->lines, ElementsAre("Enter Ship"));
    eng::Physics::SetQueriesHitTriggers(false);
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Linecast({3, 0, 10}, {-3, 0, 10}, hit));
    EXPECT_EQ(hit.transform, &ship->transform());
    EXPECT_FALSE(eng::Physics::Linecast({3, 0, 0}, {-3, 0, 0}, hit));
}

// A static collider is looked at again only after a change somewhere on its chain; the chain
// may have grown above it since it was placed, and the change come after many quiet steps.
TEST_F(PhysicsStaticMoves, AStaticFollowsAChangeAnywhereAboveItAfterQuietSteps) {
    enum class Change { Grandparent, NewRootAboveItsParent, ReparentedUnderAFreshChain, ParentScale, Itself };
    struct Case {
        const char* name;
        Change change;
    };
    const Case cases[] = {
        {"its grandparent moves", Change::Grandparent},
        {"its parent gets a new root, which then moves", Change::NewRootAboveItsParent},
        {"it moves under a fresh chain, whose root then moves", Change::ReparentedUnderAFreshChain},
        {"its parent is scaled", Change::ParentScale},
        {"it moves itself", Change::Itself},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* root = eng::GameObject::Create("Root");
        eng::GameObject* parent = eng::GameObject::Create("Parent", &root->transform());
        eng::GameObject* block = Box("Block", {0, 0, 5}, eng::Vector3(1), false, &parent->transform());
        // Transforms that carry no static collider, written every step as a game writes its movers.
        eng::GameObject* mover = eng::GameObject::Create("Mover");
        eng::GameObject* freshRoot = eng::GameObject::Create("FreshRoot");
        eng::GameObject* freshParent = eng::GameObject::Create("FreshParent", &freshRoot->transform());
        for (int i = 0; i < 5; ++i) {
            mover->transform().SetPosition({0, float(i), 0});
            Steps(1);
        }
        switch (c.change) {
            case Change::Grandparent: break;
            case Change::NewRootAboveItsParent:
                root->transform().SetParent(&freshParent->transform());
                Steps(3);
                break;
            case Change::ReparentedUnderAFreshChain:
                block->transform().SetParent(&freshParent->transform());
                Steps(3);
                break;
            case Change::ParentScale:
            case Change::Itself: break;
        }
        eng::Vector3 expected(0, 10, 5);
        switch (c.change) {
            case Change::Grandparent: root->transform().Translate({0, 10, 0}, eng::Space::World); break;
            case Change::NewRootAboveItsParent:
            case Change::ReparentedUnderAFreshChain: freshRoot->transform().Translate({0, 10, 0}, eng::Space::World); break;
            case Change::ParentScale:
                parent->transform().SetLocalScale(eng::Vector3(2));
                expected = {0, 0, 10};
                break;
            case Change::Itself: block->transform().Translate({0, 10, 0}, eng::Space::World); break;
        }
        Steps(1);
        eng::RaycastHit hit;
        EXPECT_FALSE(eng::Physics::Linecast({3, 0, 5}, {-3, 0, 5}, hit)) << "nothing left at the old place";
        ASSERT_TRUE(eng::Physics::Linecast(expected + eng::Vector3(3, 0, 0), expected - eng::Vector3(3, 0, 0), hit));
        EXPECT_EQ(hit.transform, &block->transform());
        for (eng::GameObject* go : {root, mover, freshRoot}) eng::DestroyImmediate(go);
        Steps(1);
    }
}

// A corridor segment hands its blocks back and is filled again, often in the same frame and
// before a step; a block may also be destroyed while it is away. Whatever stays or comes back
// must still follow its parent's next move, meeting what rests there and cast there only.
TEST_F(PhysicsStaticMoves, BlocksThatLeaveAndComeBackFollowTheirSegmentsNextMove) {
    enum class Away { BackBeforeAStep, BackAfterSteps, SomeDestroyedWhileAway, ManyNewJoinBeforeAStep };
    struct Case {
        const char* name;
        Away away;
    };
    const Case cases[] = {
        {"every block leaves and comes back before the next step", Away::BackBeforeAStep},
        {"every block leaves and comes back after a few steps", Away::BackAfterSteps},
        {"half the blocks leave, and of those every other is destroyed", Away::SomeDestroyedWhileAway},
        {"every block leaves and a new row joins before the next step", Away::ManyNewJoinBeforeAStep},
    };
    constexpr int kBlocks = 120;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* segment = eng::GameObject::Create("Segment");
        eng::GameObject* parking = eng::GameObject::Create("Parking");
        parking->SetActive(false);
        std::vector<eng::GameObject*> row = Row(segment->transform(), kBlocks);
        Steps(3);
        const bool some = c.away == Away::SomeDestroyedWhileAway;
        const int leaving = some ? kBlocks / 2 : kBlocks;
        for (int i = 0; i < leaving; ++i) {
            row[i]->SetActive(false);
            row[i]->transform().SetParent(&parking->transform(), false);
        }
        if (c.away == Away::BackAfterSteps) Steps(3);
        for (int i = 0; i < leaving; ++i) {
            if (some && i % 2 == 1) {
                eng::DestroyImmediate(row[i]);
                row[i] = nullptr;
                continue;
            }
            row[i]->transform().SetParent(&segment->transform(), false);
            row[i]->SetActive(true);
        }
        if (c.away == Away::ManyNewJoinBeforeAStep) {
            std::vector<eng::GameObject*> more = Row(segment->transform(), kBlocks);
            for (eng::GameObject* block : more) block->transform().Translate({0, 0, -1}, eng::Space::Self);
        }
        eng::GameObject* sensor = Box("Sensor", {0, kAway, 0}, eng::Vector3(0.5f), true);
        Body(sensor, BodyKind::Kinematic);
        ContactLog* sensed = Log(sensor);
        Steps(3);
        ASSERT_THAT(sensed->lines, IsEmpty());

        segment->transform().Translate({0, kAway, 0}, eng::Space::World);
        Steps(1);
        EXPECT_THAT(sensed->lines, ElementsAre("Enter Block")) << "the first block lands on the sensor";
        eng::RaycastHit hit;
        for (int i = 0; i < kBlocks; ++i) {
            SCOPED_TRACE(i);
            const float z = float(i) * 2;
            const bool there = row[i] != nullptr;
            EXPECT_EQ(eng::Physics::Linecast({3, kAway, z}, {-3, kAway, z}, hit), there);
            if (there) {
                EXPECT_EQ(hit.transform, &row[i]->transform());
            }
            EXPECT_FALSE(eng::Physics::Linecast({3, 0, z}, {-3, 0, z}, hit)) << "nothing left at the old place";
        }
        for (eng::GameObject* go : {segment, parking, sensor}) eng::DestroyImmediate(go);
        Steps(1);
    }
}

}  // namespace
