#pragma once
// The rotation of a set of Euler angles, worked out again only when the angles change to the bit
// (a signed zero turns differently), for a caller that turns by the same angles frame after frame.
#include "engine/math/math.h"

namespace eng {

class HeldEuler {
public:
    const Quaternion& Of(Vector3 degrees) {
        if (!known_ || !SameBits(degrees_, degrees)) {
            degrees_ = degrees;
            rotation_ = Euler(degrees);
            known_ = true;
        }
        return rotation_;
    }

private:
    Vector3 degrees_{0};
    Quaternion rotation_{1, 0, 0, 0};
    bool known_ = false;
};

}  // namespace eng
