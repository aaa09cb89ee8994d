#include "engine/physics/filter.h"

#include "engine/physics/simulation.h"

namespace eng::detail {
namespace {

bool InRange(int layer) { return layer >= 0 && layer < 32; }

bool IsDynamic(const Rigidbody* b) { return b && !b->isKinematic(); }

}  // namespace

bool LayerMatrix::Collide(int a, int b) const {
    if (!InRange(a) || !InRange(b)) return true;
    return !(ignored_[a] & (1u << b));
}

void LayerMatrix::Set(int a, int b, bool ignore) {
    if (ignore) {
        ignored_[a] |= 1u << b;
        ignored_[b] |= 1u << a;
    } else {
        ignored_[a] &= ~(1u << b);
        ignored_[b] &= ~(1u << a);
    }
}

PairKind Classify(const Side& a, const Side& b, const LayerMatrix& layers) {
    if (a.layer >= 0 && b.layer >= 0 && !layers.Collide(a.layer, b.layer)) return PairKind::None;
    if (a.body && a.body == b.body) return PairKind::None;
    if (a.trigger || b.trigger) return a.body || b.body ? PairKind::Trigger : PairKind::None;
    return IsDynamic(a.body) || IsDynamic(b.body) ? PairKind::Collision : PairKind::None;
}

PairKind FilteringDispatcher::Kind(const btCollisionObject* a, const btCollisionObject* b) const {
    Side sa, sb;
    if (!sim_.SideOf(*a, sa) || !sim_.SideOf(*b, sb)) return PairKind::None;
    return Classify(sa, sb, sim_.layers());
}

void FilteringDispatcher::FreshTriggerNear(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                           const btDispatcherInfo& info) {
    auto& self = static_cast<FilteringDispatcher&>(dispatcher);
    if (pair.m_algorithm && self.Kind(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                                      static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject)) == PairKind::Trigger) {
        self.triggerManifolds_.resize(0);
        pair.m_algorithm->getAllContactManifolds(self.triggerManifolds_);
        for (int i = 0; i < self.triggerManifolds_.size(); ++i) self.triggerManifolds_[i]->clearManifold();
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsCollision(a, b) && Kind(a, b) != PairKind::None;
}

bool FilteringDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsResponse(a, b) && Kind(a, b) == PairKind::Collision;
}

btCollisionAlgorithm* FilteringDispatcher::findAlgorithm(const btCollisionObjectWrapper* a,
                                                        const btCollisionObjectWrapper* b, btPersistentManifold* shared,
                                                        ebtDispatcherQueryType type) {
    bool sphereBox = a->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
                     b->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
    if (type != BT_CONTACT_POINT_ALGORITHMS || !sphereBox ||
        Kind(a->getCollisionObject(), b->getCollisionObject()) != PairKind::Trigger)
        return btCollisionDispatcher::findAlgorithm(a, b, shared, type);
    btCollisionAlgorithmConstructionInfo info;
    info.m_dispatcher1 = this;
    info.m_manifold = shared;
    return sphereBox_.CreateCollisionAlgorithm(info, a, b);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
    if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
    Rigidbody* ba = sim_.BodyOwning(*static_cast<const btCollisionObject*>(a->m_clientObject));
    Rigidbody* bb = sim_.BodyOwning(*static_cast<const btCollisionObject*>(b->m_clientObject));
    return !ba || ba != bb;
}

bool CompoundChildFilter(const btCollisionShape* a, const btCollisionShape* b) {
    auto* ca = static_cast<const Collider*>(a->getUserPointer());
    auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (!ca || !cb) return true;
    const Simulation* sim = Simulation::StateOf(*ca).sim;
    return sim->layers().Collide(ca->gameObject().layer(), cb->gameObject().layer());
}

}  // namespace eng::detail
