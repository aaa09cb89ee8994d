#pragma once
// The crew yard's visitor and the scene camera behind it: scene glue only.
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"

namespace scenes {

// Walks its agent over the mesh by the game's steering value (up is ahead, +z), facing the way.
class Navstevnik : public eng::Component {
public:
    float rychlost = 3;
    eng::Ref<eng::NavMeshAgent> agent;

    void Update() override;
};

// Keeps its object at an offset from a target, looking at it.
class KameraZaNavstevnikem : public eng::Component {
public:
    eng::Ref<eng::Transform> cil;
    eng::Vector3 odstup{0, 7, -9};

    void LateUpdate() override;
};

}  // namespace scenes
