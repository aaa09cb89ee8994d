#pragma once
// Frame time. Scaled time stops at time scale 0; unscaled and real time go on.
// Inside a fixed step, deltaTime and time read the fixed step's values.
#include <cstdint>

namespace eng {

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double fixedTime = 0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
};

}  // namespace eng
