#pragma once
// Bullet's tree broadphase, walked for swept shapes (its own continuous steps, every convex
// sweep) and box queries with the stack kept from walk to walk and a box test per node.
//
// Its pair search works leaf by leaf: a moving leaf is grown ahead along its last step, so it
// leaves its room only every few steps, and only then is it walked against both trees. Bounds
// set straight into a tree (a batch of static moves) ask for one walk of tree against tree.
#include <vector>

#include "engine/physics/bullet.h"

namespace eng::detail {

// A leaf placed twice in one step (moved back by the game after the step moved it) takes its
// travel from where it stood before that step, not from the jump between the two.
struct SteppedProxy : btDbvtProxy {
    using btDbvtProxy::btDbvtProxy;
    btVector3 stepStart;
};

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
    // Bullet's own, with room in each proxy for where it stood before the step it last moved in.
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    // Leaves' bounds were changed in place: the next pair search walks the moving tree against
    // both trees instead of pairing the leaves that moved.
    void CollideWholeTrees() { wholeTrees_ = true; }

private:
    // Depth first with the second child first, the order of both of Bullet's walks.
    template <typename Leaf>
    static void WalkLeaves(const btDbvt& tree, const btDbvtVolume& box, std::vector<const btDbvtNode*>& stack,
                           Leaf&& leaf);
    void Restage(btDbvtProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax);
    void PairWithTrees(btDbvtProxy& proxy);

    std::vector<const btDbvtNode*> stack_;
    std::vector<const btDbvtNode*> pairStack_;
    static constexpr int kLeavesPairedAlone = 64;
    // Leaves settling into the resting tree at once that start a pass of Bullet's over all of it.
    static constexpr int kSettlingBatch = 16;
    bool wholeTrees_ = false;
    // Leaves that left their rooms since the last pair search.
    int leavesMoved_ = 0;
    // A callback that walks again from inside a walk gets Bullet's own (the stack is in use).
    bool walking_ = false;
};

}  // namespace eng::detail
