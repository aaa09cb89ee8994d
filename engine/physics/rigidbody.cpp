/*
 * Keeps a body's settings and motion, and passes them to the Bullet body while one is in the
 * world. Setters check their input, store it, and then either reconfigure the live body or write
 * to it directly. Before the body is in the world, velocities and forces collect in the fields,
 * and the simulation's AddBody hands them over. Getters follow the same split: live values come
 * from Bullet, the rest from the fields or the transform.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/physics/simulation.h"
#include "engine/util/log.h"

namespace eng {
namespace {

using detail::FromBt;
using detail::Finite;
using detail::Simulation;
using detail::ToBt;

// Callers return before changing anything when this is false, so a refused vector leaves the
// previous value in place.
bool AcceptVector(Vector3 v, const char* what, const Component& c) {
    if (Finite(v)) return true;
    LogErrorf("Rigidbody {} ({}, {}, {}) refused on {}: not a number", what, v.x, v.y, v.z, c.name());
    return false;
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_),
      detection_(o.detection_) {}

// The world is torn down without OnDisable for objects kept across loads.
Rigidbody::~Rigidbody() {
    // state_ is null for a body that was never enabled, and Disable does nothing for one that is
    // neither pending nor in the world, so a preceding OnDisable does no harm.
    if (state_ && state_->sim) state_->sim->Disable(*this);
}

void Rigidbody::OnEnable() { World::Current().Get<PhysicsWorld>().simulation().Enable(*this); }

void Rigidbody::OnDisable() {
    if (!state_ || !state_->sim) return;
    // Read before Disable clears inWorld: the getters then fall back on these fields, and AddBody
    // starts the body from them when it is enabled again. A body still pending keeps what was
    // stored.
    if (state_->inWorld) {
        velocity_ = FromBt(state_->body->getLinearVelocity());
        angularVelocity_ = FromBt(state_->body->getAngularVelocity());
    }
    state_->sim->Disable(*this);
}

// Does nothing until the body is in the world; AddBody configures it from the same fields then.
void Rigidbody::Reconfigure() {
    if (state_ && state_->sim) state_->sim->Reconfigure(*this);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN, which fails every comparison, is refused too. AddForce
    // divides by the mass, so zero must never get in.
    if (!(mass > 0) || !std::isfinite(mass)) {
        LogErrorf("Rigidbody mass {} refused on {}: it must be a number above 0", mass, name());
        return;
    }
    mass_ = mass;
    Reconfigure();
}

void Rigidbody::SetIsKinematic(bool on) {
    if (on == isKinematic_) return;
    isKinematic_ = on;
    Reconfigure();
}

void Rigidbody::SetUseGravity(bool on) {
    if (on == useGravity_) return;
    useGravity_ = on;
    Reconfigure();
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0) || !std::isfinite(drag)) {
        LogErrorf("Rigidbody drag {} refused on {}: it must be a number of at least 0", drag, name());
        return;
    }
    drag_ = drag;
    Reconfigure();
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!(drag >= 0) || !std::isfinite(drag)) {
        LogErrorf("Rigidbody angular drag {} refused on {}: it must be a number of at least 0", drag, name());
        return;
    }
    angularDrag_ = drag;
    Reconfigure();
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    Reconfigure();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    Reconfigure();
}

// ---- motion ----

Vector3 Rigidbody::velocity() const {
    return state_ && state_->inWorld ? FromBt(state_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (!AcceptVector(v, "velocity", *this)) return;
    velocity_ = v;
    if (!state_ || !state_->inWorld || isKinematic_) return;
    btRigidBody& body = *state_->body;
    // The factor is 0 on frozen axes: (3, 4, 0) with FreezePositionY becomes (3, 0, 0). A sleeping
    // body would not move, hence the activation.
    body.setLinearVelocity(ToBt(v) * body.getLinearFactor());
    body.activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return state_ && state_->inWorld ? FromBt(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (!AcceptVector(w, "angular velocity", *this)) return;
    angularVelocity_ = w;
    if (!state_ || !state_->inWorld || isKinematic_) return;
    btRigidBody& body = *state_->body;
    body.setAngularVelocity(ToBt(w) * body.getAngularFactor());
    body.activate(true);
}

Vector3 Rigidbody::position() const {
    if (!state_ || !state_->inWorld) return transform().position();
    // Bullet's own transform can sit at the centre of a sole collider, so ObjectPose takes that
    // offset out again.
    return detail::PositionOf(state_->sim->ObjectPose(*this));
}

Quaternion Rigidbody::rotation() const {
    if (!state_ || !state_->inWorld) return transform().rotation();
    return detail::RotationOf(state_->sim->ObjectPose(*this));
}

void Rigidbody::SetPosition(Vector3 p) {
    if (!AcceptVector(p, "position", *this)) return;
    // The transform goes first, because Teleport is given the world pose read back from it.
    transform().SetPosition(p);
    if (state_ && state_->inWorld) state_->sim->Teleport(*this, detail::WorldPose(transform()));
}

void Rigidbody::SetRotation(Quaternion q) {
    if (!Finite(q)) {
        LogErrorf("Rigidbody rotation refused on {}: not a number", name());
        return;
    }
    transform().SetRotation(q);
    if (state_ && state_->inWorld) state_->sim->Teleport(*this, detail::WorldPose(transform()));
}

void Rigidbody::MovePosition(Vector3 p) {
    // Only stored here; a second call before the target is used replaces the first.
    if (AcceptVector(p, "move target", *this)) movePosition_ = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
    if (!Finite(q)) {
        LogErrorf("Rigidbody rotation target refused on {}: not a number", name());
        return;
    }
    moveRotation_ = q;
}

// ---- forces ----

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!AcceptVector(force, "force", *this) || isKinematic_) return;
    bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Bullet divides by mass, so this cancels it: acceleration 3 on mass 2 is applied as force 6.
    Vector3 amount = perMass ? force * mass_ : force;
    bool live = state_ && state_->inWorld;
    if (!live) {
        // No Bullet body to push yet: an impulse of 10 on mass 2 adds 5 to the stored velocity,
        // while lasting forces add up until AddBody applies them.
        if (atOnce) velocity_ += amount / mass_;
        else pendingForce_ += amount;
        return;
    }
    btRigidBody& body = *state_->body;
    if (atOnce) body.applyCentralImpulse(ToBt(amount));
    else body.applyCentralForce(ToBt(amount));
    body.activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(force) || !std::isfinite(radius) || radius < 0 || !std::isfinite(upwardsModifier) ||
        !Finite(centre)) {
        LogErrorf("Explosion force {} at radius {} refused on {}: it needs numbers and a radius of at least 0", force,
                  radius, name());
        return;
    }
    bool live = state_ && state_->inWorld;
    Vector3 at = live ? FromBt(state_->body->getCenterOfMassPosition()) : transform().position();
    float distance = Distance(at, centre);
    if (radius > 0 && distance >= radius) return;
    // At distance 4 of radius 10, 0.6 of the force is left. Radius 0 skips both the cutoff and the
    // division.
    float falloff = radius > 0 ? 1.f - distance / radius : 1.f;
    // Lowering the centre changes only the aim; the falloff above uses the real distance.
    Vector3 direction = Normalized(at - (centre - kUp * upwardsModifier));
    // A body exactly at the aim point has no direction away from it, and a zero vector would
    // cancel the push.
    if (direction == Vector3(0.f)) direction = kUp;
    AddForce(direction * (force * falloff), mode);
}

}  // namespace eng
