// Static colliders whose transforms changed, found and placed at the start of a step.
//
// A world shift moves every static collider at once, and blocks driving off move many every
// step. Bullet moves a static object out of its tree of resting objects into the moving one at
// its first move and back two steps after its last, a removal and an insertion each way; for
// thousands of colliders that is milliseconds. A batch instead takes its new bounds where it is
// in the resting tree, which is refitted once, and the bodies resting there join the moving
// tree so that the next pair search sees them against the moved colliders.
#include <algorithm>
#include <functional>

#include "engine/core/gameobject.h"
#include "engine/physics/simulation.h"

namespace eng::detail {
namespace {

btDbvtProxy& ProxyOf(btCollisionObject& o) { return *static_cast<btDbvtProxy*>(o.getBroadphaseHandle()); }

bool Resting(const btDbvtProxy& p) { return p.stage == btDbvtBroadphase::STAGECOUNT; }

// The bounds Bullet gives a static object: its shape's, grown by the distance contacts keep.
void Bounds(const btCollisionObject& o, btVector3& lo, btVector3& hi) {
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    lo -= threshold;
    hi += threshold;
}

// Inner nodes' bounds from their children again, children first: parents come before their
// children in the order collected, so the reverse order meets every child before its parent.
void Refit(btDbvt& tree, std::vector<btDbvtNode*>& order) {
    order.clear();
    if (!tree.m_root || tree.m_root->isleaf()) return;
    order.push_back(tree.m_root);
    for (std::size_t i = 0; i < order.size(); ++i)
        for (btDbvtNode* child : order[i]->childs)
            if (child->isinternal()) order.push_back(child);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        Merge((*it)->childs[0]->volume, (*it)->childs[1]->volume, (*it)->volume);
}

}  // namespace

std::uint64_t ParentChains::StampOf(const Transform* parent, int& slot) {
    if (!parent) return 0;
    if (slot < count_ && entries_[slot].parent == parent) return entries_[slot].stamp;
    for (int i = 0; i < count_; ++i) {
        if (entries_[i].parent != parent) continue;
        slot = i;
        return entries_[i].stamp;
    }
    std::uint64_t stamp = Walk(*parent, nullptr).stamp;
    if (count_ < kSize) {
        slot = count_;
        entries_[count_++] = {parent, stamp};
    }
    return stamp;
}

// Only the static colliders at or under a transform changed since the last sweep are looked
// at; when the log cannot tell those, or they are too many, all are. Either way they are placed
// in the order of the list, as a sweep of all would place them.
void Simulation::SyncStatics() {
    DropLeftHolders();
    moved_.clear();
    placed_.clear();
    parentChains_.Clear();
    ++staticSweep_;
    // A changed transform costs about as much as looking at ten listed colliders, a transform
    // walked below one about as much as four.
    std::size_t most = statics_.size() / 10;
    staticWalkLeft_ = int(statics_.size() / 4);
    changedTransforms_.clear();
    bool told = Transform::ReadWatchedChanges(watchReader_, [this, most](const Transform& t) {
        if (changedTransforms_.size() <= most) changedTransforms_.push_back(&t);
    });
    told = told && changedTransforms_.size() <= most;
    if (told)
        for (const Transform* t : changedTransforms_) CheckStaticsUnder(*t);
    if (!told || staticWalkLeft_ < 0)
        for (StaticEntry& e : statics_) CheckStatic(e);
    if (told) {
        auto bySlot = [](const Collider* a, const Collider* b) { return StateOf(*a).slot < StateOf(*b).slot; };
        std::sort(placed_.begin(), placed_.end(), bySlot);
        std::sort(moved_.begin(), moved_.end(), bySlot);
    }
    PlaceStatics();
    // A new parent may be a body: those colliders find their owner again.
    for (Collider* c : moved_) Reattach(*c);
}

void Simulation::CheckStaticsUnder(const Transform& top) {
    staticWalk_.clear();
    staticWalk_.push_back(&top);
    while (!staticWalk_.empty() && --staticWalkLeft_ >= 0) {
        const Transform& t = *staticWalk_.back();
        staticWalk_.pop_back();
        auto [first, last] = HoldersOf(t);
        for (auto h = first; h != last; ++h) CheckStatic(statics_[StateOf(*h->collider).slot]);
        for (const Transform* child : t.children())
            if (child->watched()) staticWalk_.push_back(child);
    }
}

void Simulation::DropLeftHolders() {
    if (leftHolders_ == 0) return;
    std::erase_if(holders_, [](const StaticHolder& h) { return !h.collider; });
    leftHolders_ = 0;
}

std::pair<std::vector<StaticHolder>::iterator, std::vector<StaticHolder>::iterator> Simulation::HoldersOf(
    const Transform& t) {
    struct ByTransform {
        bool operator()(const StaticHolder& h, const Transform* t) const { return std::less<>()(h.transform, t); }
        bool operator()(const Transform* t, const StaticHolder& h) const { return std::less<>()(t, h.transform); }
    };
    return std::equal_range(holders_.begin(), holders_.end(), &t, ByTransform());
}

void Simulation::CheckStatic(StaticEntry& e) {
    if (e.checked == staticSweep_) return;
    e.checked = staticSweep_;
    const Transform& t = *e.transform;
    if (std::max(t.changeStamp(), parentChains_.StampOf(t.parent(), e.parentSlot)) == e.stamp) return;
    Chain chain = Walk(t, nullptr);
    if (chain.hash != StateOf(*e.collider).chain) {
        moved_.push_back(e.collider);
        return;
    }
    e.stamp = chain.stamp;
    placed_.push_back(e.collider);
}

void Simulation::PlaceStatics() {
    btDbvt& resting = broadphase_->m_sets[btDbvtBroadphase::FIXED_SET];
    bool batch = int(placed_.size()) >= kBatchMove && int(placed_.size()) * 4 >= resting.m_leaves;
    bool placedResting = false;
    for (Collider* c : placed_) {
        ColliderState& s = StateOf(*c);
        if (batch && Resting(ProxyOf(*s.object))) {
            PlaceInRestingTree(*c, s);
            placedResting = true;
        } else {
            PlaceStatic(*c, s);
        }
    }
    if (!placedResting) return;
    Refit(resting, refitOrder_);
    broadphase_->CollideWholeTrees();
    BringBodiesIntoMovingTree();
    // Pairs the moved colliders left are dropped by the next pair search.
    broadphase_->m_needcleanup = true;
}

void Simulation::PlaceStatic(Collider& c, ColliderState& s) {
    WorldFrame own = ReadLocal(c, s, nullptr);
    s.object->setWorldTransform(s.Placed(own.pose));
    world_->updateSingleAabb(s.object.get());
    WakePartners(c);
}

void Simulation::PlaceInRestingTree(Collider& c, ColliderState& s) {
    WorldFrame own = ReadLocal(c, s, nullptr);
    s.object->setWorldTransform(s.Placed(own.pose));
    btDbvtProxy& proxy = ProxyOf(*s.object);
    Bounds(*s.object, proxy.m_aabbMin, proxy.m_aabbMax);
    proxy.leaf->volume = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
    WakePartners(c);
}

// The pair search looks at the moving tree against both trees, never at the resting tree
// against itself: a body at rest there would not meet a collider moved in place.
void Simulation::BringBodiesIntoMovingTree() {
    auto bring = [this](btCollisionObject& o) {
        btDbvtProxy& proxy = ProxyOf(o);
        if (Resting(proxy)) broadphase_->setAabb(&proxy, proxy.m_aabbMin, proxy.m_aabbMax, dispatcher_.get());
    };
    for (Rigidbody* rb : bodies_) {
        bring(*StateOf(*rb).body);
        for (Collider* ghost : StateOf(*rb).ghosts) bring(*StateOf(*ghost).object);
    }
}

void Simulation::WakePartners(const Collider& c) {
    contacts_.Partners(c, [this](Collider& other) { Wake(other); });
}

}  // namespace eng::detail
