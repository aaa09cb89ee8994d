// The quick box test of trigger pairs against Bullet's own box test, which it stands in for.
#include "engine/physics/box_overlap.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using eng::detail::BoxesMeet;
using eng::detail::HowBoxesMeet;

// Whether Bullet's box test gives a point at or inside contact: what makes a trigger touch.
bool BulletTouches(const btTransform& a, const btVector3& ha, const btTransform& b, const btVector3& hb) {
    struct Nearest : btDiscreteCollisionDetectorInterface::Result {
        bool touches = false;
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
            touches = touches || depth <= 0;
        }
    } result;
    btBoxShape boxA(ha), boxB(hb);
    btBoxBoxDetector detector(&boxA, &boxB);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = a;
    input.m_transformB = b;
    detector.getClosestPoints(input, result, nullptr);
    return result.touches;
}

class Sequence {
public:
    float Next(float lo, float hi) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * static_cast<float>(state_ >> 40) / static_cast<float>(1u << 24);
    }

private:
    std::uint64_t state_ = 12345;
};

struct Setting {
    const char* name;
    bool turnA, turnB;
    // Where the pair stands: rounding grows with the distance from the origin.
    float far;
};

// Boxes of many sizes, turned or not, at many offsets around one another; wherever the quick
// test answers, Bullet's test answers the same, and the quick test answers most of them.
TEST(BoxOverlap, AnswersAsBulletsBoxTestWhereverItAnswers) {
    const Setting settings[] = {
        {"both unturned", false, false, 0},     {"both unturned, far out", false, false, 600},
        {"one turned", false, true, 0},         {"both turned", true, true, 0},
        {"both turned, far out", true, true, 600},
    };
    Sequence random;
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        int overlaps = 0, aparts = 0, unsure = 0;
        constexpr int kPairs = 4000;
        for (int k = 0; k < kPairs; ++k) {
            auto turn = [&](bool turned) {
                if (!turned) return btQuaternion::getIdentity();
                btVector3 axis(random.Next(-1, 1), random.Next(-1, 1), random.Next(-1, 1));
                if (axis.length2() < 1e-4f) axis = btVector3(0, 1, 0);
                return btQuaternion(axis.normalized(), random.Next(-3.2f, 3.2f));
            };
            btVector3 ha(random.Next(0.05f, 3), random.Next(0.05f, 3), random.Next(0.05f, 3));
            btVector3 hb(random.Next(0.05f, 3), random.Next(0.05f, 3), random.Next(0.05f, 3));
            btVector3 centre(s.far * 0.1f, -s.far * 0.05f, s.far);
            btVector3 offset(random.Next(-5, 5), random.Next(-5, 5), random.Next(-5, 5));
            btTransform a(turn(s.turnA), centre), b(turn(s.turnB), centre + offset);
            btScalar depth = 1;
            BoxesMeet meet = HowBoxesMeet(a, ha, b, hb, depth);
            if (meet == BoxesMeet::Unsure) {
                ++unsure;
                continue;
            }
            bool overlap = meet == BoxesMeet::Overlap;
            (overlap ? overlaps : aparts)++;
            ASSERT_EQ(BulletTouches(a, ha, b, hb), overlap) << "pair " << k;
            if (overlap) {
                EXPECT_LE(depth, 0) << "pair " << k;
            }
        }
        EXPECT_GT(overlaps, kPairs / 10);
        EXPECT_GT(aparts, kPairs / 10);
        EXPECT_LT(unsure, kPairs / 4);
    }
}

// At a hair's breadth either way from touching, face to face, the quick test leaves the answer
// to Bullet or gives Bullet's.
TEST(BoxOverlap, LeavesAHairsBreadthToBulletOrAgrees) {
    const btVector3 half(1, 1, 1);
    for (float far : {0.f, 600.f}) {
        for (float gap : {-1e-3f, -1e-5f, 0.f, 1e-5f, 1e-3f}) {
            SCOPED_TRACE("far " + std::to_string(far) + ", gap " + std::to_string(gap));
            btTransform a(btQuaternion::getIdentity(), btVector3(0, 0, far));
            btTransform b(btQuaternion::getIdentity(), btVector3(2 + gap, 0.3f, far));
            btScalar depth = 1;
            BoxesMeet meet = HowBoxesMeet(a, half, b, half, depth);
            if (meet != BoxesMeet::Unsure) {
                EXPECT_EQ(BulletTouches(a, half, b, half), meet == BoxesMeet::Overlap);
            }
        }
    }
}

}  // namespace
