#include "engine/physics/sweep_broadphase.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {
namespace {

// The ray test's rounding moves its answer by a few units in the last place of the
// coordinates; the walk's box is wider than that by orders of magnitude.
constexpr btScalar kWiden = 1e-3f;
constexpr btScalar kRelativeWiden = 1e-4f;

bool Finite(const btVector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

// A moving leaf's room: Bullet's margin all round, its last step's travel this many times over
// ahead, so steady motion leaves the room only every few steps, and once behind, back to where
// the step began: a leaf the game puts back within the step (a body held to a line while its
// velocity carries it off) stays inside.
constexpr btScalar kStepsAhead = 6;
// A longer step than this is a jump, not motion: only the margin.
constexpr btScalar kLongestStride = 1;

btDbvtVolume RoomFor(const btVector3& aabbMin, const btVector3& aabbMax, const btVector3& travel) {
    btDbvtVolume room = btDbvtVolume::FromMM(aabbMin, aabbMax);
    room.Expand(btVector3(gDbvtMargin, gDbvtMargin, gDbvtMargin));
    if (travel.length2() <= kLongestStride * kLongestStride) {
        room.SignedExpand(travel * kStepsAhead);
        room.SignedExpand(-travel);
    }
    return room;
}

// Bullet's lists of proxies by the step they last moved in, linked both ways.
void Unlink(btDbvtProxy& proxy, btDbvtProxy*& list) {
    if (proxy.links[0]) proxy.links[0]->links[1] = proxy.links[1];
    else list = proxy.links[1];
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
}

void Link(btDbvtProxy& proxy, btDbvtProxy*& list) {
    proxy.links[0] = nullptr;
    proxy.links[1] = list;
    if (list) list->links[0] = &proxy;
    list = &proxy;
}

}  // namespace

SweepBroadphase::SweepBroadphase() {
    // Deep enough for a lopsided tree of thousands of leaves.
    stack_.reserve(256);
    pairStack_.reserve(256);
    // Every pair is looked at once a step for whether its leaves still touch, as the pair search
    // of every moving leaf did: pairs that give no points go as soon as their rooms part.
    m_cupdates = 100;
}

template <typename Leaf>
void SweepBroadphase::WalkLeaves(const btDbvt& tree, const btDbvtVolume& box, std::vector<const btDbvtNode*>& stack,
                                 Leaf&& leaf) {
    if (!tree.m_root) return;
    stack.clear();
    stack.push_back(tree.m_root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        if (!Intersect(node->volume, box)) continue;
        if (node->isinternal()) {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        } else {
            leaf(*node);
        }
    }
}

void SweepBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
    bool shape = !(aabbMin == btVector3(0, 0, 0) && aabbMax == btVector3(0, 0, 0));
    if (!shape || walking_ || !Finite(rayFrom) || !Finite(rayTo) || !Finite(aabbMin) || !Finite(aabbMax)) {
        btDbvtBroadphase::rayTest(rayFrom, rayTo, callback, aabbMin, aabbMax);
        return;
    }
    btVector3 low = rayFrom, high = rayFrom;
    low.setMin(rayTo);
    high.setMax(rayTo);
    low += aabbMin;
    high += aabbMax;
    btScalar widen = kWiden + kRelativeWiden * (std::max(MaxAbs(low), MaxAbs(high)) + MaxAbs(aabbMax - aabbMin));
    btVector3 margin(widen, widen, widen);
    btDbvtVolume box = btDbvtVolume::FromMM(low - margin, high + margin);
    for (const btDbvt& tree : m_sets) {
        // Bullet reads the callback's reach afresh for each of its two trees.
        btScalar lambdaMax = callback.m_lambda_max;
        walking_ = true;
        WalkLeaves(tree, box, stack_, [&](const btDbvtNode& node) {
            btVector3 bounds[2] = {node.volume.Mins() - aabbMax, node.volume.Maxs() - aabbMin};
            btScalar tmin = 1.f;
            if (btRayAabb2(rayFrom, callback.m_rayDirectionInverse, callback.m_signs, bounds, tmin, 0.f, lambdaMax))
                callback.process(static_cast<btBroadphaseProxy*>(node.data));
        });
        walking_ = false;
    }
}

void SweepBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    if (walking_) {
        btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
        return;
    }
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    walking_ = true;
    for (const btDbvt& tree : m_sets)
        WalkLeaves(tree, box, stack_,
                   [&](const btDbvtNode& node) { callback.process(static_cast<btBroadphaseProxy*>(node.data)); });
    walking_ = false;
}

btBroadphaseProxy* SweepBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher*) {
    auto* proxy = new (btAlignedAlloc(sizeof(SteppedProxy), 16))
        SteppedProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->stepStart = aabbMin;
    proxy->stage = m_stageCurrent;
    proxy->m_uniqueId = ++m_gid;
    proxy->leaf = m_sets[DYNAMIC_SET].insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    Link(*proxy, m_stageRoots[m_stageCurrent]);
    if (!m_deferedcollide) PairWithTrees(*proxy);
    return proxy;
}

// A leaf still inside its room only notes the step it moved in. One that leaves it, or wakes
// from the resting tree, gets a new room and meets every leaf that room touches. Pairs within
// contact distance have touching bounds either way; the wider rooms only add pairs that give
// no contact points.
void SweepBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher*) {
    auto& proxy = *static_cast<SteppedProxy*>(absproxy);
    if (proxy.stage != m_stageCurrent) proxy.stepStart = proxy.m_aabbMin;
    bool resting = proxy.stage == STAGECOUNT;
    bool inRoom = !resting && proxy.leaf->volume.Contain(btDbvtVolume::FromMM(aabbMin, aabbMax));
    if (!inRoom) {
        btDbvtVolume room = RoomFor(aabbMin, aabbMax, aabbMin - proxy.stepStart);
        if (resting) {
            m_sets[FIXED_SET].remove(proxy.leaf);
            proxy.leaf = m_sets[DYNAMIC_SET].insert(room, &proxy);
        } else {
            m_sets[DYNAMIC_SET].update(proxy.leaf, room);
        }
    }
    Restage(proxy, aabbMin, aabbMax);
    if (inRoom) return;
    m_needcleanup = true;
    // Past a few leaves, one walk of tree against tree is cheaper than each leaf's own (a world
    // shift moves them all).
    if (++leavesMoved_ > kLeavesPairedAlone) wholeTrees_ = true;
    if (!wholeTrees_) PairWithTrees(proxy);
}

void SweepBroadphase::Restage(btDbvtProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax) {
    proxy.m_aabbMin = aabbMin;
    proxy.m_aabbMax = aabbMax;
    if (proxy.stage == m_stageCurrent) return;
    Unlink(proxy, m_stageRoots[proxy.stage]);
    Link(proxy, m_stageRoots[m_stageCurrent]);
    proxy.stage = m_stageCurrent;
}

void SweepBroadphase::PairWithTrees(btDbvtProxy& proxy) {
    const btDbvtNode* own = proxy.leaf;
    for (const btDbvt& tree : m_sets)
        WalkLeaves(tree, own->volume, pairStack_, [&](const btDbvtNode& node) {
            if (&node == own) return;
            auto* other = static_cast<btDbvtProxy*>(node.data);
            if (proxy.m_uniqueId < other->m_uniqueId) m_paircache->addOverlappingPair(&proxy, other);
            else m_paircache->addOverlappingPair(other, &proxy);
            // Bullet's cleanup looks at no fewer pairs than the search met.
            ++m_newpairs;
        });
}

// Bullet goes over the whole resting tree again whenever any leaf settles into it; a few
// leaves coming to rest (a trap between swings) leave the tree as good as it was, so they only
// let a pass already under way go on. A batch (a new corridor segment) starts one.
void SweepBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    int settling = 0;
    for (const btDbvtProxy* p = m_stageRoots[(m_stageCurrent + 1) % STAGECOUNT]; p && settling < kSettlingBatch;
         p = p->links[1])
        ++settling;
    int passesLeft = m_fixedleft;
    m_deferedcollide = wholeTrees_;
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    if (settling < kSettlingBatch) m_fixedleft = std::min(m_fixedleft, passesLeft);
    m_deferedcollide = false;
    wholeTrees_ = false;
    leavesMoved_ = 0;
}

}  // namespace eng::detail
