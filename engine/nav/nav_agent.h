#pragma once
// An agent that walks its object over the navigation mesh: a Detour path corridor and a mover of
// our own (no local avoidance between agents). Every frame after the routines, in scaled time,
// the agent speeds up toward the next corner by its acceleration, brakes before the end of its
// path when auto-braking is on, stops within the stopping distance, turns its object toward its
// velocity by the angular speed (unless rotation updates are off) and keeps to the surface.
//
// An off-mesh link is entered when the agent comes near its start. With automatic traversal the
// agent crosses it in a straight line at its speed; without, it stands on the link (position
// untouched) until CompleteOffMeshLink, which puts it at the link's end and goes on along the path.
//
// Moving the object's transform from outside places the agent at the nearest mesh point of the
// new position (or takes it off the mesh when there is none nearby), as a warp does.
// A path that cannot reach its destination is partial: the agent walks to the nearest reachable
// point, and the remaining distance still counts the gap from there to the destination.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/off_mesh_link.h"

namespace eng {

namespace detail {
struct AgentState;
}

class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    // A copy takes the settings only: it places itself when enabled.
    NavMeshAgent(const NavMeshAgent& o);
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float angularSpeed = 120.f;
    float acceleration = 8.f;
    float stoppingDistance = 0.f;
    bool autoBraking = true;
    bool autoTraverseOffMeshLink = true;
    // Height of the object's origin above the mesh surface.
    float baseOffset = 0.f;
    bool updateRotation = true;
    float radius = 0.4f;
    float height = 1.8f;

    // False (and the old path kept) when the agent is off the mesh or disabled, or no mesh
    // point lies near the target.
    bool SetDestination(Vector3 target);
    Vector3 destination() const;
    bool hasPath() const;
    bool pathPending() const { return false; }
    // Along the path's corners (across links) to the destination; 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const;
    bool isStopped() const;
    void SetIsStopped(bool stopped);
    bool isOnNavMesh() const;
    bool isOnOffMeshLink() const;
    OffMeshLinkData currentOffMeshLinkData() const;
    void CompleteOffMeshLink();
    // Moves by offset along the mesh surface, outside any path.
    void Move(Vector3 offset);
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    // The world's frame step for this agent.
    void Step(float dt);
    // Follows a move of the transform made from outside, and a new mesh.
    void Sync() const;
    bool Place(Vector3 position) const;
    // A path from where the agent stands to the mesh point nearest target.
    bool Plan(Vector3 target) const;
    void WriteTransform() const;
    void Steer(float dt);
    void Brake(float dt);
    bool EnterLinkWhenNear(int corners);
    void CrossLink(float dt);
    void Turn(Vector3 direction, float dt);

    std::unique_ptr<detail::AgentState> state_;
    int slot_ = -1;
};

}  // namespace eng
