#pragma once
// Shared pieces of the physics tests: a world stepped a fixed step at a time, builders for colliders
// and bodies, and a component writing down every contact event it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "tests/support/test_world.h"

namespace test {

// Writes "Enter Other", "Stay Other", "Exit Other" and "Hit Other" lines.
class ContactLog : public eng::Component {
public:
    std::vector<std::string> lines;
    std::vector<eng::Collision> collisions;

    void OnTriggerEnter(eng::Collider& other) override { lines.push_back("Enter " + other.name()); }
    void OnTriggerStay(eng::Collider& other) override { lines.push_back("Stay " + other.name()); }
    void OnTriggerExit(eng::Collider& other) override { lines.push_back("Exit " + other.name()); }
    void OnCollisionEnter(const eng::Collision& c) override {
        lines.push_back("Hit " + c.collider->name());
        collisions.push_back(c);
    }
};

enum class BodyKind { None, Kinematic, Dynamic };

class PhysicsTest : public ::testing::Test {
protected:
    // Runs n frames of one fixed step each.
    void Steps(int n) { tw.Step(n, tw.world().time().fixedDeltaTime); }

    static eng::GameObject* Box(const std::string& name, eng::Vector3 position, eng::Vector3 size = eng::Vector3(1),
                                bool trigger = false, eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create(name, parent);
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }

    static eng::GameObject* Ball(const std::string& name, eng::Vector3 position, float radius = 0.5f,
                                 bool trigger = false, eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create(name, parent);
        go->transform().SetPosition(position);
        auto* ball = go->AddComponent<eng::SphereCollider>();
        ball->SetRadius(radius);
        ball->SetIsTrigger(trigger);
        return go;
    }

    // Without gravity, so a body stays where a test puts it.
    static eng::Rigidbody* Body(eng::GameObject* go, BodyKind kind, bool gravity = false) {
        if (kind == BodyKind::None) return nullptr;
        auto* rb = go->AddComponent<eng::Rigidbody>();
        rb->SetIsKinematic(kind == BodyKind::Kinematic);
        rb->SetUseGravity(gravity);
        return rb;
    }

    static ContactLog* Log(eng::GameObject* go) { return go->AddComponent<ContactLog>(); }

    TestWorld tw;
};

}  // namespace test
