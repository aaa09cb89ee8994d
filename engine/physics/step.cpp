// One fixed step: poses from the transforms into Bullet, the simulation, poses back, and the
// contacts of the step handed to the tracker.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/gameobject.h"
#include "engine/physics/simulation.h"
#include "engine/physics/sweep_reach.h"

namespace eng::detail {
namespace {

constexpr float kBoxMargin = 0.04f;

// Every object a continuous collider passed on its way through the step.
class SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const Simulation& sim, ContactTracker& contacts, Collider& self)
        : sim_(sim), contacts_(contacts), self_(self), body_(Simulation::StateOf(self).body) {}

    // A single collider that could never pair with this one is not cast against at all.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ConvexResultCallback::needsCollision(proxy)) return false;
        const auto& o = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (sim_.BodyOwning(o) == body_) return false;
        Side other;
        if (!sim_.SideOf(o, other)) return false;
        return !other.collider || Classify(sim_.SideOf(self_), other, sim_.layers()) != PairKind::None;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* other = sim_.ColliderOf(r.m_hitCollisionObject, child);
        if (!other) return 1;
        PairKind kind = Classify(sim_.SideOf(self_), sim_.SideOf(*other), sim_.layers());
        if (kind == PairKind::None) return 1;
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        ContactPoint point{FromBt(r.m_hitPointLocal), FromBt(normal), 0.f};
        contacts_.Add(&self_, other, kind, &point, kind == PairKind::Collision ? 1 : 0);
        // Keep the sweep going: everything along the way counts, not only the nearest.
        return 1;
    }

private:
    const Simulation& sim_;
    ContactTracker& contacts_;
    Collider& self_;
    const Rigidbody* body_;
};

// Casts the shape at every object whose bounds meet the box it sweeps through. The tree walk
// meets them in the order of the broadphase's own ray walk, among a few more that the cast then
// misses; a box is far cheaper to test against the tree's nodes than the ray. An object the
// shape surely cannot come near is left out before the cast, which is the dear part.
class SweptBox : public btBroadphaseAabbCallback {
public:
    SweptBox(const btConvexShape& shape, const btTransform& from, const btTransform& to,
             btCollisionWorld::ConvexResultCallback& result)
        : shape_(shape), from_(from), to_(to), result_(result) {}

    void Walk(btBroadphaseInterface& broadphase) {
        // The shape's bounds about its centre over the turn it makes, as Bullet's own sweep takes them.
        btVector3 linear, angular, lo, hi;
        btTransformUtil::calculateVelocity(from_, to_, 1, linear, angular);
        btTransform turned(from_.getRotation());
        shape_.calculateTemporalAabb(turned, btVector3(0, 0, 0), angular, 1, lo, hi);
        btVector3 low = from_.getOrigin(), high = from_.getOrigin();
        low.setMin(to_.getOrigin());
        high.setMax(to_.getOrigin());
        broadphase.aabbTest(low + lo, high + hi, *this);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result_.m_closestHitFraction == 0) return false;
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (result_.needsCollision(o->getBroadphaseHandle()) &&
            SweepMightReach(shape_, from_.getOrigin(), to_.getOrigin(), *o))
            btCollisionWorld::objectQuerySingle(&shape_, from_, to_, o, o->getCollisionShape(), o->getWorldTransform(),
                                                result_, 0);
        return true;
    }

private:
    const btConvexShape& shape_;
    const btTransform& from_;
    const btTransform& to_;
    btCollisionWorld::ConvexResultCallback& result_;
};

}  // namespace

void StepWorld::updateAabbs() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isActive() || body->isKinematicObject()) continue;
        if (Simulation::StateOf(*static_cast<Rigidbody*>(body->getUserPointer())).Solid()) updateSingleAabb(body);
    }
}

void StepWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            SaveKinematicState(*body, Simulation::StateOf(*static_cast<Rigidbody*>(body->getUserPointer())), timeStep);
    }
}

// Bullet derives a kinematic body's velocities from where it stood at the last step to where it
// stands now. A body placed through its transform stands at both at once: its linear velocity
// comes out zero, and its angular one depends on its turn alone, which seldom changes; that one
// is kept from the last time Bullet derived it for the same turn and step.
void StepWorld::SaveKinematicState(btRigidBody& body, BodyState& b, btScalar timeStep) {
    const btTransform& now = body.getWorldTransform();
    bool placed = timeStep > 0 && !body.getMotionState() && SameBits(now, body.getInterpolationWorldTransform()) &&
                  std::isfinite(now.getOrigin().x()) && std::isfinite(now.getOrigin().y()) &&
                  std::isfinite(now.getOrigin().z());
    if (placed && b.spinStep == timeStep && SameBits(b.spinTurn, now.getBasis())) {
        btVector3 still(0, 0, 0);
        body.setLinearVelocity(still);
        body.setInterpolationLinearVelocity(still);
        body.setAngularVelocity(b.spin);
        body.setInterpolationAngularVelocity(b.spin);
        return;
    }
    body.saveKinematicState(timeStep);
    if (!placed) return;
    b.spinTurn = now.getBasis();
    b.spin = body.getAngularVelocity();
    b.spinStep = timeStep;
}

void StepWorld::addCollisionObject(btCollisionObject* o, int group, int mask) {
    islandsKnown_ = false;
    btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
}

void StepWorld::removeCollisionObject(btCollisionObject* o) {
    islandsKnown_ = false;
    btDiscreteDynamicsWorld::removeCollisionObject(o);
}

void StepWorld::removeRigidBody(btRigidBody* body) {
    islandsKnown_ = false;
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

// The pass numbers the objects that are neither static nor kinematic in the order of the
// world's list and joins those that touch; it gives every other object the island -1, and
// every object the hit fraction 1 and a solver index it no longer has. Here every such object
// is a dynamic body (colliders of their own are static or kinematic), and with one at most
// nothing joins: while no object joins or leaves, the pass writes what the last one wrote. Only
// the solver and the continuous sweep write those values in between, and only on bodies; where
// a body's values differ, or its kind changed, the pass runs.
void StepWorld::calculateSimulationIslands() {
    if (IslandsAsLeft()) return;
    btDiscreteDynamicsWorld::calculateSimulationIslands();
    islandsKnown_ = true;
}

bool StepWorld::IslandsAsLeft() const {
    if (!islandsKnown_) return false;
    int dynamic = 0;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        const btRigidBody& body = *m_nonStaticRigidBodies[i];
        bool fixed = body.isStaticOrKinematicObject();
        if (!fixed && ++dynamic > 1) return false;
        if (body.getHitFraction() != 1 || body.getCompanionId() != (fixed ? -2 : -1)) return false;
        if (body.getIslandTag() != (fixed ? -1 : 0)) return false;
    }
    return true;
}

Chain Walk(const Transform& t, const Transform* stop) {
    Chain chain;
    for (const Transform* p = &t; p; p = p->parent()) {
        if (p == stop) {
            chain.reached = true;
            return chain;
        }
        chain.stamp = std::max(chain.stamp, p->changeStamp());
        chain.hash = chain.hash * 31 + reinterpret_cast<std::uintptr_t>(p);
    }
    chain.reached = stop == nullptr;
    return chain;
}

WorldFrame ReadWorld(const Transform& t) {
    Vector3 position = t.localPosition();
    Quaternion rotation = t.localRotation();
    Vector3 scale = t.localScale();
    // An unturned or unscaled parent leaves those values as they are, to the last bit, so its
    // share of the arithmetic is skipped: a corridor's parents are mostly one or the other.
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        Vector3 s = p->localScale();
        if (s != Vector3(1.f)) {
            position = s * position;
            scale = s * scale;
        }
        Quaternion q = p->localRotation();
        if (q != Quaternion(1.f, 0.f, 0.f, 0.f)) {
            position = q * position;
            rotation = q * rotation;
        }
        position += p->localPosition();
    }
    return {Pose(position, rotation), scale};
}

void FitMargin(btConvexInternalShape& shape) {
    if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return;
    btVector3 half = static_cast<btBoxShape&>(shape).getHalfExtentsWithMargin();
    shape.setMargin(std::min(kBoxMargin, 0.2f * std::min({half.x(), half.y(), half.z()})));
}

float InnerRadius(const btConvexInternalShape& shape) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            return std::min({half.x(), half.y(), half.z()});
        }
        case SPHERE_SHAPE_PROXYTYPE: return static_cast<const btSphereShape&>(shape).getRadius();
        case CAPSULE_SHAPE_PROXYTYPE: return static_cast<const btCapsuleShape&>(shape).getRadius();
        default: return 0;
    }
}

bool Contains(const btConvexInternalShape& shape, const btVector3& p) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            return btFabs(p.x()) <= half.x() && btFabs(p.y()) <= half.y() && btFabs(p.z()) <= half.z();
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
            return p.length2() <= r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 onAxis(0, 0, 0);
            int axis = capsule.getUpAxis();
            onAxis[axis] = btClamped(p[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
            return (p - onAxis).length2() <= capsule.getRadius() * capsule.getRadius();
        }
        default: return false;
    }
}

void Simulation::Step(float dt) {
    Flush();
    SyncStatics();
    SyncBodies();
    Flush();
    if (dt != dampingStep_) {
        dampingStep_ = dt;
        for (Rigidbody* rb : bodies_) UpdateDamping(*rb, dt);
    }
    // No substeps and no accumulator: one Bullet step per fixed step of the world.
    world_->stepSimulation(dt, 0, dt);
    // Two steps after the last change, Bullet has moved the static leaves into their own tree.
    if (staticsAdded_ > 0 && ++quietSteps_ > 2) StaticsSettled();
    WriteBack();
    contacts_.Begin();
    GatherManifolds();
    Sweep();
    contacts_.Finish();
    contacts_.Dispatch();
}

// ---- poses in ----

void Simulation::SyncBodies() {
    moved_.clear();
    for (Rigidbody* rb : bodies_) SyncBody(*rb, StateOf(*rb));
    for (Collider* c : moved_) Reattach(*c);
}

void Simulation::SyncBody(Rigidbody& rb, BodyState& b) {
    Chain chain = Walk(rb.transform(), nullptr);
    bool followed = chain.stamp != b.stamp;
    if (followed) FollowTransform(rb, b, chain.stamp);
    SyncAttached(rb, b, followed);
    if (b.shapeDirty) RebuildShape(rb);
    b.before = ObjectPose(rb);
    b.impactVelocity = FromBt(b.body->getLinearVelocity());
    ApplyMove(rb, b);
}

// Someone moved the object (or a parent): the body jumps there, keeping its velocity. `stamp`
// is its chain's, which following it leaves as it is.
void Simulation::FollowTransform(Rigidbody& rb, BodyState& b, std::uint64_t stamp) {
    btTransform pose = WorldPose(rb.transform()) * b.frame;
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    if (!rb.isKinematic_) b.body->activate(true);
    UpdateBounds(b);
    b.stamp = stamp;
}

// Colliders on child objects may move or scale within the body, and any may leave it.
void Simulation::SyncAttached(Rigidbody& rb, BodyState& b, bool followed) {
    bool ghostsMoved = followed;
    std::optional<Vector3> bodyScale;
    if (followed && (!b.parts.empty() || !b.ghosts.empty())) bodyScale = rb.transform().lossyScale();
    for (auto* list : {&b.parts, &b.ghosts}) {
        for (Collider* c : *list) {
            ColliderState& s = StateOf(*c);
            Chain chain = Walk(c->transform(), &rb.transform());
            if (!chain.reached) {
                moved_.push_back(c);
                continue;
            }
            bool posed = chain.stamp != s.stamp;
            bool checked = posed || (followed && s.ownerScale != bodyScale);
            bool scaled = checked && c->ShapeScaling(c->transform().lossyScale()) != s.scaling;
            if (checked) s.ownerScale = scaled ? std::nullopt : bodyScale;
            if (!posed && !scaled) continue;
            ReadLocal(*c, s, &rb.transform());
            s.stamp = chain.stamp;
            if (s.attachment == Attachment::Part) b.shapeDirty = true;
            else ghostsMoved = true;
        }
    }
    if (ghostsMoved) PlaceGhosts(b, ObjectPose(rb));
}

void Simulation::ApplyMove(Rigidbody& rb, BodyState& b) {
    if (!rb.movePosition_ && !rb.moveRotation_) return;
    btTransform now = ObjectPose(rb);
    btTransform target(rb.moveRotation_ ? ToBt(*rb.moveRotation_) : now.getRotation(),
                       rb.movePosition_ ? ToBt(*rb.movePosition_) : now.getOrigin());
    rb.movePosition_.reset();
    rb.moveRotation_.reset();
    b.target = target;
    // Kinematic: only the world transform moves, so Bullet derives the velocity of the move.
    b.body->setWorldTransform(target * b.frame);
    if (rb.isKinematic_) {
        UpdateBounds(b);
    } else {
        b.body->setInterpolationWorldTransform(target * b.frame);
        b.body->activate(true);
        b.before = target;
    }
    PlaceGhosts(b, target);
}

void Simulation::UpdateBounds(BodyState& b) {
    if (b.Solid()) world_->updateSingleAabb(b.body.get());
}

void Simulation::PlaceGhosts(BodyState& b, const btTransform& objectPose) {
    for (Collider* c : b.ghosts) {
        ColliderState& s = StateOf(*c);
        s.object->setWorldTransform(s.Placed(objectPose));
        world_->updateSingleAabb(s.object.get());
    }
}

// ---- poses out ----

void Simulation::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        BodyState& b = StateOf(*rb);
        btTransform pose = ObjectPose(*rb);
        if (rb->isKinematic_) {
            b.impactVelocity = FromBt(b.body->getLinearVelocity());
            if (!b.target) continue;
        } else {
            // One more write after falling asleep, for the last bit of motion.
            bool awake = b.body->isActive();
            if (!awake && !b.awake) continue;
            b.awake = awake;
            PlaceGhosts(b, pose);
        }
        b.target.reset();
        rb->transform().SetPositionAndRotation(PositionOf(pose), RotationOf(pose));
        b.stamp = Walk(rb->transform(), nullptr).stamp;
    }
}

// ---- contacts ----

void Simulation::GatherManifolds() {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher_->getManifoldByIndexInternal(i);
        int n = std::min(m.getNumContacts(), 4);
        if (n == 0) continue;
        Collider* a = ColliderOf(m.getBody0(), m.getContactPoint(0).m_index0);
        Collider* b = ColliderOf(m.getBody1(), m.getContactPoint(0).m_index1);
        if (!a || !b) continue;
        PairKind kind = Classify(SideOf(*a), SideOf(*b), layers_);
        if (kind == PairKind::None) continue;
        ContactPoint points[4];
        float nearest = std::numeric_limits<float>::max();
        for (int k = 0; k < n; ++k) {
            const btManifoldPoint& p = m.getContactPoint(k);
            nearest = std::min(nearest, p.getDistance());
            points[k] = {FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f), FromBt(p.m_normalWorldOnB),
                         p.getDistance()};
        }
        // Bullet keeps points a hair apart too; a trigger counts only real overlap.
        if (kind == PairKind::Trigger && nearest > 0) continue;
        contacts_.Add(a, b, kind, points, kind == PairKind::Collision ? n : 0);
    }
}

void Simulation::Sweep() {
    for (Rigidbody* rb : bodies_) {
        if (rb->detection_ == CollisionDetectionMode::Discrete) continue;
        BodyState& b = StateOf(*rb);
        btTransform after = ObjectPose(*rb);
        btScalar travelled = (after.getOrigin() - b.before.getOrigin()).length();
        for (auto* list : {&b.parts, &b.ghosts})
            for (Collider* c : *list)
                if (travelled > InnerRadius(*StateOf(*c).shape)) SweepCollider(*c, b.before, after);
    }
}

void Simulation::SweepCollider(Collider& c, const btTransform& from, const btTransform& to) {
    ColliderState& s = StateOf(c);
    SweepCallback callback(*this, contacts_, c);
    btTransform start = from * s.local, end = to * s.local;
    SweptBox(*s.shape, start, end, callback).Walk(*broadphase_);
}

}  // namespace eng::detail
