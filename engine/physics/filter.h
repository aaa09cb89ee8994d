#pragma once
// Which pairs of colliders interact, and how: the one rule the broadphase, the narrowphase,
// the contact events and the continuous sweeps all ask.
#include <array>
#include <cstdint>

#include "engine/physics/bullet.h"

namespace eng {
class Collider;
class Rigidbody;
}  // namespace eng

namespace eng::detail {

class Simulation;

class LayerMatrix {
public:
    // Layers outside 0..31 collide with everything rather than reading past the table.
    bool Collide(int a, int b) const;
    void Set(int a, int b, bool ignore);

private:
    std::array<std::uint32_t, 32> ignored_{};
};

enum class PairKind { None, Trigger, Collision };

// One side of a pair as far as the rule needs it. A body with several solid colliders stands
// for all of them at once (collider null, layer unknown): their layers are checked per child.
struct Side {
    const Collider* collider = nullptr;
    const Rigidbody* body = nullptr;
    bool trigger = false;
    int layer = -1;
};

PairKind Classify(const Side& a, const Side& b, const LayerMatrix& layers);

// Bullet's dispatcher asking the rule before every narrowphase test and solver response.
class FilteringDispatcher : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* config, const Simulation& sim)
        : btCollisionDispatcher(config), sim_(sim) {
        setNearCallback(&FreshTriggerNear);
    }
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;
    // A trigger pair of a sphere and a box only asks whether they overlap: Bullet's direct test
    // of the two answers that at a fraction of the general convex test's cost, which a deep
    // overlap makes dear. Only in the order it is written for, sphere first.
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* shared, ebtDispatcherQueryType type) override;

private:
    // Bullet keeps a point that sinks ever deeper along its normal, so a trigger's points from
    // earlier steps would keep it touching after the shapes parted, until the broadphase drops
    // the pair: a trigger's manifolds start empty at each test. Bullet's own near callback
    // otherwise, with the rule asked once a pair.
    static void FreshTriggerNear(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    PairKind Kind(const btCollisionObject* a, const btCollisionObject* b) const;
    const Simulation& sim_;
    btManifoldArray triggerManifolds_;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_;
};

// Keeps pairs out of the broadphase that can never matter: filter groups (static with
// static) and parts of one body.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const Simulation& sim) : sim_(sim) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const Simulation& sim_;
};

// Per-child test inside compound bodies, where children may sit on different layers.
bool CompoundChildFilter(const btCollisionShape* a, const btCollisionShape* b);

}  // namespace eng::detail
