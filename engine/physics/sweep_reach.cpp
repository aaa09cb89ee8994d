#include "engine/physics/sweep_reach.h"

#include <algorithm>
#include <utility>

namespace eng::detail {
namespace {

// The cast counts a hit within 1 mm. Its distances are lengths of points of the shapes' difference,
// never shorter than the true distance but for rounding: a few units in the last place of the
// world coordinates, as is this test's own. The slack is twice the 1 mm and some 60 such units.
constexpr btScalar kSlack = 0.002f;
constexpr btScalar kRelativeSlack = 4e-6f;

// A ball about the shape's origin that holds it in every turn; negative when not known.
btScalar BoundingRadius(const btConvexShape& shape) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: return static_cast<const btSphereShape&>(shape).getRadius();
        case BOX_SHAPE_PROXYTYPE: return static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin().length();
        default: return -1;
    }
}

// The segment p + t d, t in [0, 1], against the box |x| <= half on every axis. A value that is
// not a number never answers "misses".
bool SegmentMissesBox(const btVector3& p, const btVector3& d, const btVector3& half) {
    btScalar lo = 0, hi = 1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) {
            if (btFabs(p[i]) > half[i]) return true;
            continue;
        }
        btScalar a = (-half[i] - p[i]) / d[i], b = (half[i] - p[i]) / d[i];
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
        if (lo > hi) return true;
    }
    return false;
}

btScalar SegmentPointDistance2(const btVector3& from, const btVector3& to, const btVector3& c) {
    btVector3 d = to - from;
    btScalar length2 = d.length2();
    btScalar t = length2 > 0 ? btClamped((c - from).dot(d) / length2, btScalar(0), btScalar(1)) : 0;
    return (from + d * t - c).length2();
}

}  // namespace

bool SweepMightReach(const btConvexShape& cast, const btVector3& from, const btVector3& to,
                     const btCollisionObject& target) {
    btScalar reach = BoundingRadius(cast);
    if (!(reach >= 0)) return true;
    const btCollisionShape& shape = *target.getCollisionShape();
    const btTransform& pose = target.getWorldTransform();
    btScalar size = 0;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: size = MaxAbs(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()); break;
        case SPHERE_SHAPE_PROXYTYPE: size = static_cast<const btSphereShape&>(shape).getRadius(); break;
        default: return true;
    }
    btScalar scale = std::max({MaxAbs(from), MaxAbs(to), MaxAbs(pose.getOrigin())}) + size + reach;
    btScalar near = reach + kSlack + kRelativeSlack * scale;
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        btScalar r = size + near;
        return !(SegmentPointDistance2(from, to, pose.getOrigin()) > r * r);
    }
    // Bullet's box is its inner box rounded by the margin, so the box with the margin holds it.
    btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin() + btVector3(near, near, near);
    btVector3 a = pose.invXform(from), b = pose.invXform(to);
    return !SegmentMissesBox(a, b - a, half);
}

}  // namespace eng::detail
