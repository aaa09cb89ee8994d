// The navigation mesh built at scene load: sampling, the three kinds of path, and an obstacle
// that cuts the walkable ground.
#include <gtest/gtest.h>

#include "tests/engine/nav/nav_fixture.h"

namespace {

using eng::Vector3;

TEST(NavMesh, IsBuiltAtSceneLoadFromTheMarkedGeometryAndItsLinks) {
    test::TestWorld tw;
    // An empty `more` is allowed: LoadNavYard tests it before calling it.
    test::LoadNavYard(tw, {.link = true, .more = {}});
    EXPECT_TRUE(test::Nav().hasMesh());
    // Ground and island are separated by the gap from z 5 to 10, so one polygon cannot cover both.
    EXPECT_GT(test::Nav().polygonCount(), 1);
    EXPECT_EQ(test::Nav().linkCount(), 1);
    // The second scene holds a single bare object with no NavMeshSource, so nothing of the first
    // mesh may remain after the load.
    tw.Register("Prazdna", [] { eng::GameObject::Create("Nic"); });
    tw.Load("Prazdna");
    EXPECT_FALSE(test::Nav().hasMesh()) << "a scene without sources clears the mesh";
    eng::NavMeshHit hit;
    // This point was on the ground a scene ago; without a mesh the query has to fail cleanly
    // rather than find old data.
    EXPECT_FALSE(eng::NavMesh::SamplePosition({0, 0, 0}, hit, 5));
}

// `at` is read only when `found` is true, so the rows that expect a miss leave it empty.
struct SampleCase {
    const char* what;
    Vector3 from;
    float maxDistance;
    bool found;
    Vector3 at;
};

class NavSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(NavSample, FindsTheNearestMeshPointWithinTheDistance) {
    const SampleCase& c = GetParam();
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, {}});
    eng::NavMeshHit hit;
    ASSERT_EQ(eng::NavMesh::SamplePosition(c.from, hit, c.maxDistance), c.found) << c.what;
    // The flag in the hit must agree with the return value on a miss as well.
    EXPECT_EQ(hit.hit, c.found);
    if (!c.found) return;
    // Within a cell or two: the mesh is made of 0.2 x 0.1 cells.
    EXPECT_NEAR(hit.position.x, c.at.x, 0.2f) << c.what;
    EXPECT_NEAR(hit.position.y, c.at.y, 0.15f) << c.what;
    EXPECT_NEAR(hit.position.z, c.at.z, 0.2f) << c.what;
    // The distance is measured in space, height included. From {2, 3, 1} the ground is about 3
    // away, so a reach of 5 finds it and a reach of 1 does not. From x 12 the mesh edge near 9.6
    // is about 2.4 away, between the reaches of 2 and 3.
    EXPECT_NEAR(hit.distance, eng::Distance(c.from, hit.position), 1e-4f);
    EXPECT_LE(hit.distance, c.maxDistance);
}

// The ground's mesh stops about one agent radius (0.4) inside its edges.
INSTANTIATE_TEST_SUITE_P(
    Nav, NavSample,
    ::testing::Values(SampleCase{"on the ground", {2, 0, 1}, 1, true, {2, 0, 1}},
                      SampleCase{"above the ground, within reach", {2, 3, 1}, 5, true, {2, 0, 1}},
                      SampleCase{"above the ground, beyond reach", {2, 3, 1}, 1, false, {}},
                      SampleCase{"beside the edge, within reach", {12, 0, 0}, 3, true, {9.5f, 0, 0}},
                      SampleCase{"beside the edge, beyond reach", {12, 0, 0}, 2, false, {}},
                      SampleCase{"a zero distance finds nothing", {2, 0, 1}, 0, false, {}}));

// `returns` and `status` are separate because a partial path also returns true; a caller that
// needs to arrive must look at the status.
struct PathCase {
    const char* what;
    bool link;
    Vector3 to;
    bool returns;
    eng::NavMeshPathStatus status;
};

class NavPathKinds : public ::testing::TestWithParam<PathCase> {};

TEST_P(NavPathKinds, ArePartialOrInvalidWhereTheTargetCannotBeReached) {
    const PathCase& c = GetParam();
    test::TestWorld tw;
    test::LoadNavYard(tw, {.link = c.link, .more = {}});
    eng::NavMeshPath path;
    // The start is on the ground in each case, so the target and the link alone decide the result.
    EXPECT_EQ(eng::NavMesh::CalculatePath({-8, 0, 0}, c.to, eng::kAllAreas, path), c.returns) << c.what;
    EXPECT_EQ(path.status, c.status) << c.what;
    // An invalid path has no corners, so the test leaves before front() and back() are used on an
    // empty list.
    if (c.status == eng::NavMeshPathStatus::PathInvalid) {
        EXPECT_TRUE(path.corners().empty());
        return;
    }
    // At least the start and the end, even where the way is straight.
    ASSERT_GE(path.corners().size(), 2u);
    EXPECT_NEAR(path.corners().front().x, -8, 0.05f);
    if (c.status == eng::NavMeshPathStatus::PathComplete)
        EXPECT_LT(eng::Distance(path.corners().back(), c.to), 0.2f) << c.what;
    else
        EXPECT_LT(path.corners().back().z, 5) << "a partial path ends on the ground, nearest the island";
}

INSTANTIATE_TEST_SUITE_P(
    Nav, NavPathKinds,
    ::testing::Values(PathCase{"across the ground", false, {8, 0, 3}, true, eng::NavMeshPathStatus::PathComplete},
                      PathCase{"to the island without a link", false, {0, 0, 12}, true,
                               eng::NavMeshPathStatus::PathPartial},
                      PathCase{"to the island over the link", true, {0, 0, 12}, true,
                               eng::NavMeshPathStatus::PathComplete},
                      PathCase{"far from any mesh", false, {0, 0, 60}, false, eng::NavMeshPathStatus::PathInvalid}));

TEST(NavMesh, AnObstacleCutsTheGroundAndPathsGoAroundIt) {
    test::TestWorld tw;
    // The box reaches from y 0 to 2, x -0.5 to 0.5 and z -5 to 3. It closes the ground from one
    // edge and leaves a passage only between z 3 and 5.
    test::LoadNavYard(tw, {.link = false, .more = [] { test::NavBox("Zed", {0, 2, -1}, {1, 2, 8}, false); }});
    eng::NavMeshHit hit;
    // The wall is 0.5 deep on either side of the point, so a reach of 0.3 cannot get to open
    // ground.
    EXPECT_FALSE(eng::NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f)) << "no mesh under the wall";
    eng::NavMeshPath path;
    ASSERT_TRUE(eng::NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, eng::kAllAreas, path));
    EXPECT_EQ(path.status, eng::NavMeshPathStatus::PathComplete);
    bool around = false;
    // The straight line between the two points runs at z 0; a corner past 2.9 shows the path was
    // bent through the passage.
    for (Vector3 c : path.corners()) around |= c.z > 2.9f;
    EXPECT_TRUE(around) << "the path turns past the wall's end at z 3";
}

}  // namespace
