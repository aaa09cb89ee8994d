// The broadphase tree of resting colliders stays shallow however its colliders come: a corridor
// built segment after segment ahead while the oldest one goes, or a whole scene at once, which
// is rebuilt before its first cast. A deep tree costs every cast and every step's pair search.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/simulation.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

constexpr int kBlocks = 64;
constexpr float kSegmentLength = 40;

const btDbvt& RestingTree() {
    return eng::World::Current().Get<eng::PhysicsWorld>().simulation().broadphase().m_sets[1];
}

int Depth(const btDbvt& tree) { return tree.m_root ? btDbvt::maxdepth(tree.m_root) : 0; }

// The depth of a perfectly balanced tree of that many leaves.
int Balanced(int leaves) { return int(std::ceil(std::log2(double(std::max(leaves, 2))))); }

class PhysicsTree : public test::PhysicsTest {
protected:
    // A segment's blocks over its stretch of the corridor, made in the corridor's order.
    static eng::GameObject* Segment(int index) {
        eng::GameObject* segment = eng::GameObject::Create("Segment");
        segment->transform().SetPosition({0, 0, float(index) * kSegmentLength});
        for (int i = 0; i < kBlocks; ++i) {
            eng::Vector3 local{float(i % 4) * 2 - 3, float(i / 4 % 4) * 2 - 3, float(i / 16) * kSegmentLength / 4};
            eng::GameObject* block = Box("Block", {0, 0, 0}, eng::Vector3(1.5f), false, &segment->transform());
            block->transform().SetLocalPosition(local);
        }
        return segment;
    }
};

TEST_F(PhysicsTree, ACorridorBuiltSegmentBySegmentKeepsItsTreeShallow) {
    std::vector<eng::GameObject*> live;
    for (int i = 0; i < 3; ++i) live.push_back(Segment(i));
    Steps(5);
    for (int next = 3; next < 40; ++next) {
        SCOPED_TRACE(next);
        live.push_back(Segment(next));
        Steps(20);
        eng::Destroy(live.front());
        live.erase(live.begin());
        Steps(80);
        const btDbvt& tree = RestingTree();
        // Leaves added one at a time in random order, and reinserted a few a step: far from a
        // rebuilt tree's depth, but nowhere near the chain that leaves in corridor order make.
        EXPECT_LE(Depth(tree), 4 * Balanced(tree.m_leaves)) << tree.m_leaves << " leaves";
        eng::RaycastHit hit;
        float z = float(next) * kSegmentLength;
        ASSERT_TRUE(eng::Physics::Linecast({-3, -3, z - 5}, {-3, -3, z + 5}, hit));
        EXPECT_NEAR(hit.point.z, z - 0.75f, 1e-3f);
    }
}

TEST_F(PhysicsTree, ASceneBuiltAtOnceIsRebuiltBeforeItsFirstCast) {
    // In spatial order, the worst for one leaf at a time.
    for (int i = 0; i < 2000; ++i) Box("Block", {float(i % 10) * 2, 0, float(i / 10) * 2});
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Linecast({4, 0, -5}, {4, 0, 5}, hit));
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-3f);
    const btDbvtBroadphase& bp = eng::World::Current().Get<eng::PhysicsWorld>().simulation().broadphase();
    int leaves = bp.m_sets[0].m_leaves + bp.m_sets[1].m_leaves;
    EXPECT_EQ(leaves, 2000);
    for (const btDbvt& tree : bp.m_sets) EXPECT_LE(Depth(tree), Balanced(tree.m_leaves) + 4) << tree.m_leaves << " leaves";
}

}  // namespace
