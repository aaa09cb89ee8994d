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

}  // namespace

SweepBroadphase::SweepBroadphase() {
    // Deep enough for a lopsided tree of thousands of leaves.
    stack_.reserve(256);
}

template <typename Leaf>
void SweepBroadphase::WalkLeaves(const btDbvt& tree, const btDbvtVolume& box, Leaf&& leaf) {
    if (!tree.m_root) return;
    walking_ = true;
    stack_.clear();
    stack_.push_back(tree.m_root);
    while (!stack_.empty()) {
        const btDbvtNode* node = stack_.back();
        stack_.pop_back();
        if (!Intersect(node->volume, box)) continue;
        if (node->isinternal()) {
            stack_.push_back(node->childs[0]);
            stack_.push_back(node->childs[1]);
        } else {
            leaf(*node);
        }
    }
    walking_ = false;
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
        WalkLeaves(tree, box, [&](const btDbvtNode& node) {
            btVector3 bounds[2] = {node.volume.Mins() - aabbMax, node.volume.Maxs() - aabbMin};
            btScalar tmin = 1.f;
            if (btRayAabb2(rayFrom, callback.m_rayDirectionInverse, callback.m_signs, bounds, tmin, 0.f, lambdaMax))
                callback.process(static_cast<btBroadphaseProxy*>(node.data));
        });
    }
}

void SweepBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    if (walking_) {
        btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
        return;
    }
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (const btDbvt& tree : m_sets)
        WalkLeaves(tree, box, [&](const btDbvtNode& node) { callback.process(static_cast<btBroadphaseProxy*>(node.data)); });
}

}  // namespace eng::detail
