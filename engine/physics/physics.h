#pragma once
// The physics world of a World, backed by Bullet, and the static `Physics` front to it.
//
// The world is a service made when the first collider or body is enabled. Every fixed step,
// after FixedUpdate, it reads the poses of kinematic bodies and of static colliders whose
// transforms changed, steps Bullet once by Time::fixedDeltaTime(), writes dynamic poses back
// and then sends the contact events:
//   OnTriggerEnter / Stay / Exit  where at least one side is a trigger and one has a body;
//   OnCollisionEnter              where both are solid and one body is dynamic.
// Events go to the components of the collider's object and of its body's object.
//
// Casts see colliders where the last step left them, and colliders enabled since then where
// they were when the cast ran. A cast skips the collider it starts inside.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace eng {

namespace detail {
class Simulation;
}

inline constexpr int kLayerCount = 32;
inline constexpr int kAllLayers = ~0;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0;
    // The hit body's transform, or the collider's own when it has no body.
    Transform* transform = nullptr;

    // Tag of the collider's object; empty when nothing was hit.
    const std::string& tag() const;
};

class PhysicsWorld : public Service {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    Vector3 gravity() const;
    void SetGravity(Vector3 g);
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool on);
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;

    bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask);
    bool Linecast(Vector3 start, Vector3 end, int layerMask);
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask);
    // Every hit along the ray, nearest first; returns how many.
    int RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                   int layerMask);

    detail::Simulation& simulation() { return *sim_; }

private:
    std::unique_ptr<detail::Simulation> sim_;
    World* world_;
    int hook_ = 0;
};

// Line casts that only ask whether anything is in the way, many in a row within one box while
// nothing moves or changes (a search for a free place): the colliders that reach into the box
// are gathered once, and each line tests only those it comes near. A line that leaves the box,
// or every line of a batch opened while another one is, is cast in full.
class LinecastBatch {
public:
    LinecastBatch(Vector3 boundsMin, Vector3 boundsMax, int layerMask = kAllLayers);
    ~LinecastBatch();
    LinecastBatch(const LinecastBatch&) = delete;
    LinecastBatch& operator=(const LinecastBatch&) = delete;

    // Answers as Physics::Linecast(start, end, layerMask) does.
    bool Linecast(Vector3 start, Vector3 end);

private:
    bool Inside(Vector3 p) const;

    // Null when the lines are cast in full.
    detail::Simulation* sim_ = nullptr;
    Vector3 min_, max_;
    int mask_;
};

// Settings and casts on the current world's physics.
class Physics {
public:
    static Vector3 gravity();
    static void SetGravity(Vector3 g);
    // Whether casts report triggers; on by default.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = kAllLayers);
    // Only whether anything lies on the line: cheaper, it stops at the first hit it meets.
    static bool Linecast(Vector3 start, Vector3 end, int layerMask = kAllLayers);
    // An infinite distance reaches kMaxCastDistance.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = kAllLayers);
    static int RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits,
                          float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = kAllLayers);

    // Longer casts lose precision in single-precision Bullet, so rays stop here.
    static constexpr float kMaxCastDistance = 10000.f;
};

}  // namespace eng
