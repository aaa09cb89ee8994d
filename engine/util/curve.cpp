/*
 * Builds keyframe curves and samples them. Evaluate first wraps the time into the keyed range,
 * then returns an end key's value or blends the two keys around the time with Hermite. The
 * constructor and AddKey keep the keys sorted, which the binary searches rely on, so code that
 * edits keys directly must do the same.
 */
#include "engine/util/curve.h"

#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float WrapInto(float time, float start, float span, WrapMode mode) {
    switch (mode) {
        case WrapMode::Loop: return start + Repeat(time - start, span);
        case WrapMode::PingPong: return start + PingPong(time - start, span);
        case WrapMode::Clamp: break;
    }
    return Clamp(time, start, start + span);
}

// Multiplying a tangent by span turns a slope per unit of time into one per segment. With values 0
// and 1, flat tangents and s = 0.25 the result is 3 * 0.0625 - 2 * 0.015625 = 0.15625. The right
// key must be later than the left, or span is not a usable divisor.
float Hermite(const Keyframe& left, const Keyframe& right, float time) {
    if (!std::isfinite(left.outTangent) || !std::isfinite(right.inTangent)) return left.value;
    const float span = right.time - left.time;
    const float s = (time - left.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.f * s3 - 3.f * s2 + 1.f) * left.value + (s3 - 2.f * s2 + s) * span * left.outTangent +
           (-2.f * s3 + 3.f * s2) * right.value + (s3 - s2) * span * right.inTangent;
}

// Zero-length spans fall back to a single key.
AnimationCurve TwoKeys(Keyframe start, Keyframe end) {
    if (start.time == end.time) return AnimationCurve({start});
    return AnimationCurve({start, end});
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
}

float AnimationCurve::WrapTime(float time) const {
    const float start = keys.front().time;
    const float span = keys.back().time - start;
    // A single key, or keys all at one time, leaves no range to wrap over.
    if (!(span > 0.f)) return time;
    if (time < start) return WrapInto(time, start, span, preWrapMode);
    if (time > start + span) return WrapInto(time, start, span, postWrapMode);
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    time = WrapTime(time);
    // The negated test also sends NaN to the first key.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than time. The two returns above rule out both ends, so
    // right - 1 exists. With keys at 0, 1, 1 and 2, time 1 starts from the second key at 1.
    const auto right = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    return Hermite(*(right - 1), *right, time);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

int AnimationCurve::AddKey(const Keyframe& key) {
    // A NaN time compares false with everything and would break the sort order.
    if (!std::isfinite(key.time)) return -1;
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierThan);
    if (at != keys.end() && at->time == key.time) return -1;
    const auto index = at - keys.begin();  // before insert, which may reallocate
    keys.insert(at, key);
    return static_cast<int>(index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Swapped times give the same slope, as both differences change sign, and the constructor
    // sorts the keys: (2, 10) to (0, 0) gives 5.
    const float slope = timeStart != timeEnd ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.f;
    return TwoKeys({timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return TwoKeys({timeStart, valueStart}, {timeEnd, valueEnd});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return TwoKeys({timeStart, value}, {timeEnd, value});
}

}  // namespace eng
