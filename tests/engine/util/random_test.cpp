/*
 * Checks the shared random generator: that a seed fixes the sequence, that ranges keep their ends,
 * and that random points and rotations have the right lengths and spread. The generator's state is
 * static, so a test that needs known draws seeds it first, and an added or reordered draw changes
 * the ones after it.
 */
#include "engine/util/random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace eng {
namespace {

// Mixes the kinds of draw, so a kind that used up a different amount of the sequence would shift
// all that follows.
std::vector<float> Draws(uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> drawn;
    for (int i = 0; i < 50; ++i) {
        drawn.push_back(Random::value());
        drawn.push_back(static_cast<float>(Random::Range(0, 1000)));
        drawn.push_back(Random::Range(-5.f, 5.f));
        drawn.push_back(Random::insideUnitSphere().x);
        drawn.push_back(Random::rotation().w);
    }
    return drawn;
}

TEST(RandomSeed, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST(RandomSeed, SequenceIsPinnedAcrossBuilds) {
    // Recorded runs replay only while these stay the same: change them only on purpose.
    Random::InitState(12345);
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(Random::Range(0, 1 << 16));
    EXPECT_EQ(drawn, (std::vector<int>{35316, 38121, 31362, 61683, 19345, 7690}));
}

TEST(RandomRange, IntExcludesTheTopAndReachesEveryOtherValue) {
    Random::InitState(7);
    std::set<int> seen;
    // With five even values, 3000 draws leave practically no chance of missing one.
    for (int i = 0; i < 3000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomRange, IntEmptyOrReversedRangeGivesMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
    EXPECT_EQ(Random::Range(4, 5), 4);
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    // The width of this range is 2^32 - 1, more than an int can hold, so it must not be computed
    // as a signed difference.
    for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(lowest, highest), highest);
}

TEST(RandomRange, FloatStaysWithinBothEnds) {
    Random::InitState(11);
    // Each starts at the opposite end, so the first draws replace them.
    float lowest = 1.f;
    float highest = -1.f;
    double sum = 0.0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Range(-1.f, 1.f);
        ASSERT_GE(v, -1.f);
        ASSERT_LE(v, 1.f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
    }
    EXPECT_LT(lowest, -0.999f);
    EXPECT_GT(highest, 0.999f);
    // The mean of 20000 even draws strays by about 0.004, so 0.02 leaves room without hiding a
    // lean.
    EXPECT_NEAR(sum / kDraws, 0.0, 0.02);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    // Reversed float ends still span the interval between them, unlike int ends, which give the
    // first argument.
    for (int i = 0; i < 100; ++i) {
        const float reversed = Random::Range(5.f, 1.f);
        EXPECT_GE(reversed, 1.f);
        EXPECT_LE(reversed, 5.f);
    }
}

TEST(RandomRange, ValueIsWithinZeroAndOne) {
    Random::InitState(3);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.f);
        // One itself is allowed, unlike the top of an int range.
        ASSERT_LE(v, 1.f);
    }
}

TEST(RandomShapes, PointsAndRotationsHaveTheirShapes) {
    Random::InitState(5);
    // Points from a single octant would average a length near 0.65, far above the 0.05 allowed
    // below; an even ball stays around 0.02.
    Vector3 sphereSum(0.f);
    for (int i = 0; i < 2000; ++i) {
        const Vector3 inside = Random::insideUnitSphere();
        ASSERT_LE(glm::length(inside), 1.f + 1e-6f);
        sphereSum += inside;
        ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.f, 1e-5f);
        ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.f + 1e-6f);
        ASSERT_NEAR(glm::length(Random::rotation()), 1.f, 1e-5f);
    }
    // Centred, not piled up in one octant.
    EXPECT_LT(glm::length(sphereSum / 2000.f), 0.05f);
}

}  // namespace
}  // namespace eng
