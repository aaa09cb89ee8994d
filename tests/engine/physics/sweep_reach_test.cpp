// The first look before a continuous cast leaves out only objects the cast would not hit: checked
// against Bullet's own cast over many ways past turned boxes and balls, near the origin and far out
// along the corridor, for a ball and for a turning box.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/physics/sweep_reach.h"

namespace {

using eng::detail::SweepMightReach;

// The closest hit fraction is never written and stays at its starting value of 1, so a hit
// anywhere along the way is reported. The flag is never cleared either, so each cast needs a fresh
// object.
struct AnyHit : btCollisionWorld::ConvexResultCallback {
    bool hit = false;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override {
        hit = true;
        return 1;
    }
};

// Repeatable numbers in [-1, 1].
class Numbers {
public:
    float Next() {
        // The multiplication and addition wrap at 64 bits, which is well defined for unsigned
        // numbers and gives the same sequence on each run.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        // The top 24 bits fit a float exactly. Dividing by 2^23 gives 0 up to just under 2, so the
        // result runs from -1 to just below 1; top bits of 8388608 give 0.
        return float(state_ >> 40) / float(1 << 23) - 1.f;
    }
    btVector3 Vector(float scale) { return btVector3(Next(), Next(), Next()) * scale; }

private:
    std::uint64_t state_ = 12345;
};

// Owns its shape, while the collision object in the loop keeps only a plain pointer to it, so the
// table has to outlive that object.
struct Target {
    const char* name;
    std::unique_ptr<btConvexShape> shape;
};

struct Cast {
    const char* name;
    std::unique_ptr<btConvexShape> shape;
    // When set, the cast gets a different random orientation at each end; otherwise it keeps the
    // identity throughout.
    bool turns;
};

// Bullet counts the margin as part of a box's half extents, so changing the margin alters the
// rounding of the core but leaves the outer size at `half`.
std::unique_ptr<btConvexShape> Box(btVector3 half, float margin) {
    auto box = std::make_unique<btBoxShape>(half);
    box->setMargin(margin);
    return box;
}

TEST(SweepReach, LeavesOutOnlyWhatBulletsCastMisses) {
    Target targets[] = {
        {"long box", Box({1, 0.5f, 2}, 0.04f)},
        {"thin plate", Box({3, 0.05f, 3}, 0.01f)},
        {"ball", std::make_unique<btSphereShape>(0.7f)},
    };
    Cast casts[] = {
        {"shot", std::make_unique<btSphereShape>(0.2f), false},
        {"turning box", Box({0.3f, 0.2f, 0.5f}, 0.04f), true},
    };
    const btVector3 places[] = {{0, 0, 0}, {8.5f, 6, 900}};
    // One generator feeds all the combinations, so each gets ways of its own. Adding a target or a
    // cast therefore changes the numbers for those that come after it.
    Numbers n;
    for (const Target& target : targets)
        for (const Cast& cast : casts)
            for (const btVector3& place : places) {
                SCOPED_TRACE(std::string(target.name) + " / " + cast.name + " at z " + std::to_string(place.z()));
                btCollisionObject object;
                object.setCollisionShape(target.shape.get());
                // The turn about a slanted axis keeps the faces off the world axes, where a test
                // on plain axis-aligned bounds would look better than it is.
                object.setWorldTransform(btTransform(btQuaternion(btVector3(1, 2, 3).normalized(), 0.6f), place));
                int hits = 0, leftOut = 0;
                for (int i = 0; i < 1500; ++i) {
                    // Ways that start and end about the object, many of them grazing it.
                    btVector3 from = place + n.Vector(4.5f), to = place + n.Vector(4.5f);
                    // A zero angle about y is the identity, which serves casts that do not turn.
                    btQuaternion turnFrom(btVector3(0, 1, 0), 0), turnTo = turnFrom;
                    if (cast.turns) {
                        // The axis is random and the angle lies within 3 radians either way, so
                        // the two ends can differ by a large turn.
                        turnFrom = btQuaternion(n.Vector(1).normalized(), n.Next() * 3);
                        turnTo = btQuaternion(n.Vector(1).normalized(), n.Next() * 3);
                    }
                    AnyHit result;
                    btCollisionWorld::objectQuerySingle(cast.shape.get(), btTransform(turnFrom, from), btTransform(turnTo, to),
                                                        &object, target.shape.get(), object.getWorldTransform(), result, 0);
                    // The check is given the two positions but neither orientation, so for the
                    // turning box its answer has to hold for any turn along the way.
                    bool reach = SweepMightReach(*cast.shape, from, to, object);
                    if (result.hit) ++hits;
                    if (!reach) ++leftOut;
                    // Only one kind of disagreement is wrong. Saying that a cast might reach when
                    // it then misses costs just a wasted cast, while leaving out a real hit would
                    // lose a collision.
                    ASSERT_FALSE(result.hit && !reach) << "way " << i;
                }
                // Both answers come often, so the check means something.
                EXPECT_GT(hits, 100);
                EXPECT_GT(leftOut, 100);
            }
}

// Ways past a turned box at a few tenths of a millimetre to a few centimetres: along a face, across
// an edge, by a corner, and closing in on a face at a shallow angle.
TEST(SweepReach, GrazingWaysAreLeftOutOnlyClearOfTheCastsHitDistance) {
    btSphereShape shot(0.2f);
    btBoxShape box({1, 0.5f, 2});
    box.setMargin(0.04f);
    // The outer half extents, margin included, are the surface that the gaps are measured from.
    const btVector3 half = box.getHalfExtentsWithMargin();
    // These factors make the slanted offsets unit vectors: 0.2 * 0.7071 = 0.1414 on two axes puts
    // the ball's centre exactly 0.2 from the edge, and 0.5774 does the same on three axes for the
    // corner.
    const float r = 0.2f, diagonal = 1 / std::sqrt(2.f), corner = 1 / std::sqrt(3.f);
    struct Way {
        const char* name;
        btVector3 from, to;  // for a gap of zero, in the box's frame
        btVector3 away;      // the way moves by this per unit of gap
    };
    // In the closing row the gap falls from 0.02 to -0.02 over 6 units of x, so above the box,
    // from x -1 to 1, it goes from about 0.0067 to -0.0067. The corner row moves at right angles
    // to (1, 1, 1), so it is nearest the corner halfway along.
    const Way ways[] = {
        {"along a face", {-3, half.y() + r, 0.3f}, {3, half.y() + r, -0.2f}, {0, 1, 0}},
        {"across an edge", {half.x() + r * diagonal, half.y() + r * diagonal, -4}, {half.x() + r * diagonal, half.y() + r * diagonal, 4},
         {diagonal, diagonal, 0}},
        {"by a corner", half + btVector3(r, r, r) * corner + btVector3(2, -2, 0), half + btVector3(r, r, r) * corner + btVector3(-2, 2, 0),
         btVector3(1, 1, 1) * corner},
        {"closing in", {-3, half.y() + r + 0.02f, 0}, {3, half.y() + r - 0.02f, 0}, {0, 1, 0}},
    };
    // The values crowd around 0.001, where a small change in either answer shows, and run from an
    // overlap of 0.01 to 0.05 clear.
    const float gaps[] = {-0.01f, 0, 0.0003f, 0.0008f, 0.001f, 0.0012f, 0.002f, 0.004f, 0.008f, 0.02f, 0.05f};
    for (const btVector3& place : {btVector3(0, 0, 0), btVector3(8.5f, 6, 900)}) {
        btCollisionObject object;
        object.setCollisionShape(&box);
        object.setWorldTransform(btTransform(btQuaternion(btVector3(1, 2, 3).normalized(), 0.6f), place));
        const btTransform& pose = object.getWorldTransform();
        int hits = 0, leftOut = 0;
        for (const Way& w : ways)
            for (float gap : gaps) {
                SCOPED_TRACE(std::string(w.name) + " gap " + std::to_string(gap) + " at z " + std::to_string(place.z()));
                // The pose only turns and shifts, so the gap set up in the box's frame keeps its
                // size in the world. Even at z 900 float steps of about 0.00006 stay below the
                // smallest positive gap, 0.0003.
                btVector3 from = pose(w.from + w.away * gap), to = pose(w.to + w.away * gap);
                AnyHit result;
                btCollisionWorld::objectQuerySingle(&shot, btTransform(btQuaternion::getIdentity(), from),
                                                    btTransform(btQuaternion::getIdentity(), to), &object, &box, pose, result, 0);
                bool reach = SweepMightReach(shot, from, to, object);
                // A failed way does not end the test, so a single run shows every gap at which the
                // two answers disagree.
                EXPECT_FALSE(result.hit && !reach);
                hits += result.hit;
                leftOut += !reach;
            }
        EXPECT_GT(hits, 4) << "grazing ways that the cast counts as hits";
        EXPECT_GT(leftOut, 4) << "ways a few centimetres clear";
    }
}

TEST(SweepReach, UnknownShapesAndBadNumbersAreNeverLeftOut) {
    btCapsuleShape capsule(0.2f, 1);
    btSphereShape ball(0.2f);
    btBoxShape box({1, 1, 1});
    btCylinderShape cylinder({1, 1, 1});
    btCollisionObject boxObject, cylinderObject;
    boxObject.setCollisionShape(&box);
    cylinderObject.setCollisionShape(&cylinder);
    // Far enough from the boxes, which stay at the origin, that only the kind of shape can make
    // the answer true. The first expectation proves this with a pair the check knows.
    btVector3 far(100, 0, 0), farther(200, 0, 0);
    EXPECT_FALSE(SweepMightReach(ball, far, farther, boxObject)) << "a known pair far apart";
    EXPECT_TRUE(SweepMightReach(capsule, far, farther, boxObject)) << "a cast shape it does not know";
    EXPECT_TRUE(SweepMightReach(ball, far, farther, cylinderObject)) << "a target shape it does not know";
    float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so the check has to be arranged so that a failed comparison
    // keeps the object in rather than leaving it out.
    EXPECT_TRUE(SweepMightReach(ball, btVector3(nan, 0, 0), farther, boxObject));
    EXPECT_FALSE(SweepMightReach(ball, far, far, boxObject)) << "standing still far away";
    // The ball's centre is at 1.1 and its radius is 0.2, so it reaches in to 0.9, past the box's
    // face at 1, although the way has no length.
    EXPECT_TRUE(SweepMightReach(ball, btVector3(1.1f, 0, 0), btVector3(1.1f, 0, 0), boxObject)) << "standing still at it";
}

}  // namespace
