// Trigger events of shapes whose broadphase rooms are wider than the shapes: a pair stays in the
// broadphase while the rooms meet, and only the shapes themselves say when it touches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

using test::BodyKind;
using test::ContactLog;

namespace {

enum class Shape { Box, Ball, Capsule };

class PhysicsTriggerBounds : public test::PhysicsTest {
protected:
    static eng::GameObject* Probe(Shape shape, eng::Vector3 at, bool trigger) {
        if (shape == Shape::Ball) return Ball("Probe", at, 0.5f, trigger);
        if (shape == Shape::Box) return Box("Probe", at, eng::Vector3(1), trigger);
        eng::GameObject* go = eng::GameObject::Create("Probe");
        go->transform().SetPosition(at);
        auto* capsule = go->AddComponent<eng::CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1);
        capsule->SetDirection(2);
        capsule->SetIsTrigger(trigger);
        return go;
    }
};

// A fast probe comes into a block, steps back out by less than it came, waits, and comes in
// again: its room, grown ahead along its travel, still reaches the block when it is out, so the
// pair stays while the shapes part. Along every axis both ways, with the probe or the block the
// trigger.
TEST_F(PhysicsTriggerBounds, AShapeSteppingBackOutOfATriggerLeavesItOnThatStep) {
    const eng::Vector3 directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    struct Run {
        const char* name;
        Shape shape;
        bool probeTrigger;
    };
    const Run runs[] = {
        {"box trigger", Shape::Box, true},        {"ball trigger", Shape::Ball, true},
        {"capsule trigger", Shape::Capsule, true}, {"box into a trigger", Shape::Box, false},
        {"ball into a trigger", Shape::Ball, false},
    };
    // Where the probe's centre stands at each step, in block sizes before the block's centre, and
    // what it hears there.
    struct Stop {
        float before;
        std::vector<std::string> heard;
    };
    const Stop stops[] = {{3, {}},     {2.1f, {}},          {1.2f, {}}, {0.3f, {"Enter Block"}}, {1.1f, {"Exit Block"}},
                          {1.1f, {}}, {0.3f, {"Enter Block"}}, {0.3f, {"Stay Block"}}};
    for (const Run& run : runs) {
        for (eng::Vector3 d : directions) {
            SCOPED_TRACE(std::string(run.name) + " along " + testing::PrintToString(d));
            eng::GameObject* block = Box("Block", {0, 0, 0}, eng::Vector3(1), !run.probeTrigger);
            eng::GameObject* probe = Probe(run.shape, -stops[0].before * d, run.probeTrigger);
            Body(probe, BodyKind::Kinematic);
            ContactLog* log = Log(probe);
            Steps(1);
            for (const Stop& stop : stops) {
                probe->transform().SetPosition(-stop.before * d);
                log->lines.clear();
                Steps(1);
                EXPECT_EQ(log->lines, stop.heard) << "probe " << stop.before << " before the block";
            }
            eng::DestroyImmediate(block);
            eng::DestroyImmediate(probe);
            Steps(1);
        }
    }
}

// A body held to a line while its motion carries it off: a dynamic one drifting sideways, put back
// by its transform each step after Bullet moved it, or a kinematic one put off the line by its
// transform and onto it by a move in the same step. Its trigger meets what stands on the line at
// the steps it overlaps it, and never what only the drift reaches: a short drift, and one that
// takes the body clear of the post on the line.
TEST_F(PhysicsTriggerBounds, ABodyHeldToALineMeetsWhatTheLineMeets) {
    constexpr float kGateZ = 5, kReach = 0.6f, kStep = 0.3f;
    for (BodyKind kind : {BodyKind::Dynamic, BodyKind::Kinematic}) {
        for (float drift : {0.3f, 0.9f}) {
            SCOPED_TRACE(std::string(kind == BodyKind::Dynamic ? "dynamic" : "kinematic") + ", drift " +
                         std::to_string(drift));
            eng::GameObject* onLine = Box("Gate", {0, 0, kGateZ}, {0.2f, 1, 0.2f});
            // Reached by the drifted ship alone.
            eng::GameObject* beside = Box("Beside", {drift + 0.7f, 0, kGateZ}, {0.6f, 1, 0.2f});
            eng::GameObject* ship = Box("Ship", {0, 0, 0}, eng::Vector3(1), true);
            eng::Rigidbody* rb = Body(ship, kind);
            ContactLog* log = Log(ship);
            const float perSecond = 1 / eng::Time::fixedDeltaTime();
            if (kind == BodyKind::Dynamic) rb->SetVelocity(eng::Vector3(drift, 0, kStep) * perSecond);
            Steps(1);
            bool touching = false;
            for (int k = 1; k <= 24; ++k) {
                float z = kStep * static_cast<float>(k);
                if (kind == BodyKind::Dynamic) {
                    z = ship->transform().position().z;
                    ship->transform().SetPosition({0, 0, z});
                } else {
                    ship->transform().SetPosition({drift, 0, z});
                    rb->MovePosition({0, 0, z});
                }
                log->lines.clear();
                Steps(1);
                bool now = std::abs(z - kGateZ) < kReach;
                std::vector<std::string> expected;
                if (now) expected = {touching ? "Stay Gate" : "Enter Gate"};
                else if (touching) expected = {"Exit Gate"};
                touching = now;
                EXPECT_EQ(log->lines, expected) << "ship at z = " << z;
            }
            EXPECT_FALSE(touching) << "the run passes the gate";
            eng::DestroyImmediate(onLine);
            eng::DestroyImmediate(beside);
            eng::DestroyImmediate(ship);
            Steps(1);
        }
    }
}

}  // namespace
