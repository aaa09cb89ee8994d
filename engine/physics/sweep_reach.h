#pragma once
// A cheap first look before a continuous cast: can the swept shape come near the object at all?
#include "engine/physics/bullet.h"

namespace eng::detail {

// False only where the cast surely reports no hit: every pose of `cast` on the straight way
// from `from` to `to`, in any turn about its own origin, stays farther from `target` than the
// cast's hit distance plus a slack far above float rounding. Unknown shapes answer true.
bool SweepMightReach(const btConvexShape& cast, const btVector3& from, const btVector3& to,
                     const btCollisionObject& target);

}  // namespace eng::detail
