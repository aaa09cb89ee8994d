#pragma once
// Keyframed float curves: cubic Hermite segments, wrap modes outside the keyed range.
#include <vector>

namespace eng {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    // Slopes in value per unit of time; an infinite one makes the segment a step.
    float inTangent = 0.f;
    float outTangent = 0.f;
};

// Once is kept for code written against it and behaves as Clamp.
enum class WrapMode { Clamp, Loop, PingPong, Once = Clamp };

struct AnimationCurve {
    std::vector<Keyframe> keys;  // sorted by time
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    // Sorts the keys by time.
    explicit AnimationCurve(std::vector<Keyframe> keyframes);

    // 0 without keys, the key's value with one; never allocates.
    float Evaluate(float time) const;

    // Index of the inserted key, or -1 when a key already sits at that time or the time is not finite.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    int length() const { return static_cast<int>(keys.size()); }

    // Tangents equal the slope, so the curve is a straight line.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    float WrapTime(float time) const;
};

}  // namespace eng
