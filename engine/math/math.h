#pragma once
// Vector, quaternion and scalar helpers on GLM types, in the game's coordinate conventions:
// left-handed, x right, y up, z forward; angles in degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <type_traits>

namespace eng {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kForward{0.f, 0.f, 1.f};
inline constexpr Vector3 kBack{0.f, 0.f, -1.f};
inline constexpr Vector3 kUp{0.f, 1.f, 0.f};
inline constexpr Vector3 kDown{0.f, -1.f, 0.f};
inline constexpr Vector3 kRight{1.f, 0.f, 0.f};
inline constexpr Vector3 kLeft{-1.f, 0.f, 0.f};

inline constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.f;
inline constexpr float Rad2Deg = 180.f / std::numbers::pi_v<float>;

// ---- scalars ----

// Mixed arguments clamp in their common type, so Clamp(speed, 0, 10) stays a float.
template <class T, class L, class H>
    requires std::is_arithmetic_v<T> && std::is_arithmetic_v<L> && std::is_arithmetic_v<H>
constexpr std::common_type_t<T, L, H> Clamp(T value, L min, H max) {
    using R = std::common_type_t<T, L, H>;
    const R v = static_cast<R>(value);
    if (v < static_cast<R>(min)) return static_cast<R>(min);
    if (v > static_cast<R>(max)) return static_cast<R>(max);
    return v;
}

constexpr float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
// Zero counts as positive.
constexpr float Sign(float f) { return f >= 0.f ? 1.f : -1.f; }

inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Wraps t into [0, length).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
inline float PingPong(float t, float length) { return length - std::fabs(Repeat(t, length * 2.f) - length); }

// Equal to the bit, as a value kept from an earlier frame is compared with a new one: a signed
// zero or a NaN compares as what it is, not as the number it stands for.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// std::fmod(t, length), bit for bit, with the library call left for the rare cases: while
// t / length stays below 2^24, the remainder worked out in double is exact.
inline float Fmod(float t, float length) {
    if (t >= 0.f && t < length) return t;
    if (!(t >= 0.f) || !(length > 0.f) || !(t < length * 16777216.f)) return std::fmod(t, length);
    const double x = t, y = length;
    double r = x - std::floor(x / y) * y;
    if (r < 0) r += y;
    return float(r);
}

// Shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.f);
    return delta > 180.f ? delta - 360.f : delta;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

inline bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.f);
    return std::fabs(b - a) < tolerance;
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.f - 2.f * t);
    return to * t + from * (1.f - t);
}

// Critically damped spring towards target; velocity carries over between calls.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);

namespace detail {
// NaN reads as 0 and out-of-range values saturate instead of being undefined.
inline int SaturatingInt(double v) {
    if (std::isnan(v)) return 0;
    if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}
}  // namespace detail

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4): the rounding the game's numbers were tuned with.
inline int RoundToInt(float f) { return detail::SaturatingInt(std::nearbyint(static_cast<double>(f))); }
inline int FloorToInt(float f) { return detail::SaturatingInt(std::floor(static_cast<double>(f))); }
inline int CeilToInt(float f) { return detail::SaturatingInt(std::ceil(static_cast<double>(f))); }

// ---- vectors ----

inline float Dot(Vector3 a, Vector3 b) { return glm::dot(a, b); }
inline Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }
inline Vector3 Scale(Vector3 a, Vector3 b) { return a * b; }
inline float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }
inline float Magnitude(Vector3 v) { return glm::length(v); }
inline float Distance(Vector3 a, Vector3 b) { return glm::distance(a, b); }
inline float Distance(Vector2 a, Vector2 b) { return glm::distance(a, b); }

namespace detail {
// Vectors shorter than this normalise to zero rather than to noise.
inline constexpr float kNormalizeEpsilon = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : V(0.f);
}

template <class V>
V MoveTowardsPoint(V current, V target, float maxDistance) {
    const V delta = target - current;
    const float sqrDistance = glm::dot(delta, delta);
    if (sqrDistance == 0.f || (maxDistance >= 0.f && sqrDistance <= maxDistance * maxDistance)) return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistance;
}

// A negative limit counts as zero.
template <class V>
V ClampLength(V v, float maxLength) {
    maxLength = std::max(maxLength, 0.f);
    if (glm::dot(v, v) <= maxLength * maxLength) return v;
    return glm::normalize(v) * maxLength;
}
}  // namespace detail

inline Vector3 Normalized(Vector3 v) { return detail::NormalizedOrZero(v); }
inline Vector2 Normalized(Vector2 v) { return detail::NormalizedOrZero(v); }

inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Clamp01(t); }

inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return detail::MoveTowardsPoint(current, target, maxDistance);
}
inline Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return detail::MoveTowardsPoint(current, target, maxDistance);
}

inline Vector3 ClampMagnitude(Vector3 v, float maxLength) { return detail::ClampLength(v, maxLength); }
inline Vector2 ClampMagnitude(Vector2 v, float maxLength) { return detail::ClampLength(v, maxLength); }

inline Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = glm::dot(onNormal, onNormal);
    if (sqrLength < std::numeric_limits<float>::epsilon()) return Vector3(0.f);
    return onNormal * (glm::dot(v, onNormal) / sqrLength);
}
inline Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
// planeNormal is expected to be unit length.
inline Vector3 Reflect(Vector3 direction, Vector3 planeNormal) {
    return direction - 2.f * glm::dot(planeNormal, direction) * planeNormal;
}

// Unsigned angle in degrees, 0..180; 0 when either vector is zero.
inline float Angle(Vector3 from, Vector3 to) {
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * Rad2Deg;
}
inline float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

// Rotates a direction towards another and blends the lengths; t is clamped.
Vector3 Slerp(Vector3 a, Vector3 b, float t);

// ---- rotations ----

// Degrees, applied z first, then x, then y.
// The matrix that scales, then rotates, then translates.
inline glm::mat4 TranslationRotationScale(Vector3 t, Quaternion r, Vector3 s) {
    glm::mat3 m = glm::mat3_cast(r);
    return glm::mat4(Vector4(m[0] * s.x, 0), Vector4(m[1] * s.y, 0), Vector4(m[2] * s.z, 0), Vector4(t, 1));
}

Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
// Each angle in [0, 360). At x = 90 or 270 only y - z (or y + z) is defined, so z reads as 0.
Vector3 EulerAngles(Quaternion q);

inline Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    if (unit == Vector3(0.f)) return glm::identity<Quaternion>();
    return glm::angleAxis(degrees * Deg2Rad, unit);
}

// The rotation taking kForward onto forward with its up as close to up as possible.
// A zero forward gives the identity.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);

inline Quaternion Inverse(Quaternion q) { return glm::inverse(q); }

// Degrees between two orientations, 0..180. atan2 keeps small angles exact where acos would not.
inline float Angle(Quaternion a, Quaternion b) {
    const Quaternion delta = glm::conjugate(a) * b;
    const float sinHalf = glm::length(Vector3(delta.x, delta.y, delta.z));
    return 2.f * std::atan2(sinHalf, std::fabs(delta.w)) * Rad2Deg;
}

inline Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) { return glm::normalize(glm::slerp(a, b, t)); }
inline Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }
// Normalised linear blend along the shorter way.
inline Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    if (glm::dot(a, b) < 0.f) b = -b;
    return glm::normalize(a * (1.f - Clamp01(t)) + b * Clamp01(t));
}

inline Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.f) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

// ---- colour ----

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
    // Slightly warm rather than pure (1, 1, 0): the game's palettes were picked against this value.
    static constexpr Color yellow() { return {1.f, 0.92156863f, 0.015686275f, 1.f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }

    static constexpr Color Lerp(Color from, Color to, float t) {
        t = Clamp01(t);
        return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
                LerpUnclamped(from.a, to.a, t)};
    }

    bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
constexpr Color operator*(float f, Color c) { return c * f; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

}  // namespace eng
