/*
 * Answers time queries from the TimeState of the current World, which World::Frame and
 * World::FixedSteps advance; the setters change only the step length and the scale.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"
#include "engine/util/log.h"

namespace eng {
namespace {
TimeState& T() { return World::Current().time(); }
}  // namespace

float Time::deltaTime() { return float(T().inFixedStep ? T().fixedDeltaTime : T().deltaTime); }
float Time::unscaledDeltaTime() { return float(T().unscaledDeltaTime); }
float Time::time() { return float(timeAsDouble()); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return float(T().unscaledTime); }
float Time::realtimeSinceStartup() { return float(T().realtime); }
float Time::fixedDeltaTime() { return float(T().fixedDeltaTime); }
float Time::fixedTime() { return float(T().fixedTime); }
float Time::timeScale() { return T().timeScale; }
int Time::frameCount() { return int(T().frameCount); }

void Time::SetFixedDeltaTime(float seconds) {
    // World::FixedSteps subtracts this value until the accumulator falls below it, so a step of 0
    // would loop forever.
    if (seconds <= 0) {
        LogErrorf("Fixed time step {} refused: it must be above 0", seconds);
        return;
    }
    T().fixedDeltaTime = seconds;
}

// A negative scale becomes 0, at which World::FixedSteps runs no steps.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }

}  // namespace eng
