#pragma once
// Bullet for the physics sources only (the public headers stay free of it), with conversions
// between its types and ours. Both use the same algebra for vectors and quaternions, so values
// carry over unchanged whatever the handedness.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop

#include "engine/math/math.h"

namespace eng::detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform Pose(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }
inline Vector3 PositionOf(const btTransform& t) { return FromBt(t.getOrigin()); }
inline Quaternion RotationOf(const btTransform& t) { return FromBt(t.getRotation()); }
// The largest coordinate by size: what a float's rounding of the vector grows with.
inline btScalar MaxAbs(const btVector3& v) { return btMax(btMax(btFabs(v.x()), btFabs(v.y())), btFabs(v.z())); }

}  // namespace eng::detail
