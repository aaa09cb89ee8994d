#pragma once
// The attitude-sensor steering source's switch and result (the sensor steering itself comes
// with the phone controls).
#include "engine/core/world.h"

namespace hra {

class OvladaniGyro : public eng::Component {
public:
    bool aktivni = false;
    eng::Vector3 vysledekJoysticku{0, 0, 0};

    // Re-centres the sensor; there is no sensor on a desktop.
    void NastavGyroOffset() {}
};

}  // namespace hra
