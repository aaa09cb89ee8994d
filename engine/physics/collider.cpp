/*
 * Holds the settings of a collider and passes accepted changes on to the physics simulation.
 * Enabling hands the collider to the current world's simulation; state_ leads back to it, and the
 * setters use that link to rebuild the shape or attach the collider again. With no simulation
 * behind state_ they only store the value, for a later MakeShape to read. Each shape class turns
 * its sizes into an unscaled Bullet shape, a stretch taken from the lossy scale, and the half
 * extents that bounds() turns into a world box.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/physics/simulation.h"
#include "engine/util/log.h"

namespace eng {
namespace {

using detail::Attachment;
using detail::Finite;
using detail::Simulation;

float MaxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

Simulation* SimulationOf(const std::unique_ptr<detail::ColliderState>& s) { return s ? s->sim : nullptr; }

}  // namespace

Collider::Collider() = default;

Collider::Collider(const Collider& o) : Component(o), center_(o.center_), isTrigger_(o.isTrigger_) {}

// The world is torn down without OnDisable for objects kept across loads.
Collider::~Collider() {
    // The derived part is already gone here, so Disable has to manage without MakeShape and the
    // other pure virtual methods.
    if (Simulation* sim = SimulationOf(state_)) sim->Disable(*this);
}

void Collider::OnEnable() { World::Current().Get<PhysicsWorld>().simulation().Enable(*this); }

void Collider::OnDisable() {
    if (Simulation* sim = SimulationOf(state_)) sim->Disable(*this);
}

void Collider::SetIsTrigger(bool on) {
    if (on == isTrigger_) return;
    isTrigger_ = on;
    if (Simulation* sim = SimulationOf(state_)) sim->Reattach(*this);
}

void Collider::SetCenter(Vector3 c) {
    if (!Finite(c)) {
        LogErrorf("Collider centre ({}, {}, {}) refused on {}: not a number", c.x, c.y, c.z, name());
        return;
    }
    center_ = c;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (Simulation* sim = SimulationOf(state_)) sim->Reshape(*this);
}

bool Collider::AcceptLength(float value, const char* what, float& out) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too. On refusal `out` keeps its old value, which lets setters pass their field directly.
    if (!(value > 0) || !std::isfinite(value)) {
        LogErrorf("Collider {} {} refused: it must be a number above 0", what, value);
        return false;
    }
    out = value;
    return true;
}

Rigidbody* Collider::attachedRigidbody() const {
    if (state_) {
        Attachment a = state_->attachment;
        // In these states the body the simulation recorded is the answer, null included, with no
        // walk up the parents.
        if (a == Attachment::Static || a == Attachment::Ghost || a == Attachment::Part) return state_->body;
    }
    // The nearest enabled body wins, starting with the collider's own object; disabled ones are
    // passed over.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    Vector3 extents = LocalExtents(ShapeScaling(t.lossyScale()));
    glm::mat3 axes = glm::mat3_cast(t.rotation());
    Vector3 world(0.f);
    // Summing absolute axes gives the tightest box around the turned extents: half extents (2, 1,
    // 1) turned 45 degrees about z reach about 2.12 along x and y, and 1 along z.
    for (int i = 0; i < 3; ++i) world += glm::abs(axes[i]) * extents[i];
    return {t.TransformPoint(center_), world};
}

// ---- box ----

void BoxCollider::SetSize(Vector3 s) {
    Vector3 accepted;
    // The sizes go into a local first, so (2, -1, 3) is refused whole and leaves size_ as it was.
    if (!AcceptLength(s.x, "size x", accepted.x) || !AcceptLength(s.y, "size y", accepted.y) ||
        !AcceptLength(s.z, "size z", accepted.z))
        return;
    size_ = accepted;
    ShapeChanged();
}

std::unique_ptr<btConvexInternalShape> BoxCollider::MakeShape() const {
    return std::make_unique<btBoxShape>(detail::ToBt(size_ * 0.5f));
}

Vector3 BoxCollider::ShapeScaling(Vector3 lossyScale) const { return glm::abs(lossyScale); }

Vector3 BoxCollider::LocalExtents(Vector3 shapeScaling) const { return size_ * 0.5f * shapeScaling; }

// ---- sphere ----

void SphereCollider::SetRadius(float r) {
    if (AcceptLength(r, "radius", radius_)) ShapeChanged();
}

std::unique_ptr<btConvexInternalShape> SphereCollider::MakeShape() const {
    return std::make_unique<btSphereShape>(radius_);
}

// The largest factor goes to all axes to keep the sphere round: a scale of (1, -3, 2) gives 3.
Vector3 SphereCollider::ShapeScaling(Vector3 lossyScale) const { return Vector3(MaxAbs(lossyScale)); }

Vector3 SphereCollider::LocalExtents(Vector3 shapeScaling) const { return Vector3(radius_ * shapeScaling.x); }

// ---- capsule ----

void CapsuleCollider::SetRadius(float r) {
    if (AcceptLength(r, "radius", radius_)) ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    if (AcceptLength(h, "height", height_)) ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        LogErrorf("Capsule direction {} refused on {}: it must be 0 (x), 1 (y) or 2 (z)", axis, name());
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

std::unique_ptr<btConvexInternalShape> CapsuleCollider::MakeShape() const {
    // Bullet's height is the distance between the cap centres.
    float between = std::max(0.f, height_ - 2 * radius_);
    // Height 2 with radius 0.5 leaves 1 between the centres; height 0.8 would give -0.2, which is
    // clamped to 0 and makes a sphere.
    if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(radius_, between);
    if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(radius_, between);
    return std::make_unique<btCapsuleShape>(radius_, between);
}

// Along its axis the capsule stretches with that axis; across, with the larger other one.
Vector3 CapsuleCollider::ShapeScaling(Vector3 lossyScale) const {
    Vector3 s = glm::abs(lossyScale);
    // The modulo picks the two other axes: for direction 1 they are 2 and 0, so a scale of (2, 3,
    // -1) becomes (2, 3, 2).
    float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    Vector3 out(across);
    out[direction_] = s[direction_];
    return out;
}

Vector3 CapsuleCollider::LocalExtents(Vector3 shapeScaling) const {
    float across = radius_ * shapeScaling[(direction_ + 1) % 3];
    Vector3 out(across);
    // The caps alone reach `across`, so a capsule shorter than its diameter still gets that much
    // along its axis.
    out[direction_] = std::max(height_ * 0.5f * shapeScaling[direction_], across);
    return out;
}

}  // namespace eng
