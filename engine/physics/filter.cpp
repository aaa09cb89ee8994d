/*
 * Decides which pairs of collision objects are tested, which get a physical response and which
 * count as triggers. PairFilter drops pairs early in the broadphase, by masks and shared body; the
 * dispatcher then classifies the rest through Classify, using the layers, bodies and trigger flags
 * the simulation reports. FreshTriggerNear runs the narrow test and, for triggers, clears old
 * points and tries cheap bounds and box answers before Bullet's own algorithm. CompoundChildFilter
 * applies the layer matrix again to single child shapes.
 */
#include "engine/physics/filter.h"

#include "engine/physics/box_overlap.h"
#include "engine/physics/simulation.h"

namespace eng::detail {
namespace {

bool InRange(int layer) { return layer >= 0 && layer < 32; }

// No body means static, so null counts as not dynamic.
bool IsDynamic(const Rigidbody* b) { return b && !b->isKinematic(); }

// The real bounds, not the broadphase's wider rooms; a value that is not a number never counts
// as apart.
bool BoundsApart(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    for (int i = 0; i < 3; ++i)
        if (a.m_aabbMin[i] > b.m_aabbMax[i] || b.m_aabbMin[i] > a.m_aabbMax[i]) return true;
    return false;
}

// Two boxes whose overlap or gap is plain need not go through Bullet's test, which would clip
// their faces for contact points a trigger never reads: an overlap gets one point as deep.
bool BoxesAnswer(const btCollisionObject& a, const btCollisionObject& b, btPersistentManifold& manifold) {
    const btCollisionShape& sa = *a.getCollisionShape();
    const btCollisionShape& sb = *b.getCollisionShape();
    if (sa.getShapeType() != BOX_SHAPE_PROXYTYPE || sb.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    btScalar depth = 0;
    BoxesMeet meet = HowBoxesMeet(a.getWorldTransform(), static_cast<const btBoxShape&>(sa).getHalfExtentsWithMargin(),
                                  b.getWorldTransform(), static_cast<const btBoxShape&>(sb).getHalfExtentsWithMargin(),
                                  depth);
    // False leaves the manifold untouched and sends the pair on to Bullet's test. Apart returns
    // true without adding a point, so the manifold the caller emptied stays empty.
    if (meet == BoxesMeet::Unsure) return false;
    if (meet == BoxesMeet::Overlap) {
        // Only the depth is measured. The position is simply halfway between the two centres, and
        // the normal is a fixed z axis.
        btVector3 between = (a.getWorldTransform().getOrigin() + b.getWorldTransform().getOrigin()) * 0.5f;
        btManifoldPoint point(btVector3(0, 0, 0), btVector3(0, 0, 0), btVector3(0, 0, 1), depth);
        point.m_positionWorldOnA = point.m_positionWorldOnB = between;
        manifold.addManifoldPoint(point);
    }
    return true;
}

}  // namespace

bool LayerMatrix::Collide(int a, int b) const {
    // Layers outside 0 to 31 have no bit in the matrix and collide with everything.
    if (!InRange(a) || !InRange(b)) return true;
    // Row a holds one bit for each layer it ignores: with layers 2 and 5 ignoring each other, row
    // 2 has bit 5 set and row 5 has bit 2.
    return !(ignored_[a] & (1u << b));
}

// Both rows change together, so Collide gives the same answer whichever layer comes first. The
// layers must lie in 0 to 31, as they serve as index and shift here.
void LayerMatrix::Set(int a, int b, bool ignore) {
    if (ignore) {
        ignored_[a] |= 1u << b;
        ignored_[b] |= 1u << a;
    } else {
        ignored_[a] &= ~(1u << b);
        ignored_[b] &= ~(1u << a);
    }
}

// The order matters: layers and a shared body rule a pair out before its kind is asked. A negative
// layer on either side skips the matrix. A trigger needs a body on at least one side, kinematic or
// not, while a solid pair needs a dynamic one: a kinematic body against a static wall gives None,
// but Trigger if either is a trigger.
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
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Modes other than the discrete one go to Bullet's default callback unchanged.
    if (info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // The base version is named outright because the override would call Kind as well, and the
    // kind itself is needed just below.
    if (!self.btCollisionDispatcher::needsCollision(a, b)) return;
    PairKind kind = self.Kind(a, b);
    if (kind == PairKind::None) return;
    if (kind == PairKind::Trigger && pair.m_algorithm) {
        // The shared list is emptied but keeps its storage. The manifolds are cleared first, so an
        // early return below leaves no points from an earlier step.
        self.triggerManifolds_.resize(0);
        pair.m_algorithm->getAllContactManifolds(self.triggerManifolds_);
        for (int i = 0; i < self.triggerManifolds_.size(); ++i) self.triggerManifolds_[i]->clearManifold();
        // Shapes whose bounds are apart have no overlap to report, and a trigger keeps no
        // points from step to step. Only where the test would neither make nor drop a manifold:
        // the order of the dispatcher's manifolds is the order the solver meets contacts in.
        bool settled = self.triggerManifolds_.size() > 0 && !a->getCollisionShape()->isCompound() &&
                       !b->getCollisionShape()->isCompound();
        if (settled && BoundsApart(*pair.m_pProxy0, *pair.m_pProxy1)) return;
        if (settled && BoxesAnswer(*a, *b, *self.triggerManifolds_[0])) return;
    }
    btCollisionObjectWrapper wrapA(nullptr, a->getCollisionShape(), a, a->getWorldTransform(), -1, -1);
    btCollisionObjectWrapper wrapB(nullptr, b->getCollisionShape(), b, b->getWorldTransform(), -1, -1);
    // The algorithm is made on the pair's first test and kept in the pair. A new trigger pair
    // therefore goes through the full test once before the shortcuts above can apply.
    if (!pair.m_algorithm) pair.m_algorithm = self.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (!pair.m_algorithm) return;
    btManifoldResult result(&wrapA, &wrapB);
    pair.m_algorithm->processCollision(&wrapA, &wrapB, info, &result);
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsCollision(a, b) && Kind(a, b) != PairKind::None;
}

bool FilteringDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    // Triggers pass needsCollision but not this, so they are detected without pushing anything.
    return btCollisionDispatcher::needsResponse(a, b) && Kind(a, b) == PairKind::Collision;
}

btCollisionAlgorithm* FilteringDispatcher::findAlgorithm(const btCollisionObjectWrapper* a,
                                                        const btCollisionObjectWrapper* b, btPersistentManifold* shared,
                                                        ebtDispatcherQueryType type) {
    // Matches a sphere first and a box second; the reverse order goes to Bullet's own choice.
    // Other query types and solid pairs do too, so just trigger pairs get sphereBox_.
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
    // Each side's mask must accept the other's group; one refusal is enough to drop the pair.
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
    if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
    Rigidbody* ba = sim_.BodyOwning(*static_cast<const btCollisionObject*>(a->m_clientObject));
    Rigidbody* bb = sim_.BodyOwning(*static_cast<const btCollisionObject*>(b->m_clientObject));
    // Two objects of one body never pair up. The null check keeps two objects without a body from
    // counting as the same body; Classify sorts those out later.
    return !ba || ba != bb;
}

bool CompoundChildFilter(const btCollisionShape* a, const btCollisionShape* b) {
    auto* ca = static_cast<const Collider*>(a->getUserPointer());
    auto* cb = static_cast<const Collider*>(b->getUserPointer());
    // A shape that carries no collider has no layer to ask about, so the pair is let through.
    if (!ca || !cb) return true;
    const Simulation* sim = Simulation::StateOf(*ca).sim;
    // The layers are read from the objects at the time of the test, so each child goes by its own
    // object's layer.
    return sim->layers().Collide(ca->gameObject().layer(), cb->gameObject().layer());
}

}  // namespace eng::detail
