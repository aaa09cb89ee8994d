// The broadphase's own walk for swept shapes and boxes hands on exactly the objects Bullet's walk
// does, in its order: every continuous step and every sweep depends on the order of the hits.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/sweep_broadphase.h"

namespace {

using eng::detail::SweepBroadphase;

// Writes down every proxy handed on; set up as Bullet sets up a convex sweep's walk.
struct Recorder : btBroadphaseRayCallback {
    // Holds the proxies in the order they arrive, repeats included, because the tests compare
    // whole lists and a change of order alone must fail.
    std::vector<const btBroadphaseProxy*> met;

    // The two ends must differ, since a way of zero length has no direction to normalise. A way of
    // (0, 0, 30) gives direction (0, 0, 1), inverses (BT_LARGE_FLOAT, BT_LARGE_FLOAT, 1), signs of
    // 0 and a length of 30.
    Recorder(const btVector3& from, const btVector3& to) {
        btVector3 way = to - from;
        btVector3 direction = way.normalized();
        for (int i = 0; i < 3; ++i) {
            // An axis along which the way stands still gets BT_LARGE_FLOAT in place of a division
            // by zero, so the slab test against a box keeps working with finite numbers.
            m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // The direction has unit length, so this dot product is the length of the way, and the
        // walk ends there.
        m_lambda_max = direction.dot(way);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        met.push_back(proxy);
        return true;
    }
};

// The same record for box queries, which need no direction or length set up beforehand.
struct BoxRecorder : btBroadphaseAabbCallback {
    std::vector<const btBroadphaseProxy*> met;
    bool process(const btBroadphaseProxy* proxy) override {
        met.push_back(proxy);
        return true;
    }
};

class SweepBroadphaseTest : public ::testing::Test {
protected:
    // The dispatcher is built from a pointer to the configuration, so the configuration has to be
    // declared before it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    SweepBroadphase broadphase;

    // Blocks in a grid about `centre` that stay put (they settle into the resting tree), and a
    // few that keep moving (they stay in the moving one), touching and a hair apart.
    void Fill(const btVector3& centre) {
        // Varies the block sizes: id 0 has half extents (0.5, 0.6, 0.75) and id 5 has (0.7, 0.6,
        // 1.0).
        int id = 0;
        for (int x = -4; x <= 4; ++x)
            for (int y = -2; y <= 2; ++y)
                for (int z = -6; z <= 6; ++z) {
                    // In y the step of 1.2 is twice the half height of 0.6, so neighbours touch.
                    // In z, neighbours have halves of 0.75 and 1.0, which leaves 0.25 of the step
                    // of 2 open between them.
                    btVector3 at = centre + btVector3(x * 1.5f, y * 1.2f, z * 2.f);
                    btVector3 half(0.5f + 0.1f * (id % 3), 0.6f, 0.75f + 0.25f * (id % 2));
                    add(at - half, at + half);
                    ++id;
                }
        // Bullet moves a proxy to its second tree only after it has stayed put for some passes, so
        // the blocks need several passes with nothing moving.
        for (int i = 0; i < 10; ++i) calculate();
        // Setting a box anew brings its proxy back to the moving tree, and just one pass follows
        // each step, so these proxies are still there when Fill returns.
        for (int step = 0; step < 3; ++step) {
            for (int i = 0; i < int(moving_.size()); ++i) {
                btVector3 at = centre + btVector3(-6 + i * 1.3f, 0.3f * step, -8 + i * 1.7f);
                broadphase.setAabb(moving_[i], at - btVector3(0.4f, 0.4f, 0.4f), at + btVector3(0.4f, 0.4f, 0.4f),
                                   &dispatcher);
            }
            calculate();
        }
    }

    // Proxies go back while the broadphase and dispatcher still exist, because the fixture's
    // members are destroyed after TearDown.
    void TearDown() override {
        for (btBroadphaseProxy* p : all_) broadphase.destroyProxy(p, &dispatcher);
    }

private:
    std::vector<btBroadphaseProxy*> all_;
    std::vector<btBroadphaseProxy*> moving_;

    void add(const btVector3& lo, const btVector3& hi) {
        // Group 1 with mask -1 lets every proxy pair with every other, so no filter thins out the
        // pairs.
        all_.push_back(broadphase.createProxy(lo, hi, BOX_SHAPE_PROXYTYPE, nullptr, 1, -1, &dispatcher));
        // Every 37th proxy is a mover. One Fill makes 9 * 5 * 13 = 585 blocks and so 15 movers; a
        // second Fill on the same fixture brings the total to 31, and it shifts all of them to the
        // new centre.
        if (all_.size() % 37 == 0) moving_.push_back(all_.back());
    }
    void calculate() { broadphase.calculateOverlappingPairs(&dispatcher); }
};

// The ends are offsets from the grid's centre, so the same table serves both places.
struct Sweep {
    const char* name;
    btVector3 from;
    btVector3 to;
    btVector3 shapeHalf;  // the swept shape's bounds about its centre
};

TEST_F(SweepBroadphaseTest, ASweptShapeMeetsWhatBulletsRayWalkMeetsInItsOrder) {
    // At z 900 neighbouring floats lie about 0.00006 apart, so the second place compares the walks
    // under coarser rounding. The first grid stays in the trees during that round.
    for (const btVector3& centre : {btVector3(0, 0, 0), btVector3(8.5f, 6, 900)}) {
        Fill(centre);
        // Both trees must hold leaves, or the comparison below would cover only one of the two
        // walks.
        ASSERT_GT(broadphase.m_sets[0].m_leaves, 0);
        ASSERT_GT(broadphase.m_sets[1].m_leaves, 0);
        const Sweep sweeps[] = {
            {"along z through the rows", {0.75f, 0, -15}, {0.75f, 0, 15}, {0.2f, 0.2f, 0.2f}},
            {"along x, two axes still", {-8, 0.6f, 1}, {8, 0.6f, 1}, {0.2f, 0.2f, 0.2f}},
            {"diagonal across all", {-7, -3, -13}, {7, 3, 13}, {0.2f, 0.2f, 0.2f}},
            {"a shot's step", {0.3f, 0.1f, -2}, {0.35f, 0.12f, 3}, {0.2f, 0.2f, 0.2f}},
            {"short, between blocks", {0.75f, 0.6f, 1}, {0.76f, 0.61f, 1.02f}, {0.05f, 0.05f, 0.05f}},
            {"a fat box turning", {-3, 2, -4}, {2, -1, 5}, {1.1f, 0.9f, 1.4f}},
            {"backwards along z", {1, -1, 12}, {1, -1, -12}, {0.3f, 0.3f, 0.3f}},
            {"outside the crowd", {30, 30, 30}, {40, 31, 30}, {0.2f, 0.2f, 0.2f}},
        };
        for (const Sweep& s : sweeps) {
            SCOPED_TRACE(s.name);
            btVector3 from = centre + s.from, to = centre + s.to;
            Recorder bullets(from, to), ours(from, to);
            // The qualified name bypasses the override and runs Bullet's walk on the very same
            // trees, so a difference in the lists can come only from the walk itself.
            broadphase.btDbvtBroadphase::rayTest(from, to, bullets, -s.shapeHalf, s.shapeHalf);
            broadphase.rayTest(from, to, ours, -s.shapeHalf, s.shapeHalf);
            EXPECT_EQ(ours.met, bullets.met);
            // A box about the same way: Bullet's own box walk, too.
            btVector3 lo = from, hi = from;
            // Taking the smaller and larger coordinate per axis gives a valid box for ways that
            // run backwards too, such as the one from z 12 to z -12.
            lo.setMin(to);
            hi.setMax(to);
            BoxRecorder bulletsBox, oursBox;
            broadphase.btDbvtBroadphase::aabbTest(lo - s.shapeHalf, hi + s.shapeHalf, bulletsBox);
            broadphase.aabbTest(lo - s.shapeHalf, hi + s.shapeHalf, oursBox);
            EXPECT_EQ(oursBox.met, bulletsBox.met);
        }
        // Two empty lists would also be equal, so this makes sure that a sweep really meets
        // objects. Index 2 is the diagonal row, which ties this check to the order of the table.
        btVector3 from = centre + sweeps[2].from, to = centre + sweeps[2].to;
        Recorder crowd(from, to);
        broadphase.rayTest(from, to, crowd, -sweeps[2].shapeHalf, sweeps[2].shapeHalf);
        EXPECT_GT(crowd.met.size(), 10u) << "the diagonal crosses the crowd";
    }
}

TEST_F(SweepBroadphaseTest, APlainRayAndAWalkFromInsideAWalkAreBulletsOwn) {
    Fill(btVector3(0, 0, 0));
    btVector3 from(-7, -3, -13), to(7, 3, 13);
    Recorder bullets(from, to), ours(from, to);
    // Zero bounds on both sides turn the sweep into a plain ray.
    btVector3 none(0, 0, 0);
    broadphase.btDbvtBroadphase::rayTest(from, to, bullets, none, none);
    broadphase.rayTest(from, to, ours, none, none);
    EXPECT_EQ(ours.met, bullets.met);
    EXPECT_FALSE(ours.met.empty());

    // A callback that sweeps again for every object it meets.
    struct Nested : Recorder {
        SweepBroadphase& bp;
        std::vector<std::vector<const btBroadphaseProxy*>> inner;
        Nested(SweepBroadphase& bp, const btVector3& from, const btVector3& to) : Recorder(from, to), bp(bp) {}
        // The inner sweep starts while the outer walk is still under way, so any working state the
        // two shared would spoil one of the lists. The base call records the proxy first, and each
        // proxy adds one inner list, which keeps the two vectors in step.
        bool process(const btBroadphaseProxy* proxy) override {
            Recorder::process(proxy);
            btVector3 c = (proxy->m_aabbMin + proxy->m_aabbMax) * 0.5f;
            Recorder again(c, c + btVector3(0, 0, 3));
            bp.rayTest(c, c + btVector3(0, 0, 3), again, btVector3(-0.2f, -0.2f, -0.2f), btVector3(0.2f, 0.2f, 0.2f));
            inner.push_back(again.met);
            return true;
        }
    };
    btVector3 a(0.75f, 0, -15), b(0.75f, 0, 15), half(0.2f, 0.2f, 0.2f);
    Nested outer(broadphase, a, b);
    broadphase.rayTest(a, b, outer, -half, half);
    Recorder plain(a, b);
    broadphase.btDbvtBroadphase::rayTest(a, b, plain, -half, half);
    EXPECT_EQ(outer.met, plain.met);
    // The loop indexes both vectors together, so unequal sizes have to stop the test here.
    ASSERT_EQ(outer.inner.size(), outer.met.size());
    // Repeats each inner sweep with Bullet's walk, now with no other walk in progress. Nothing has
    // moved since, so the centres and ways come out the same as inside the callback.
    for (std::size_t i = 0; i < outer.met.size(); ++i) {
        const btBroadphaseProxy* p = outer.met[i];
        btVector3 c = (p->m_aabbMin + p->m_aabbMax) * 0.5f;
        Recorder expected(c, c + btVector3(0, 0, 3));
        broadphase.btDbvtBroadphase::rayTest(c, c + btVector3(0, 0, 3), expected, -half, half);
        EXPECT_EQ(outer.inner[i], expected.met) << i;
    }
}

}  // namespace
