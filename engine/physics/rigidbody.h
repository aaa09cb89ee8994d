#pragma once
// A rigid body: its object (and the colliders on it and its children) is moved by the
// simulation, or, when kinematic, moves the simulation's body wherever its transform goes.
//
// Writing the transform (or `SetPosition` / `SetRotation`) teleports the body. `MovePosition` /
// `MoveRotation` move it during the next step instead, so a kinematic body gets a velocity and
// pushes, and a continuous one reports what it passes on the way. A dynamic body writes its pose
// back to the transform after every step.
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace eng {

namespace detail {
struct BodyState;
class Simulation;
}  // namespace detail

enum class ForceMode {
    Force,           // mass * distance / time², spread over the next step
    Acceleration,    // distance / time², spread over the next step, whatever the mass
    Impulse,         // mass * distance / time, at once
    VelocityChange,  // distance / time, at once, whatever the mass
};

// Continuous detection keeps a fast body from passing through thin colliders between two steps;
// both continuous modes guard against every other collider.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic };

enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (unsigned(set) & unsigned(flag)) == unsigned(flag);
}

class Rigidbody : public Component {
public:
    Rigidbody();
    // A copy takes the settings only, at rest; its Bullet body is made when it is enabled.
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    // Per second: each step keeps 1 / (1 + drag * dt) of the velocity.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    // Radians per second about the axis it points along.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Pushes away from `centre` with `force` at the centre, falling off linearly to nothing at
    // `radius` (a radius of 0 reaches everywhere at full force). The push is aimed from a point
    // `upwardsModifier` below the centre, which lifts what it throws.
    void AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::Simulation;

    // Applies a change of mass, gravity, drag, constraints or mode to the live body.
    void Reconfigure();

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;

    // Held here until the Bullet body exists, then handed to it.
    Vector3 velocity_{0.f};
    Vector3 angularVelocity_{0.f};
    Vector3 pendingForce_{0.f};
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;

    std::unique_ptr<detail::BodyState> state_;
};

}  // namespace eng
