/*
 * Checks how a curve is evaluated from its keys and how it is built. Evaluation covers the cubic
 * between two keys, the choice of segment, wrapping outside the key range, and special input such
 * as NaN or infinite tangents. The later tests cover AddKey, the constructor and the ready-made
 * builders, all of which must leave the keys sorted by time, since the expected segments depend on
 * that order. Exact comparison is used where a stored value should come back unchanged, and a
 * tolerance where it is computed.
 */
#include "engine/util/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace eng {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(CurveEvaluate, LinearFollowsTheLineOnLongSegments) {
    // A segment of length 10 only stays straight if tangents are scaled by the segment length.
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 10, 20);
    for (float t : {0.f, 1.f, 2.5f, 5.f, 7.5f, 9.9f, 10.f}) EXPECT_NEAR(curve.Evaluate(t), 2.f * t, 1e-4f) << t;
}

TEST(CurveEvaluate, LinearBuilderTakesEndsInEitherOrder) {
    // The later end is given first. The keys are still stored by time, and the slope stays 5, so
    // time 1 gives 5.
    const AnimationCurve curve = AnimationCurve::Linear(2, 10, 0, 0);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys[0].time, 0.f);
    EXPECT_NEAR(curve.Evaluate(1), 5.f, 1e-5f);
}

TEST(CurveEvaluate, EaseInOutIsSymmetricAndFlatAtTheEnds) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 10);
    EXPECT_NEAR(curve.Evaluate(0.5f), 5.f, 1e-5f);
    // With flat ends the shape is 3s² - 2s³. At s = 0.25 that is 0.1875 - 0.03125 = 0.15625, times
    // the height of 10.
    EXPECT_NEAR(curve.Evaluate(0.25f), 1.5625f, 1e-5f);
    for (float t : {0.1f, 0.2f, 0.3f, 0.4f}) {
        // Two times equally far from the middle must add up to the full height.
        EXPECT_NEAR(curve.Evaluate(t) + curve.Evaluate(1.f - t), 10.f, 1e-4f) << t;
    }
    EXPECT_LT(curve.Evaluate(0.05f), 0.1f);  // a straight line would be at 0.5
}

TEST(CurveEvaluate, HermiteUsesOutTangentOfLeftAndInTangentOfRight) {
    // A key lists time, value, in tangent and out tangent. Both values are 0, so only the tangents
    // count: 1/8 * 1 * 2 plus -1/8 * -1 * 2 gives 0.5.
    AnimationCurve curve({{0, 0, 0, 1}, {2, 0, -1, 0}});
    // h10 and h11 at s = 0.5 are 1/8 and -1/8, each times the segment length 2.
    EXPECT_NEAR(curve.Evaluate(1), 0.5f, 1e-5f);
    curve.keys[0].inTangent = 100.f;  // in of the first and out of the last key never apply
    curve.keys[1].outTangent = 100.f;
    EXPECT_NEAR(curve.Evaluate(1), 0.5f, 1e-5f);
}

TEST(CurveEvaluate, PicksTheSegmentAroundTheTime) {
    // Keys without tangents are flat, so half way between 0 and 4 the value is 2. Times that fall
    // on a key must give its value exactly where two segments meet.
    const AnimationCurve curve({{0, 0}, {1, 4}, {3, 4}, {4, 0}});
    struct Case {
        float t, value;
    };
    for (const auto& c : std::vector<Case>{{0, 0}, {0.5f, 2}, {1, 4}, {2, 4}, {3, 4}, {3.5f, 2}, {4, 0}}) {
        EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-5f) << c.t;
    }
}

TEST(CurveEvaluate, WrapModesOutsideTheKeys) {
    struct Case {
        WrapMode mode;
        float t, value;
    };
    // A loop moves negative times up by whole lengths, so -0.25 becomes 0.75 rather than 0.25.
    // PingPong runs backwards on odd passes: 1.25 gives 0.75, while 2.5 is on a forward pass again
    // and gives 0.5.
    const std::vector<Case> cases = {
        {WrapMode::Clamp, -1.f, 0.f},     {WrapMode::Clamp, 2.f, 1.f},      {WrapMode::Once, 1.25f, 1.f},
        {WrapMode::Loop, 1.25f, 0.25f},   {WrapMode::Loop, -0.25f, 0.75f},  {WrapMode::Loop, 3.5f, 0.5f},
        {WrapMode::PingPong, 1.25f, 0.75f}, {WrapMode::PingPong, -0.25f, 0.25f}, {WrapMode::PingPong, 2.5f, 0.5f},
    };
    for (const auto& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        // Each mode applies only on its own side.
        if (c.t < 0) {
            curve.preWrapMode = c.mode;
            // The other side gets Loop as a decoy. If it were consulted by mistake, Clamp at -1
            // would still be told apart by the remaining cases.
            curve.postWrapMode = WrapMode::Loop;
        } else {
            curve.postWrapMode = c.mode;
            curve.preWrapMode = WrapMode::Loop;
        }
        EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-5f) << "mode " << static_cast<int>(c.mode) << " t " << c.t;
    }
}

TEST(CurveEvaluate, WrapsAroundAKeyRangeNotStartingAtZero) {
    AnimationCurve curve = AnimationCurve::Linear(10, 0, 12, 2);
    curve.postWrapMode = WrapMode::Loop;
    // The range is 2 long and starts at 10. 13 is 3 past the start and loops to 1 past it, while
    // 13.5 is 3.5 past and on the way back, which leaves 4 - 3.5 = 0.5.
    EXPECT_NEAR(curve.Evaluate(13), 1.f, 1e-5f);
    curve.postWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(curve.Evaluate(13.5f), 0.5f, 1e-5f);
}

TEST(CurveEvaluate, DegenerateCurves) {
    // No keys means 0.
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.f);
    AnimationCurve single({{2, 7}});
    // A single key has a range of length zero, so looping must not divide by it. The key's value
    // is returned at all times.
    single.postWrapMode = WrapMode::Loop;
    for (float t : {-5.f, 2.f, 100.f}) EXPECT_EQ(single.Evaluate(t), 7.f) << t;
    const AnimationCurve curve = AnimationCurve::Linear(0, 3, 1, 5);
    // NaN gives the first key's value and positive infinity the last one's, so neither spreads
    // into the result.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3.f);
    EXPECT_EQ(curve.Evaluate(kInfinity), 5.f);
}

TEST(CurveEvaluate, InfiniteTangentHoldsTheLeftValue) {
    // An infinite out tangent turns the segment into a step. The left value holds right up to the
    // next key, whose own value applies from its exact time.
    const AnimationCurve outStep({{0, 1, 0, kInfinity}, {1, 5}, {2, 9}});
    EXPECT_EQ(outStep.Evaluate(0.5f), 1.f);
    EXPECT_EQ(outStep.Evaluate(0.999f), 1.f);
    EXPECT_EQ(outStep.Evaluate(1.f), 5.f);
    EXPECT_GT(outStep.Evaluate(1.5f), 5.f);  // the next segment is smooth again

    // An infinite in tangent on the right key has the same effect, and a negative sign makes no
    // difference.
    const AnimationCurve inStep({{0, 1}, {1, 5, -kInfinity, 0}});
    EXPECT_EQ(inStep.Evaluate(0.7f), 1.f);
    EXPECT_EQ(inStep.Evaluate(1.f), 5.f);
}

TEST(CurveBuild, AddKeyKeepsKeysSortedAndReturnsTheIndex) {
    AnimationCurve curve;
    // The index is where the key lands at that moment. The key at time 2 is first at 0 and is
    // pushed to 2 by the two inserted before it.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(Keyframe{3, 30, 1, 1}), 3);
    ASSERT_EQ(curve.length(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(curve.keys[i].time, static_cast<float>(i));
    // The overload taking a whole key keeps the tangents it was given.
    EXPECT_EQ(curve.keys[3].outTangent, 1.f);
}

TEST(CurveBuild, AddKeyRejectsTakenAndNonFiniteTimes) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    // A taken time returns -1 and the old key stays, so the curve still gives 1 there and not 99.
    // NaN and infinity are refused too, as NaN could not be ordered among the keys.
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 1), -1);
    EXPECT_EQ(curve.AddKey(kInfinity, 1), -1);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.Evaluate(1), 1.f);
}

TEST(CurveBuild, ConstructorSortsKeys) {
    const AnimationCurve curve({{3, 3}, {1, 1}, {2, 2}});
    EXPECT_EQ(curve.keys[0].time, 1.f);
    EXPECT_EQ(curve.keys[2].time, 3.f);
}

TEST(CurveBuild, Builders) {
    const AnimationCurve constant = AnimationCurve::Constant(0, 2, 5);
    // The times lie before, on, between and after the keys, and the value is the same throughout.
    for (float t : {-1.f, 0.f, 1.f, 3.f}) EXPECT_EQ(constant.Evaluate(t), 5.f) << t;
    // Zero-length ranges give one key instead of a segment of length zero.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 3).length(), 1);
    EXPECT_EQ(AnimationCurve::EaseInOut(1, 2, 1, 3).length(), 1);
    // Constant over an empty range still answers with its value, even before its only time.
    EXPECT_EQ(AnimationCurve::Constant(1, 1, 4).Evaluate(0), 4.f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The two tangents that face the segment are zero, which is what makes the ends flat.
    EXPECT_EQ(ease.keys[0].outTangent, 0.f);
    EXPECT_EQ(ease.keys[1].inTangent, 0.f);
}

}  // namespace
}  // namespace eng
