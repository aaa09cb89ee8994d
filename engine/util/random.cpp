/*
 * Draws floats, integers, points and rotations from one shared generator state of four 32-bit
 * words. Each draw ends in NextBits, which steps that state, so the order of calls decides the
 * results as much as the seed does. Points are found by drawing again until one fits, so they use
 * up a varying number of steps.
 */
#include "engine/util/random.h"

#include <array>

namespace eng {

namespace {

using State = std::array<uint32_t, 4>;

constexpr uint32_t kDefaultSeed = 0x4C17A7C0u;

constexpr uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// SplitMix64 never yields two zero outputs in a row, so the state is never all zero.
constexpr State Seeded(uint32_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    return {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
            static_cast<uint32_t>(b >> 32)};
}

// Initialised at compile time, so a draw from another file's static initialiser finds a valid
// state.
constinit State gState = Seeded(kDefaultSeed);

constexpr uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t NextBits() {
    State& s = gState;
    // The result comes from the state before the step, and t saves the shifted s[1] before the
    // xors below overwrite it.
    const uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

// Unbiased draw in [0, bound) by multiply-and-reject.
uint32_t Below(uint32_t bound) {
    // The high half of the product is the draw, the low half tells whether to reject it. For bound
    // 6 the threshold is 4: bits 0x80000000 give high 3, low 0 and are drawn again, while
    // 0x80000001 gives high 3, low 6 and returns 3.
    uint64_t product = static_cast<uint64_t>(NextBits()) * bound;
    auto low = static_cast<uint32_t>(product);
    // The threshold is always below bound, so a low half of at least bound passes without the slow
    // modulo.
    if (low < bound) {
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextBits()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

// Rejection sampling keeps every sample to plain arithmetic and sqrt, which are exact in IEEE
// everywhere, unlike sin and cos from the C library.
template <class V>
V InsideUnitBall() {
    for (;;) {
        V v;
        for (int i = 0; i < V::length(); ++i) v[i] = Random::Range(-1.f, 1.f);
        if (glm::dot(v, v) <= 1.f) return v;
    }
}

template <class V>
V OnUnitSphere() {
    for (;;) {
        const V v = InsideUnitBall<V>();
        const float sqrLength = glm::dot(v, v);
        // A point at or near the centre is drawn again: zero length has no direction, and a tiny
        // one would magnify rounding errors.
        if (sqrLength > 1e-6f) return v / std::sqrt(sqrLength);
    }
}

}  // namespace

void Random::InitState(uint32_t seed) { gState = Seeded(seed); }

float Random::value() {
    constexpr uint32_t kTop = (1u << 24) - 1u;  // 24 bits fill a float's mantissa exactly
    return static_cast<float>(NextBits() >> 8) / static_cast<float>(kTop);
}

float Random::Range(float min, float max) {
    const float drawn = min + (max - min) * value();
    // Rounding can carry the sum just past an end, so it is clamped. Ordering the ends first lets
    // min be greater than max.
    return Clamp(drawn, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits because the span can exceed an int: from the lowest int to the highest
    // it is 4294967295, which still fits uint32_t.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

Vector3 Random::insideUnitSphere() { return InsideUnitBall<Vector3>(); }
Vector3 Random::onUnitSphere() { return OnUnitSphere<Vector3>(); }
Vector2 Random::insideUnitCircle() { return InsideUnitBall<Vector2>(); }

Quaternion Random::rotation() {
    // Uniform points on the unit sphere in four dimensions are uniform rotations, which three
    // random angles would not be.
    const Vector4 v = OnUnitSphere<Vector4>();
    return Quaternion(v.w, v.x, v.y, v.z);
}

}  // namespace eng
