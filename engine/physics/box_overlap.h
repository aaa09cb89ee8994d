#pragma once
// A cheap answer to whether two boxes overlap, for trigger pairs, which only ask that.
#include "engine/physics/bullet.h"

namespace eng::detail {

enum class BoxesMeet { Apart, Overlap, Unsure };

// How two boxes (half extents with Bullet's margin, world poses) lie, by the separating axes of
// their faces and edges, where the answer is plain: apart along a face's normal, or overlapping
// along every axis, each by far more than rounding. Bullet's box test looks at the same axes
// and gives the same answer there, a contact point for every overlap. `depth` is how far the
// overlap reaches along the face normal it is least along (not above zero).
BoxesMeet HowBoxesMeet(const btTransform& a, const btVector3& halfA, const btTransform& b, const btVector3& halfB,
                       btScalar& depth);

}  // namespace eng::detail
