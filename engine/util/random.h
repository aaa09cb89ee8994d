#pragma once
// The one random source of the game. Our own generator (xoshiro128**), so a seed gives the same
// sequence on every machine and library version. One shared state, drawn from the main thread only.
#include "engine/math/math.h"

#include <cstdint>

namespace eng {

class Random {
public:
    // Restarts the sequence; until the first call the process runs on a fixed seed.
    static void InitState(uint32_t seed);

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform between min and max, both ends included.
    static float Range(float min, float max);
    // Uniform in [min, max); min when max <= min.
    static int Range(int min, int max);

    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    // Uniformly distributed orientation.
    static Quaternion rotation();
};

}  // namespace eng
