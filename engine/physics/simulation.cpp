#include "engine/physics/simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/physics/sweep_broadphase.h"

namespace eng::detail {
namespace {

constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kMovingGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kEverything = btBroadphaseProxy::AllFilter;
// Below this a body counts as resting; Bullet's defaults would freeze slow drifts.
constexpr float kSleepSpeed = 0.1f;

// Removal in O(1) from a list whose members remember their slot.
template <class T>
void RemoveFrom(std::vector<T*>& list, int slot) {
    T* last = list.back();
    list[slot] = last;
    Simulation::StateOf(*last).slot = slot;
    list.pop_back();
}

btVector3 FreeAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasFlag(c, x) ? 0.f : 1.f, HasFlag(c, y) ? 0.f : 1.f, HasFlag(c, z) ? 0.f : 1.f};
}

// Bullet keeps (1 - d)^dt of the velocity per step; drag asks for 1 / (1 + drag * dt).
float DampingFor(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    return 1.f - std::pow(1.f + drag * dt, -1.f / dt);
}

}  // namespace

Simulation::Simulation()
    : pairFilter_(*this),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<FilteringDispatcher>(config_.get(), *this)),
      broadphase_(std::make_unique<SweepBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<StepWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())) {
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
    broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(&pairCounter_);
    // Once new static leaves settle into their tree, Bullet reinserts this share (in %) of its
    // leaves each step until it has gone through all of them. That keeps the tree as shallow as
    // a full rebuild would after each corridor segment, and no one frame pays for a rebuild.
    broadphase_->m_fupdates = 4;
    // Static objects sleep and are moved explicitly, so only moving things get new bounds.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBt(gravity_));
    gCompoundChildShapePairCallback = &CompoundChildFilter;
    // Deep enough for a lopsided tree of thousands of leaves.
    walkStack_.reserve(256);
    staticWalk_.reserve(256);
}

Simulation::~Simulation() = default;

// ---- lookups ----

Collider* Simulation::ColliderOf(const btCollisionObject* o, int child) const {
    if (o->getUserIndex() == kColliderOwner) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyOwner) return nullptr;
    const auto& parts = StateOf(*static_cast<Rigidbody*>(o->getUserPointer())).parts;
    if (parts.size() == 1) return parts[0];
    return child >= 0 && child < int(parts.size()) ? parts[child] : nullptr;
}

Side Simulation::SideOf(const Collider& c) const {
    return {&c, StateOf(c).body, c.isTrigger(), c.gameObject().layer()};
}

bool Simulation::SideOf(const btCollisionObject& o, Side& out) const {
    if (o.getUserIndex() == kColliderOwner) {
        out = SideOf(*static_cast<const Collider*>(o.getUserPointer()));
        return true;
    }
    const auto* rb = static_cast<const Rigidbody*>(o.getUserPointer());
    const auto& parts = StateOf(*rb).parts;
    if (parts.empty()) return false;
    out = parts.size() == 1 ? SideOf(*parts[0]) : Side{nullptr, rb, false, -1};
    return true;
}

Rigidbody* Simulation::BodyOwning(const btCollisionObject& o) const {
    if (o.getUserIndex() == kBodyOwner) return static_cast<Rigidbody*>(o.getUserPointer());
    return StateOf(*static_cast<const Collider*>(o.getUserPointer())).body;
}

btTransform Simulation::ObjectPose(const Rigidbody& rb) const {
    const BodyState& b = StateOf(rb);
    if (b.frameIsIdentity) return b.body->getWorldTransform();
    return b.body->getWorldTransform() * b.frameInverse;
}

btTransform Simulation::ShapePose(const Collider& c) const {
    const ColliderState& s = StateOf(c);
    if (s.attachment == Attachment::Part) return ObjectPose(*s.body) * s.local;
    return s.object->getWorldTransform();
}

// ---- colliders ----

void Simulation::Enable(Collider& c) {
    if (!c.state_) c.state_ = std::make_unique<ColliderState>();
    ColliderState& s = *c.state_;
    s.sim = this;
    if (s.attachment == Attachment::None) Queue(c);
}

void Simulation::Disable(Collider& c) { Detach(c); }

void Simulation::Queue(Collider& c) {
    ColliderState& s = StateOf(c);
    s.attachment = Attachment::Pending;
    s.slot = int(pendingColliders_.size());
    pendingColliders_.push_back(&c);
}

void Simulation::Reattach(Collider& c) {
    Attachment a = StateOf(c).attachment;
    if (a == Attachment::None || a == Attachment::Pending) return;
    Detach(c);
    Queue(c);
}

// The object's first Rigidbody when that one is in the world. The bodies in the world are few
// and most objects carry none, so they are looked through before the object's components.
Rigidbody* Simulation::BodyOn(const Transform& t) const {
    for (const Rigidbody* inWorld : bodies_) {
        if (&inWorld->gameObject() != &t.gameObject()) continue;
        Rigidbody* rb = t.gameObject().GetComponent<Rigidbody>();
        return rb && rb->state_ && rb->state_->inWorld ? rb : nullptr;
    }
    return nullptr;
}

Rigidbody* Simulation::ResolveFrom(const Transform& t) const {
    for (const Transform* p = &t; p; p = p->parent())
        if (Rigidbody* rb = BodyOn(*p)) return rb;
    return nullptr;
}

Rigidbody* Simulation::ResolveBody(const Collider& c) const { return ResolveFrom(c.transform()); }

void Simulation::EnsureShape(Collider& c, ColliderState& s) {
    if (s.shape) return;
    s.shape = c.MakeShape();
    s.shape->setUserPointer(&c);
    FitMargin(*s.shape);
    s.scaling = Vector3(1.f);
}

WorldFrame Simulation::ReadLocal(Collider& c, ColliderState& s, const Transform* owner) {
    WorldFrame own = ReadWorld(c.transform());
    s.ownerScale.reset();
    Vector3 scaling = c.ShapeScaling(own.scale);
    if (scaling != s.scaling) {
        s.shape->setLocalScaling(ToBt(scaling));
        FitMargin(*s.shape);
        s.scaling = scaling;
    }
    btTransform centre(btQuaternion::getIdentity(), ToBt(c.center() * own.scale));
    s.localIsOffset = !owner || owner == &c.transform();
    s.local = s.localIsOffset ? centre : WorldPose(*owner).inverse() * own.pose * centre;
    return own;
}

// One of a flush's batch of colliders.
void Simulation::Attach(Collider& c) {
    ColliderState& s = StateOf(c);
    EnsureShape(c, s);
    const Transform* parent = c.transform().parent();
    Rigidbody* rb = BodyOn(c.transform());
    if (!rb && parent) rb = parentBodies_.Find(*parent, [this](const Transform& p) { return ResolveFrom(p); });
    s.body = rb;
    WorldFrame own = ReadLocal(c, s, rb ? &rb->transform() : nullptr);
    if (rb) s.stamp = Walk(c.transform(), &rb->transform()).stamp;
    if (!rb) {
        AttachStatic(c, s, own.pose);
    } else if (c.isTrigger()) {
        AttachGhost(c, s, *rb);
    } else {
        s.attachment = Attachment::Part;
        BodyState& b = StateOf(*rb);
        b.parts.push_back(&c);
        b.shapeDirty = true;
    }
    if (rb) RoomToSwitch(StateOf(*rb));
}

// A trigger of a body that turns solid moves from its ghosts to its parts (an enemy hit in
// flight falls); either list holds room for all, so that switch takes no allocation.
void Simulation::RoomToSwitch(BodyState& b) {
    std::size_t all = b.parts.size() + b.ghosts.size();
    b.parts.reserve(all);
    b.ghosts.reserve(all);
}

void Simulation::AttachStatic(Collider& c, ColliderState& s, const btTransform& objectPose) {
    if (!s.object) s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.shape.get());
    o.setUserPointer(&c);
    o.setUserIndex(kColliderOwner);
    o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                        (c.isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    o.forceActivationState(ISLAND_SLEEPING);
    Chain chain = Walk(c.transform(), nullptr);
    c.transform().Watch();
    o.setWorldTransform(objectPose * s.local);
    s.chain = chain.hash;
    o.setUserIndex3(0);
    world_->addCollisionObject(&o, kStaticGroup, kEverything ^ kStaticGroup);
    s.attachment = Attachment::Static;
    NoteStaticAdded();
    s.slot = int(statics_.size());
    statics_.push_back({&c, &c.transform(), chain.stamp});
    if (holders_.size() == holders_.capacity()) DropLeftHolders();
    holders_.insert(HoldersOf(c.transform()).second, {&c.transform(), &c});
    // Room for all of them to move in one step, as a world shift moves them.
    if (placed_.capacity() < statics_.size()) {
        placed_.reserve(2 * statics_.size());
        holders_.reserve(2 * statics_.size());
        changedTransforms_.reserve(statics_.size() / 5 + 1);
    }
    // Kept in random order: Bullet's tree grows lopsided (and slow) from leaves added in
    // spatial order, as a corridor is built and moved.
    int other = int(NextScramble() % statics_.size());
    std::swap(statics_[s.slot], statics_[other]);
    StateOf(*statics_[s.slot].collider).slot = s.slot;
    s.slot = other;
}

void Simulation::AttachGhost(Collider& c, ColliderState& s, Rigidbody& rb) {
    if (!s.object) s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.shape.get());
    o.setUserPointer(&c);
    o.setUserIndex(kColliderOwner);
    o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    o.forceActivationState(DISABLE_DEACTIVATION);
    o.setWorldTransform(ObjectPose(rb) * s.local);
    o.setUserIndex3(0);
    world_->addCollisionObject(&o, kMovingGroup, kEverything);
    s.attachment = Attachment::Ghost;
    StateOf(rb).ghosts.push_back(&c);
}

void Simulation::Detach(Collider& c) {
    if (!c.state_) return;
    ColliderState& s = *c.state_;
    switch (s.attachment) {
        case Attachment::None: return;
        case Attachment::Pending: RemoveFrom(pendingColliders_, s.slot); break;
        case Attachment::Static:
            RemoveObject(*s.object);
            RemoveStatic(s.slot);
            break;
        case Attachment::Ghost:
            RemoveObject(*s.object);
            std::erase(StateOf(*s.body).ghosts, &c);
            break;
        case Attachment::Part:
            std::erase(StateOf(*s.body).parts, &c);
            RebuildShape(*s.body);
            break;
    }
    s.attachment = Attachment::None;
    s.body = nullptr;
    s.slot = -1;
    contacts_.Drop(c, [this](Collider& other) { Wake(other); });
}

// Bullet looks through every pair twice for the pairs of a leaving object; one in none (most
// of a passed corridor segment) leaves with an empty cache in its place, where both find nothing.
void Simulation::RemoveObject(btCollisionObject& o) {
    if (o.getUserIndex3() != 0) {
        world_->removeCollisionObject(&o);
        return;
    }
    btOverlappingPairCache* pairs = broadphase_->m_paircache;
    broadphase_->m_paircache = &noPairs_;
    world_->removeCollisionObject(&o);
    broadphase_->m_paircache = pairs;
}

void Simulation::Wake(Collider& c) {
    if (Rigidbody* rb = StateOf(c).body) StateOf(*rb).body->activate(true);
}

void Simulation::Reshape(Collider& c) {
    if (!c.state_ || !c.state_->shape) return;
    ColliderState& s = *c.state_;
    if (s.attachment == Attachment::None || s.attachment == Attachment::Pending) {
        s.shape.reset();
        return;
    }
    std::unique_ptr<btConvexInternalShape> old = std::move(s.shape);
    EnsureShape(c, s);
    WorldFrame own = ReadLocal(c, s, s.body ? &s.body->transform() : nullptr);
    if (s.attachment == Attachment::Part) {
        RebuildShape(*s.body);
        return;
    }
    s.object->setCollisionShape(s.shape.get());
    btTransform owner = s.body ? ObjectPose(*s.body) : own.pose;
    s.object->setWorldTransform(owner * s.local);
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(s.object->getBroadphaseHandle(), dispatcher_.get());
    world_->updateSingleAabb(s.object.get());
}

namespace {
void Count(btBroadphaseProxy* p, int by) {
    auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
    o->setUserIndex3(o->getUserIndex3() + by);
}
}  // namespace

btBroadphasePair* PairCounter::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    Count(a, 1);
    Count(b, 1);
    return nullptr;
}

void* PairCounter::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) {
    Count(a, -1);
    Count(b, -1);
    return nullptr;
}

// ---- bodies ----

void Simulation::Enable(Rigidbody& rb) {
    if (!rb.state_) rb.state_ = std::make_unique<BodyState>();
    BodyState& b = *rb.state_;
    b.sim = this;
    if (b.pending || b.inWorld) return;
    b.pending = true;
    b.slot = int(pendingBodies_.size());
    pendingBodies_.push_back(&rb);
}

void Simulation::Disable(Rigidbody& rb) {
    if (!rb.state_) return;
    BodyState& b = *rb.state_;
    if (b.pending) {
        RemoveFrom(pendingBodies_, b.slot);
        b.pending = false;
        return;
    }
    if (!b.inWorld) return;
    // Its colliders stay enabled: they find their new owner (or turn static) at the next flush.
    while (!b.ghosts.empty()) Reattach(*b.ghosts.back());
    while (!b.parts.empty()) Reattach(*b.parts.back());
    world_->removeRigidBody(b.body.get());
    RemoveFrom(bodies_, b.slot);
    b.inWorld = false;
    b.target.reset();
}

void Simulation::AddBody(Rigidbody& rb) {
    BodyState& b = StateOf(rb);
    b.pending = false;
    if (!b.body) {
        b.compound = std::make_unique<btCompoundShape>(false);
        btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, b.compound.get());
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&rb);
        b.body->setUserIndex(kBodyOwner);
    }
    b.SetFrame(btTransform::getIdentity());
    b.body->setCollisionShape(b.compound.get());
    Configure(rb);
    btTransform pose = WorldPose(rb.transform());
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->setLinearVelocity(ToBt(rb.velocity_) * b.body->getLinearFactor());
    b.body->setAngularVelocity(ToBt(rb.angularVelocity_) * b.body->getAngularFactor());
    b.body->applyCentralForce(ToBt(rb.pendingForce_));
    rb.pendingForce_ = Vector3(0.f);
    b.before = pose;
    b.stamp = Walk(rb.transform(), nullptr).stamp;
    b.body->setUserIndex3(0);
    world_->addRigidBody(b.body.get(), kMovingGroup, kEverything);
    b.inWorld = true;
    b.slot = int(bodies_.size());
    bodies_.push_back(&rb);
    Claim(rb);
}

void Simulation::Claim(Rigidbody& rb) {
    scratch_.clear();
    rb.gameObject().GetComponentsInChildren(scratch_);
    for (Collider* c : scratch_) {
        if (!c->state_ || c->state_->sim != this) continue;
        Attachment a = c->state_->attachment;
        if (a == Attachment::None || a == Attachment::Pending) continue;
        if (ResolveBody(*c) == &rb && c->state_->body != &rb) Reattach(*c);
    }
}

void Simulation::Configure(Rigidbody& rb) {
    btRigidBody& body = *StateOf(rb).body;
    int flags = body.getCollisionFlags();
    flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (rb.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    if (rb.isKinematic_) body.forceActivationState(DISABLE_DEACTIVATION);
    else if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    bool gravity = rb.useGravity_ && !rb.isKinematic_;
    body.setFlags(gravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(gravity ? ToBt(gravity_) : btVector3(0, 0, 0));
    using C = RigidbodyConstraints;
    body.setLinearFactor(FreeAxes(rb.constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body.setAngularFactor(FreeAxes(rb.constraints_, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    body.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    UpdateDamping(rb, dampingStep_);
    UpdateMass(rb);
}

void Simulation::UpdateDamping(Rigidbody& rb, float dt) {
    StateOf(rb).body->setDamping(DampingFor(rb.drag_, dt), DampingFor(rb.angularDrag_, dt));
}

void Simulation::UpdateMass(Rigidbody& rb) {
    BodyState& b = StateOf(rb);
    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags();
    if (rb.isKinematic_) {
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(rb.mass_ / 6, rb.mass_ / 6, rb.mass_ / 6);
        if (!b.parts.empty()) body.getCollisionShape()->calculateLocalInertia(rb.mass_, inertia);
        body.setMassProps(rb.mass_, inertia);
    }
    // A zero mass marks the body static in Bullet; kinematic bodies must stay moving ones.
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    bool continuous = rb.detection_ != CollisionDetectionMode::Discrete && b.parts.size() == 1;
    float inner = continuous ? InnerRadius(*StateOf(*b.parts[0]).shape) : 0.f;
    body.setCcdMotionThreshold(inner);
    body.setCcdSweptSphereRadius(inner * 0.9f);
}

void Simulation::Reconfigure(Rigidbody& rb) {
    if (!rb.state_ || !rb.state_->inWorld) return;
    btRigidBody& body = *rb.state_->body;
    world_->removeRigidBody(&body);
    Configure(rb);
    world_->addRigidBody(&body, kMovingGroup, kEverything);
    body.activate(true);
}

void Simulation::RebuildShape(Rigidbody& rb) {
    BodyState& b = StateOf(rb);
    b.shapeDirty = false;
    btTransform object = ObjectPose(rb);
    btCollisionShape* shape = b.compound.get();
    for (int i = b.compound->getNumChildShapes() - 1; i >= 0; --i) b.compound->removeChildShapeByIndex(i);
    if (b.parts.size() == 1) {
        shape = StateOf(*b.parts[0]).shape.get();
        b.SetFrame(StateOf(*b.parts[0]).local);
    } else {
        for (Collider* c : b.parts) b.compound->addChildShape(StateOf(*c).local, StateOf(*c).shape.get());
        b.SetFrame(btTransform::getIdentity());
    }
    b.body->setCollisionShape(shape);
    b.body->setWorldTransform(object * b.frame);
    b.body->setInterpolationWorldTransform(object * b.frame);
    UpdateMass(rb);
    if (!b.inWorld) return;
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(b.body->getBroadphaseHandle(), dispatcher_.get());
    world_->updateSingleAabb(b.body.get());
}

void Simulation::Teleport(Rigidbody& rb, const btTransform& objectPose) {
    BodyState& b = StateOf(rb);
    b.body->setWorldTransform(objectPose * b.frame);
    b.body->setInterpolationWorldTransform(objectPose * b.frame);
    b.body->activate(true);
    UpdateBounds(b);
    PlaceGhosts(b, objectPose);
    b.before = objectPose;
    b.stamp = Walk(rb.transform(), nullptr).stamp;
}

void Simulation::SetGravity(Vector3 g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
    for (Rigidbody* rb : bodies_) {
        if (!rb->useGravity_ || rb->isKinematic_) continue;
        StateOf(*rb).body->setGravity(ToBt(g));
        StateOf(*rb).body->activate(true);
    }
}

// ---- flush ----

// A fixed sequence, apart from the game's seeded random source so physics never shifts it.
std::uint32_t Simulation::NextScramble() {
    scramble_ ^= scramble_ << 13;
    scramble_ ^= scramble_ >> 17;
    scramble_ ^= scramble_ << 5;
    return scramble_;
}

void Simulation::PrepareQueries() {
    Flush();
    if (LargeBatch()) Rebalance();
}

// Leaves join Bullet's trees one at a time, and a scene built all at once makes them deep: rays
// and the per-step pair search then pay for every level. A rebuild takes about a millisecond
// for thousands of leaves, so it waits for a large batch of new static colliders and runs once
// they have settled, or before a cast. A smaller batch (a corridor segment) is left to Bullet's
// own reinsertion, and moved leaves need nothing: a world shift puts every leaf back in random
// order, which keeps the trees shallow.
bool Simulation::LargeBatch() const {
    return staticsAdded_ >= kRebalanceAfter && 2 * staticsAdded_ >= int(statics_.size());
}

void Simulation::Rebalance() {
    staticsAdded_ = 0;
    for (btDbvt& tree : broadphase_->m_sets) tree.optimizeTopDown(8);
    // Rebuilt whole: the resting tree's share of Bullet's incremental passes has nothing left to do.
    broadphase_->m_fixedleft = 0;
}

void Simulation::StaticsSettled() {
    if (LargeBatch()) Rebalance();
    staticsAdded_ = 0;
}

void Simulation::NoteStaticAdded() {
    ++staticsAdded_;
    quietSteps_ = 0;
}

void Simulation::RemoveStatic(int slot) {
    Collider* c = statics_[slot].collider;
    auto [first, last] = HoldersOf(c->transform());
    auto held = std::find_if(first, last, [c](const StaticHolder& h) { return h.collider == c; });
    if (held != last) {
        held->collider = nullptr;
        ++leftHolders_;
    }
    statics_[slot] = statics_.back();
    StateOf(*statics_[slot].collider).slot = slot;
    statics_.pop_back();
}

void Simulation::Flush() {
    if (pendingBodies_.empty() && pendingColliders_.empty()) return;
    // Bodies first, so colliders enabled with them attach to them straight away.
    while (!pendingBodies_.empty()) {
        Rigidbody* rb = pendingBodies_.back();
        pendingBodies_.pop_back();
        AddBody(*rb);
    }
    // In random order too: the tree takes new static leaves in the order they are added.
    parentBodies_.Clear();
    while (!pendingColliders_.empty()) {
        int pick = int(NextScramble() % pendingColliders_.size());
        Collider* c = pendingColliders_[pick];
        RemoveFrom(pendingColliders_, pick);
        Attach(*c);
    }
    for (Rigidbody* rb : bodies_)
        if (StateOf(*rb).shapeDirty) RebuildShape(*rb);
}

}  // namespace eng::detail
