/*
 * Checks the engine's rotations, vectors, scalars and colours against values that can be worked
 * out by hand. The first rotation tests fix the conventions: degrees, z forward, and z applied
 * before x before y. Later ones build their expected rotations with Euler and measure the
 * difference with Angle, so a fault in either of those shows up in many tests at once. Computed
 * results get a tolerance, while results that must be returned untouched, such as a reached target
 * or the answer for zero input, are compared exactly, and two tests compare bit by bit.
 */
#include "engine/math/math.h"
#include "engine/math/held_euler.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace eng {
namespace {

// Compares each component on its own, so a failure shows which axis is off. The default tolerance
// suits values near 1; callers comparing degrees pass a wider one.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- rotations ----

struct EulerCase {
    // Degrees about x, y and z, in that order.
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(MathRotation, EulerRotatesInTheGameConventions) {
    // Worked example for {90, 0, 90} on right: z turns right into up, then x turns up into
    // forward. With x first, right would stay put and z would turn it into up.
    const std::vector<EulerCase> cases = {
        {{0, 90, 0}, kForward, kRight},
        {{0, -90, 0}, kForward, kLeft},
        {{0, 180, 0}, kForward, kBack},
        {{90, 0, 0}, kForward, kDown},
        {{-90, 0, 0}, kForward, kUp},
        {{0, 0, 90}, kRight, kUp},
        // Two axes at once: these only come out right when z applies first, then x, then y.
        {{90, 90, 0}, kUp, kRight},
        {{0, 90, 90}, kRight, kUp},
        {{90, 0, 90}, kRight, kForward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Euler(c.euler) * c.input, c.expected);
    }
}

TEST(MathRotation, CrossProductIsLeftHanded) {
    // The sign of the product and the choice of z as forward belong together: right x up must give
    // forward, not back, or everything built from cross products is mirrored.
    ExpectNear(Cross(kRight, kUp), kForward);
    ExpectNear(Cross(kUp, kForward), kRight);
}

TEST(MathRotation, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Negative angles come back with 360 added, -10 as 350, and full turns are dropped, 765 as 45.
    // The two cases pitched to 90 and -90 keep roll at zero, so that yaw is still well defined.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 359, 0}, {0, 359, 0}},
        {{0, 720 + 45, 0}, {0, 45, 0}},
        {{90, 45, 0}, {90, 45, 0}},
        {{-90, 45, 0}, {270, 45, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectNear(EulerAngles(Euler(c.in)), c.out, 2e-3f);
    }
}

TEST(MathRotation, EulerAnglesAtGimbalLockFoldsRollIntoYaw) {
    // Pitched straight down only y - z is defined; straight up only y + z.
    const Vector3 down = EulerAngles(Euler(90, 30, 20));
    // 30 - 20 = 10: the whole remaining turn is reported as yaw and roll reads 0.
    ExpectNear(down, {90, 10, 0}, 2e-3f);
    const Vector3 up = EulerAngles(Euler(270, 30, 20));
    // 30 + 20 = 50, again with roll at 0.
    ExpectNear(up, {270, 50, 0}, 2e-3f);
}

TEST(MathRotation, EulerRoundTripsAsTheSameRotation) {
    // Every combination of 11 angles, with values just beside 90 and 270, where pitch nears gimbal
    // lock.
    const std::vector<float> angles = {0, 45, 90, 180, 270, 359, 12.5f, -30, 89.999f, 90.001f, 269.99f};
    for (float x : angles) {
        for (float y : angles) {
            for (float z : angles) {
                const Quaternion q = Euler(x, y, z);
                const Vector3 back = EulerAngles(q);
                SCOPED_TRACE(testing::Message() << "euler " << x << "," << y << "," << z);
                // The rotations are compared and not the angles, because different angles can mean
                // the same rotation: (180, y, z) equals (0, y + 180, z + 180).
                EXPECT_LT(Angle(q, Euler(back)), 0.01f);
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(back[i], 0.f);
                    // The upper end is excluded. A tiny negative angle plus 360 rounds to exactly
                    // 360 in float, and that has to be wrapped to 0.
                    EXPECT_LT(back[i], 360.f);
                }
            }
        }
    }
}

TEST(MathRotation, AngleAxisMatchesEuler) {
    EXPECT_LT(Angle(AngleAxis(90, kUp), Euler(0, 90, 0)), 1e-3f);
    EXPECT_LT(Angle(AngleAxis(30, Vector3(2, 0, 0)), Euler(30, 0, 0)), 1e-3f);  // axis need not be unit
    // A zero axis gives no direction to turn about, so the result is exactly the identity and not
    // NaN.
    EXPECT_EQ(AngleAxis(45, Vector3(0.f)), glm::identity<Quaternion>());
}

TEST(MathRotation, AngleBetweenRotations) {
    const Quaternion identity = glm::identity<Quaternion>();
    EXPECT_NEAR(Angle(identity, Euler(0, 30, 0)), 30.f, 1e-3f);
    // Through zero the way is 20 degrees; the long way round would be 340.
    EXPECT_NEAR(Angle(Euler(0, 350, 0), Euler(0, 10, 0)), 20.f, 1e-3f);
    // The cosine of so small an angle rounds to 1 in float, so an arc cosine alone would give 0
    // here.
    EXPECT_NEAR(Angle(identity, AngleAxis(0.001f, kUp)), 0.001f, 1e-5f);  // small angles stay exact
    const Quaternion q = Euler(10, 20, 30);
    EXPECT_NEAR(Angle(q, -q), 0.f, 1e-4f);  // q and -q are the same rotation
}

TEST(MathRotation, LookRotationPointsForwardWithUpright) {
    const std::vector<Vector3> directions = {kForward, kRight, kBack, kLeft, {1, 1, 1}, {0.2f, -3, 1}};
    for (Vector3 direction : directions) {
        SCOPED_TRACE(testing::Message() << "dir " << direction.x << "," << direction.y << "," << direction.z);
        const Quaternion q = LookRotation(direction);
        // Most of the later directions are not unit length, so only the direction has to match.
        ExpectNear(q * kForward, Normalized(direction));
        EXPECT_NEAR((q * kRight).y, 0.f, 1e-5f);  // no roll
        // A rotation turned upside down also has a level right axis, so the check above cannot
        // tell it apart; this one can.
        EXPECT_GT((q * kUp).y, 0.f);
    }
}

TEST(MathRotation, LookRotationEdgeCases) {
    EXPECT_EQ(LookRotation(Vector3(0.f)), glm::identity<Quaternion>());
    ExpectNear(LookRotation(kUp) * kForward, kUp);  // up along forward: any roll, no NaN
    ExpectNear(LookRotation(kDown) * kForward, kDown);
    // The second argument is the wanted up. It is at right angles to forward here, so it can be
    // met exactly.
    const Quaternion rolled = LookRotation(kForward, kRight);
    ExpectNear(rolled * kUp, kRight);
}

TEST(MathRotation, FromToRotationMapsOneDirectionOntoAnother) {
    // The last two pairs point in opposite directions. Any axis at right angles gives a valid half
    // turn there, so the test asks only where the direction ends up.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {kForward, kRight}, {kUp, {1, 1, 0}}, {{3, 0, 0}, {0, 0, -2}}, {kForward, kBack}, {kUp, kDown}};
    for (const auto& [from, to] : cases) {
        ExpectNear(FromToRotation(from, to) * Normalized(from), Normalized(to));
    }
    EXPECT_EQ(FromToRotation(Vector3(0.f), kUp), glm::identity<Quaternion>());
}

TEST(MathRotation, SlerpAndRotateTowards) {
    const Quaternion identity = glm::identity<Quaternion>();
    const Quaternion quarter = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(Slerp(identity, quarter, 0.5f), Euler(0, 45, 0)), 0.f, 1e-3f);
    // t is cut to 1, so 2 gives the end rotation, while the unclamped version below goes on to 180
    // degrees.
    EXPECT_NEAR(Angle(Slerp(identity, quarter, 2.f), quarter), 0.f, 1e-3f);
    EXPECT_NEAR(Angle(SlerpUnclamped(identity, quarter, 2.f), Euler(0, 180, 0)), 0.f, 1e-2f);
    // The short way round: 270 degrees is -90.
    EXPECT_NEAR(Angle(Slerp(identity, Euler(0, 270, 0), 0.5f), Euler(0, -45, 0)), 0.f, 1e-3f);

    const Quaternion step = RotateTowards(identity, quarter, 30);
    // The step covers 30 of the 90 degrees, which leaves 60. Checking both shows that it moved
    // along the direct way and not off to the side.
    EXPECT_NEAR(Angle(identity, step), 30.f, 1e-3f);
    EXPECT_NEAR(Angle(step, quarter), 60.f, 1e-3f);
    // When the step is longer than the way, the target itself is returned and not a computed
    // neighbour, so callers can test for arrival with ==.
    EXPECT_EQ(RotateTowards(identity, quarter, 200), quarter);
    // Start and target are equal here, so there is no angle to divide the step by.
    EXPECT_EQ(RotateTowards(quarter, quarter, 5), quarter);
}

TEST(MathRotation, InverseUndoesRotation) {
    const Quaternion q = Euler(10, 70, -40);
    // The inverse goes on the left because the right-hand rotation is applied to the vector first.
    ExpectNear(Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3});
}

// ---- vectors ----

TEST(MathVector, AnglesBetweenVectors) {
    EXPECT_NEAR(Angle(kForward, kRight), 90.f, 1e-4f);
    // Length plays no part in the angle.
    EXPECT_NEAR(Angle(kForward, Vector3(0, 0, 5)), 0.f, 1e-4f);
    EXPECT_NEAR(Angle(kForward, kBack), 180.f, 1e-4f);
    // A zero vector has no direction; the answer is 0 and not the NaN that dividing by its length
    // would give.
    EXPECT_EQ(Angle(Vector3(0.f), kUp), 0.f);
    // Positive about up turns forward to the right, as Euler(0, 90, 0) does.
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90.f, 1e-4f);
    EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90.f, 1e-4f);
}

TEST(MathVector, MoveTowardsStopsAtTarget) {
    // The way is 5 long, so a step of 2 covers two fifths of it: (1.2, 1.6, 0).
    ExpectNear(MoveTowards(Vector3(0.f), Vector3(3, 4, 0), 2.f), {1.2f, 1.6f, 0});
    // A step exactly as long as the way already counts as arriving and returns the target exactly.
    EXPECT_EQ(MoveTowards(Vector3(0.f), Vector3(3, 4, 0), 5.f), Vector3(3, 4, 0));
    EXPECT_EQ(MoveTowards(Vector3(0.f), Vector3(3, 4, 0), 100.f), Vector3(3, 4, 0));
    // With no distance left there is nothing to divide by, and the point must stay where it is.
    EXPECT_EQ(MoveTowards(Vector3(1, 1, 1), Vector3(1, 1, 1), 1.f), Vector3(1, 1, 1));
    const Vector2 flat = MoveTowards(Vector2(0.f), Vector2(0, 10), 4.f);
    EXPECT_NEAR(flat.y, 4.f, 1e-6f);
    EXPECT_EQ(MoveTowards(Vector2(0.f), Vector2(0, 10), 11.f), Vector2(0, 10));
}

TEST(MathVector, NormalizedKeepsZeroAtZero) {
    EXPECT_EQ(Normalized(Vector3(0.f)), Vector3(0.f));
    // Vectors this short count as zero, so rounding noise is not blown up into a full-length
    // direction.
    EXPECT_EQ(Normalized(Vector3(1e-7f, 0, 0)), Vector3(0.f));
    ExpectNear(Normalized(Vector3(3, 4, 0)), {0.6f, 0.8f, 0});
    EXPECT_EQ(Normalized(Vector2(0.f)), Vector2(0.f));
    EXPECT_NEAR(Normalized(Vector2(0, -5)).y, -1.f, 1e-6f);
}

TEST(MathVector, ClampMagnitude) {
    const Vector3 v(3, 4, 0);
    // Length 5 cut to 2 scales the vector by 0.4 and keeps its direction.
    ExpectNear(ClampMagnitude(v, 2), {1.2f, 1.6f, 0});
    EXPECT_EQ(ClampMagnitude(v, 10), v);
    // A negative limit gives zero; scaling by it would turn the vector round.
    EXPECT_EQ(ClampMagnitude(v, -1), Vector3(0.f));
    // The 2D overload, with (6, 8) of length 10 cut to 5. The result is widened to three
    // components to measure it.
    EXPECT_NEAR(Magnitude(Vector3(ClampMagnitude(Vector2(6, 8), 5), 0)), 5.f, 1e-5f);
}

TEST(MathVector, ProjectionAndReflection) {
    // The length of the axis cancels out: the dot product 10 over the squared length 25, times 5,
    // is 2.
    ExpectNear(Project({1, 2, 3}, {0, 5, 0}), {0, 2, 0});
    EXPECT_EQ(Project({1, 2, 3}, Vector3(0.f)), Vector3(0.f));
    ExpectNear(ProjectOnPlane({1, 2, 3}, kUp), {1, 0, 3});
    // The part along the normal changes sign and the rest is kept, so a downward path bounces up.
    ExpectNear(Reflect({1, -1, 0}, kUp), {1, 1, 0});
}

TEST(MathVector, LerpAndSlerpClampT) {
    EXPECT_EQ(Lerp(Vector3(0.f), Vector3(10.f), 1.5f), Vector3(10.f));
    EXPECT_EQ(Lerp(Vector2(0.f), Vector2(10.f), -1.f), Vector2(0.f));
    ExpectNear(Slerp(kForward, kRight, 0.5f), Normalized(Vector3(1, 0, 1)));
    ExpectNear(Slerp(kForward, kRight, 3.f), kRight);
    // Length is blended separately from direction: halfway between 2 and 4 is 3. A straight blend
    // of the two vectors would come out shorter.
    EXPECT_NEAR(Magnitude(Slerp(kForward * 2.f, kRight * 4.f, 0.5f)), 3.f, 1e-5f);
    // Opposite vectors leave the plane of the turn open, so only the length and the right angle to
    // the start are checked, not which side it goes.
    const Vector3 halfway = Slerp(kForward, kBack, 0.5f);
    EXPECT_NEAR(Magnitude(halfway), 1.f, 1e-5f);
    EXPECT_NEAR(Dot(halfway, kForward), 0.f, 1e-5f);
    // A zero vector has no direction to turn from, so this is a straight blend from 0 to up.
    ExpectNear(Slerp(Vector3(0.f), kUp, 0.5f), {0, 0.5f, 0});
}

TEST(MathVector, DistanceAndScale) {
    // The difference is (0, 3, 4), whose length is 5.
    EXPECT_FLOAT_EQ(Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.f);
    EXPECT_FLOAT_EQ(Distance(Vector2(0, 0), Vector2(3, 4)), 5.f);
    EXPECT_FLOAT_EQ(SqrMagnitude(Vector3(1, 2, 2)), 9.f);
    EXPECT_EQ(Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
}

// ---- scalars ----

TEST(MathScalar, ClampKeepsTheCommonType) {
    // Mixed arguments must meet in float. Were the result an int, the 0.5 further down would be
    // cut to 0. These two lines are checked when compiling.
    static_assert(std::is_same_v<decltype(Clamp(1.5f, 0, 1)), float>);
    static_assert(std::is_same_v<decltype(Clamp(5, 0, 3)), int>);
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    EXPECT_EQ(Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_EQ(Clamp(-0.5f, 0, 1), 0.f);
    EXPECT_EQ(Clamp01(1.5f), 1.f);
}

TEST(MathScalar, LerpFamily) {
    // Whole-number ends still give a fractional result.
    EXPECT_EQ(Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_EQ(Lerp(0, 10, 1.5f), 10.f);
    EXPECT_EQ(LerpUnclamped(0, 10, 1.5f), 15.f);
    EXPECT_EQ(InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(InverseLerp(10, 20, 30), 1.f);
    // An empty range would divide by zero; it answers 0 whatever the value.
    EXPECT_EQ(InverseLerp(5, 5, 7), 0.f);
    EXPECT_EQ(SmoothStep(0, 10, 0.5f), 5.f);
    // t * t * (3 - 2t) with t = 0.25 is 0.0625 * 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(SmoothStep(0, 1, 0.25f), 0.15625f);
    EXPECT_EQ(SmoothStep(0, 10, 2.f), 10.f);
}

TEST(MathScalar, MoveTowardsNeverOvershoots) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // maxDelta is a distance without direction: from -2 towards -5 by 1 gives -3. The values are
    // small whole numbers, exact in float, so they can be compared with ==.
    for (const auto& c : std::vector<Case>{
             {0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 3, 7}, {5, 5, 1, 5}, {0, 1, 1, 1}, {-2, -5, 1, -3}}) {
        EXPECT_EQ(MoveTowards(c.current, c.target, c.maxDelta), c.expected)
            << c.current << " -> " << c.target << " by " << c.maxDelta;
    }
}

TEST(MathScalar, AnglesWrap) {
    struct Case {
        float current, target, delta;
    };
    // The result is the shortest turn, above -180 and up to 180. Exactly half a turn comes out
    // positive, even from 540, and 0 to -190 is 170 the other way.
    for (const auto& c : std::vector<Case>{
             {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 540, 180}, {0, -190, 170}, {720, 0, 0}}) {
        EXPECT_NEAR(DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
    }
    EXPECT_NEAR(MoveTowardsAngle(350, 10, 5), 355.f, 1e-4f);
    // The way is only 20 degrees, so the step arrives, and the target comes back as it was given,
    // 10 and not 370.
    EXPECT_NEAR(MoveTowardsAngle(350, 10, 30), 10.f, 1e-4f);
    // The result is not wrapped: half of the 20 degrees is added to 350. On the next line t is cut
    // to 1, which gives 370 and not 10.
    EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360.f, 1e-4f);
    EXPECT_NEAR(LerpAngle(350, 10, 2.f), 370.f, 1e-4f);
}

TEST(MathScalar, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat stays within the length even for negative time: -0.25 becomes 0.75. PingPong has a
    // period of twice the length: 4.5 with length 3 is on its way back, at 6 - 4.5 = 1.5.
    for (const auto& c : std::vector<Case>{{0.5f, 1, 0.5f, 0.5f},
                                           {1.5f, 1, 0.5f, 0.5f},
                                           {2.25f, 1, 0.25f, 0.25f},
                                           {-0.25f, 1, 0.75f, 0.25f},
                                           {7.5f, 3, 1.5f, 1.5f},
                                           {4.5f, 3, 1.5f, 1.5f}}) {
        EXPECT_NEAR(Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
}

// A looping clip's time goes through this every frame: it must give the library's bits.
TEST(MathScalar, FmodGivesTheLibrarysBits) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float tiny = std::numeric_limits<float>::denorm_min(), big = std::numeric_limits<float>::max();
    // Hand-picked edges: signed zeros, neighbours of a whole length, zero, negative, infinite and
    // NaN arguments, subnormals, and values around 2 to the 24th, from where a float no longer
    // holds every whole number.
    std::vector<std::pair<float, float>> cases = {
        {0.f, 1.f}, {-0.f, 1.f}, {1.f, 1.f}, {2.f, 1.f}, {3.f, 1.5f}, {0.99999994f, 1.f}, {1.0000001f, 1.f},
        {7.5f, 3.f}, {-7.5f, 3.f}, {5.f, 0.f}, {5.f, -2.f}, {5.f, inf}, {inf, 2.f}, {nan, 2.f}, {2.f, nan},
        {16777216.f, 1.f}, {16777215.f, 1.f}, {33554432.f, 3.f}, {big, 0.1f}, {big, big}, {tiny, tiny},
        {1.f, tiny}, {3.f * tiny, 2.f * tiny}, {0.1f, 0.1f}, {0.3f, 0.1f}, {1e30f, 1e-30f}, {123.456f, 0.8333333f}};
    // A fixed seed, so a failing pair turns up again on the next run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> mantissa(1.f, 2.f);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        float length = std::ldexp(mantissa(random), exponent(random));
        // The ratio of t to length runs from 1/32 to just under 2 to the 26th, so the quotient
        // goes from below one to more digits than a float can hold.
        float t = length * std::ldexp(mantissa(random), exponent(random) / 2 + 10);
        cases.push_back({t, length});
        // The same length with a time rounded to about a whole multiple of it. There a quotient
        // that is off by one turns a remainder near 0 into one near the full length.
        cases.push_back({std::floor(t / length) * length, length});
    }
    for (auto [t, length] : cases) {
        float expected = std::fmod(t, length), got = Fmod(t, length);
        // NaN has many bit patterns, so here only being NaN is asked for. All other results are
        // compared by bits, which also tells -0 from 0.
        if (std::isnan(expected)) EXPECT_TRUE(std::isnan(got)) << t << " % " << length;
        else EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected)) << t << " % " << length;
    }
}

// Items spin by the same step each frame through a kept rotation: it must be the one Euler
// gives for the angles asked now, never one kept from angles that only compare equal.
TEST(MathRotation, AHeldEulerGivesEulersBitsForTheAnglesAskedNow) {
    // The order matters, since each entry meets the rotation kept from the ones before. Repeats
    // ask for the same angles again, 0 and -0 compare equal but differ in bits, and 60.000004 is
    // the next float after 60.
    const Vector3 cases[] = {{0, 0, -0.8888889f}, {0, 0, -0.8888889f}, {0, 0, 0.f},         {0, 0, -0.f},
                             {0, 0, -0.f},        {-0.f, 0, 0},         {0, -0.f, 0},        {0, 0, 1.7777778f},
                             {30, 45, 60},        {30, 45, 60},         {30, 45, 60.000004f}, {0, 0, -0.8888889f}};
    // One object for the whole loop; a new one for each entry would have nothing kept and would
    // prove nothing.
    HeldEuler held;
    for (const Vector3& e : cases) {
        Quaternion got = held.Of(e), expected = Euler(e);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i]), std::bit_cast<std::uint32_t>(expected[i]))
                << e.x << " " << e.y << " " << e.z << " component " << i;
    }
}

TEST(MathScalar, SignAndApproximately) {
    // Zero counts as positive, whichever sign it carries, so the result is never 0.
    EXPECT_EQ(Sign(0.f), 1.f);
    EXPECT_EQ(Sign(-0.f), 1.f);
    EXPECT_EQ(Sign(-2.f), -1.f);
    EXPECT_TRUE(Approximately(1.f, 1.f + 1e-7f));
    // The tolerance grows with the values: this gap of about 0.0001 passes at 1000, while 0.001 at
    // 1 does not.
    EXPECT_TRUE(Approximately(1000.f, 1000.0001f));
    EXPECT_TRUE(Approximately(0.f, 0.f));
    EXPECT_FALSE(Approximately(1.f, 1.001f));
    // Near zero the tolerance is smaller than 1e-10, so a tiny value is still told apart from 0.
    EXPECT_FALSE(Approximately(0.f, 1e-10f));
}

TEST(MathScalar, IntegerRounding) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // Halves round to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2.
    for (const auto& c : std::vector<Case>{{2.5f, 2, 2, 3},
                                           {3.5f, 4, 3, 4},
                                           {-2.5f, -2, -3, -2},
                                           {2.4f, 2, 2, 3},
                                           {-2.6f, -3, -3, -2},
                                           {-0.5f, 0, -1, 0},
                                           {7.f, 7, 7, 7}}) {
        EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
    }
    // Converting a float outside the range of int is undefined in C++, so such values have to be
    // caught first: they stop at the limits, and NaN gives 0.
    EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathScalar, SmoothDampApproachesWithoutOvershoot) {
    float value = 0.f;
    // SmoothDamp updates this on each call, and it has to be carried from frame to frame for the
    // motion to be smooth.
    float velocity = 0.f;
    const float dt = 1.f / 90.f;
    // 900 frames at 90 per second are 10 seconds, long compared with the smoothing time of 0.3.
    for (int frame = 0; frame < 900; ++frame) {
        const float next = SmoothDamp(value, 10.f, velocity, 0.3f, 20.f, dt);
        ASSERT_GE(next, value) << "frame " << frame;
        ASSERT_LE(next, 10.f) << "frame " << frame;
        // At most 20 / 90, about 0.222, per frame; the factor 1.001 leaves room for rounding.
        ASSERT_LE(next - value, 20.f * dt * 1.001f) << "frame " << frame;  // maxSpeed holds
        value = next;
    }
    EXPECT_NEAR(value, 10.f, 1e-3f);
}

TEST(MathScalar, SmoothDampWithoutTimeStaysPut) {
    float velocity = 3.f;
    // A frame without time must neither move the value nor divide by dt. The velocity stays too,
    // so the motion goes on afterwards as if nothing had happened.
    EXPECT_EQ(SmoothDamp(1.f, 10.f, velocity, 0.3f, 100.f, 0.f), 1.f);
    EXPECT_EQ(velocity, 3.f);
}

TEST(MathScalar, DegreeConversions) {
    EXPECT_FLOAT_EQ(180.f * Deg2Rad, std::numbers::pi_v<float>);
    EXPECT_FLOAT_EQ(std::numbers::pi_v<float> * Rad2Deg, 180.f);
}

// ---- colour ----

TEST(MathColor, DefaultsAndArithmetic) {
    EXPECT_EQ(Color{}, Color::white());
    EXPECT_EQ(Color::clear().a, 0.f);
    // Alpha is blended like the other channels; both ends are opaque, so it stays 1.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::clear(), 2.f), Color::clear());
    // Scaling takes alpha along: half of white is also half transparent.
    EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(0.5f * Color::white(), Color::white() * 0.5f);
    // Colours multiply channel by channel, alpha included: 1 * 0.5 for red, 0 for green and blue,
    // 1 * 1 for alpha.
    EXPECT_EQ(Color::red() * Color::gray(), (Color{0.5f, 0.f, 0.f, 1.f}));
    // Equality is exact and includes alpha, so a difference of 0.001 there is enough.
    EXPECT_FALSE(Color::gray() == (Color{0.5f, 0.5f, 0.5f, 0.999f}));
}

}  // namespace
}  // namespace eng
