#pragma once
// Collision shapes on a GameObject: box, sphere and capsule, solid or trigger.
//
// A collider with a Rigidbody on its object or on an ancestor moves with that body; without one
// it is static and follows its transform. Sizes are in the object's local space and scale with
// the transform's lossy scale. The physics world takes a collider in when it is enabled and
// drops it, without exit events, when it is disabled or destroyed.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/geometry.h"

class btConvexInternalShape;

namespace eng {

class GameObject;
class Rigidbody;

namespace detail {
struct ColliderState;
class Simulation;
}  // namespace detail

struct ContactPoint {
    Vector3 point{0.f};
    // Points away from the other collider, towards the one receiving the event.
    Vector3 normal{0.f};
    // Negative while the shapes overlap.
    float separation = 0;
};

// What OnCollisionEnter receives: the other side of the contact.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    std::vector<ContactPoint> contacts;
    // Velocity of the other side minus that of the receiving side, as they met.
    Vector3 relativeVelocity{0.f};
};

class Collider : public Component {
public:
    Collider();
    // A copy takes the settings only; its Bullet objects are made when it is enabled.
    Collider(const Collider& o);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);

    // The enabled body this collider moves with, or null when it is static.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The Bullet shape for the current settings, before scaling.
    virtual std::unique_ptr<btConvexInternalShape> MakeShape() const = 0;
    // How the transform's lossy scale stretches the shape along its local axes.
    virtual Vector3 ShapeScaling(Vector3 lossyScale) const = 0;
    // Half extents along the local axes under that stretch.
    virtual Vector3 LocalExtents(Vector3 shapeScaling) const = 0;
    // Settings changed: an enabled collider rebuilds its shape in place.
    void ShapeChanged();
    // A usable length from a setter's argument, or false (logged) to keep the old one.
    static bool AcceptLength(float value, const char* what, float& out);

private:
    friend class detail::Simulation;
    friend class Rigidbody;

    Vector3 center_{0.f};
    bool isTrigger_ = false;
    std::unique_ptr<detail::ColliderState> state_;
};

class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s);

protected:
    std::unique_ptr<btConvexInternalShape> MakeShape() const override;
    Vector3 ShapeScaling(Vector3 lossyScale) const override;
    Vector3 LocalExtents(Vector3 shapeScaling) const override;

private:
    Vector3 size_{1.f};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);

protected:
    std::unique_ptr<btConvexInternalShape> MakeShape() const override;
    Vector3 ShapeScaling(Vector3 lossyScale) const override;
    Vector3 LocalExtents(Vector3 shapeScaling) const override;

private:
    float radius_ = 0.5f;
};

// Height counts the caps; direction is the axis the capsule lies along: 0 x, 1 y, 2 z.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    int direction() const { return direction_; }
    void SetDirection(int axis);

protected:
    std::unique_ptr<btConvexInternalShape> MakeShape() const override;
    Vector3 ShapeScaling(Vector3 lossyScale) const override;
    Vector3 LocalExtents(Vector3 shapeScaling) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

}  // namespace eng
