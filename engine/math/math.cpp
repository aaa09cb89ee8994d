#include "engine/math/math.h"

#include <glm/gtx/quaternion.hpp>

namespace eng {

namespace {

// Below this |cos x| the pitch is treated as straight up or down and the roll is folded into yaw.
// Well above float noise, small enough that the folding error stays under a thousandth of a degree.
constexpr double kGimbalCosine = 1e-5;

float Wrap360(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    // Rounding to float can land on 360; -0 prints badly.
    return (result >= 360.f || result == 0.f) ? 0.f : result;
}

}  // namespace

Quaternion Euler(float x, float y, float z) {
    return glm::angleAxis(y * Deg2Rad, kUp) * glm::angleAxis(x * Deg2Rad, kRight) *
           glm::angleAxis(z * Deg2Rad, kForward);
}

// With M = Ry * Rx * Rz: M12 = -sin x, (M02, M22) = cos x (sin y, cos y), (M10, M11) = cos x (sin z, cos z).
// Worked in double so that angles near the gimbal stay exact for a float input.
Vector3 EulerAngles(Quaternion q) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
    auto at = [&m](int row, int column) { return m[column][row]; };  // glm stores columns
    const double cosX = std::hypot(at(1, 0), at(1, 1));
    double x = std::atan2(-at(1, 2), cosX);
    double y = 0.0;
    double z = 0.0;
    if (cosX < kGimbalCosine) {
        x = std::copysign(std::numbers::pi / 2.0, -at(1, 2));
        y = std::atan2(-at(2, 0), at(0, 0));
    } else {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    }
    constexpr double toDegrees = 180.0 / std::numbers::pi;
    return {Wrap360(x * toDegrees), Wrap360(y * toDegrees), Wrap360(z * toDegrees)};
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (a == Vector3(0.f) || b == Vector3(0.f)) return glm::identity<Quaternion>();
    return glm::rotation(a, b);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = Normalized(forward);
    if (f == Vector3(0.f)) return glm::identity<Quaternion>();
    const Vector3 right = Normalized(glm::cross(up, f));
    // up along forward leaves the roll free: take the shortest turn from kForward.
    if (right == Vector3(0.f)) return FromToRotation(kForward, f);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(f, right), f)));
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    t = Clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    if (lengthA < detail::kNormalizeEpsilon || lengthB < detail::kNormalizeEpsilon) return Lerp(a, b, t);
    const Quaternion turn = Slerp(glm::identity<Quaternion>(), FromToRotation(a, b), t);
    return turn * (a / lengthA) * LerpUnclamped(lengthA, lengthB, t);
}

// Critically damped spring, integrated with a cubic approximation of exp(-omega * dt).
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (deltaTime <= 0.f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = clampedTarget + (change + temp) * decay;
    // Never overshoot the real target.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        currentVelocity = 0.f;
    }
    return output;
}

}  // namespace eng
