#pragma once
// Bullet's tree broadphase, walked for swept shapes (its own continuous steps, every convex
// sweep) and box queries with the stack kept from walk to walk and a box test per node.
#include <vector>

#include "engine/physics/bullet.h"

namespace eng::detail {

class SweepBroadphase : public btDbvtBroadphase {
public:
    SweepBroadphase();
    // A plain ray (no shape bounds) walks as Bullet does. A swept shape walks the nodes that
    // meet the box it sweeps through, widened well past rounding, and hands on only the leaves
    // that pass Bullet's own ray test on the same numbers: the same objects in the same order.
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    // The leaves Bullet's own walk meets, in its order.
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;

private:
    // Depth first with the second child first, the order of both of Bullet's walks.
    template <typename Leaf>
    void WalkLeaves(const btDbvt& tree, const btDbvtVolume& box, Leaf&& leaf);

    std::vector<const btDbvtNode*> stack_;
    // A callback that walks again from inside a walk gets Bullet's own (the stack is in use).
    bool walking_ = false;
};

}  // namespace eng::detail
