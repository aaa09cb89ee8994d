// Line casts and ray casts, and settings that refuse bad input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/physics/simulation.h"
#include "tests/engine/physics/physics_fixture.h"

using test::BodyKind;

namespace {

using PhysicsQueries = test::PhysicsTest;

TEST_F(PhysicsQueries, LinecastReportsColliderTagPointNormalAndDistance) {
    eng::GameObject* wall = Box("Wall", {0, 0, 10}, eng::Vector3(2));
    wall->SetTag("Block");
    eng::RaycastHit hit;
    // No step yet: a cast takes in colliders enabled since the last one.
    ASSERT_TRUE(eng::Physics::Linecast({0, 0, 0}, {0, 0, 20}, hit));
    EXPECT_EQ(hit.collider, wall->GetComponent<eng::BoxCollider>());
    EXPECT_EQ(hit.tag(), "Block");
    EXPECT_EQ(hit.transform, &wall->transform());
    EXPECT_NEAR(hit.distance, 9, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_FALSE(eng::Physics::Linecast({0, 0, 0}, {0, 0, 8.9f}, hit)) << "the line ends before the wall";
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.tag(), "");
}

TEST_F(PhysicsQueries, ACastSkipsTheColliderItStartsIn) {
    struct StartCase {
        const char* name;
        void (*make)(eng::GameObject* go);
    };
    const StartCase cases[] = {
        {"box", [](eng::GameObject* go) { go->AddComponent<eng::BoxCollider>()->SetSize(eng::Vector3(3)); }},
        {"sphere", [](eng::GameObject* go) { go->AddComponent<eng::SphereCollider>()->SetRadius(1.5f); }},
        {"capsule along z", [](eng::GameObject* go) {
             auto* capsule = go->AddComponent<eng::CapsuleCollider>();
             capsule->SetDirection(2);
             capsule->SetHeight(4);
         }},
        {"box of a body", [](eng::GameObject* go) {
             go->AddComponent<eng::BoxCollider>()->SetSize(eng::Vector3(3));
             Body(go, BodyKind::Kinematic);
         }},
    };
    // Lines from inside in directions where Bullet itself reports the shape at distance 0.
    const eng::Vector3 lines[][2] = {
        {{0, 0, 0.2f}, {0, 0, 20}},     {{0.3f, 0.2f, 0.1f}, {-4, 5, 20}},       {{0.3f, 0.2f, 0.1f}, {1, 1, 20}},
        {{-0.2f, 0.1f, -0.3f}, {3, -2, 20}}, {{-0.278f, -0.315f, -0.279f}, {12.16f, -15.7f, 22.28f}},
    };
    eng::GameObject* wall = Box("Wall", {0, 0, 10}, {40, 40, 2});
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* start = eng::GameObject::Create("Start");
        c.make(start);
        eng::RaycastHit hit;
        for (const auto& line : lines) {
            ASSERT_TRUE(eng::Physics::Linecast(line[0], line[1], hit));
            EXPECT_EQ(hit.transform, &wall->transform()) << line[1].x;
        }
        EXPECT_FALSE(eng::Physics::Linecast({0, 0, 0.2f}, {0, 0.3f, 0.5f}, hit)) << "wholly inside";
        ASSERT_TRUE(eng::Physics::Linecast({0, 0, -5}, {0, 0, 0}, hit)) << "from outside it is hit";
        EXPECT_EQ(hit.transform, &start->transform());
        eng::DestroyImmediate(start);
    }
}

TEST_F(PhysicsQueries, LayerMasksAndTheTriggerSwitchChooseWhatIsHit) {
    eng::GameObject* gate = Box("Gate", {0, 0, 5}, eng::Vector3(2), true);
    gate->SetLayer(3);
    eng::GameObject* crate = Box("Crate", {0, 0, 10}, eng::Vector3(2));
    crate->SetLayer(8);
    eng::GameObject* wall = Box("Wall", {0, 0, 15}, eng::Vector3(2));
    struct MaskCase {
        int mask;
        bool triggers;
        eng::GameObject* expected;
    };
    const MaskCase cases[] = {
        {eng::kAllLayers, true, gate},
        {eng::kAllLayers, false, crate},
        {~(1 << 3), true, crate},
        {~((1 << 3) | (1 << 8)), true, wall},
        {1 << 9, true, nullptr},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.mask);
        eng::Physics::SetQueriesHitTriggers(c.triggers);
        eng::RaycastHit hit;
        bool found = eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask);
        EXPECT_EQ(found, c.expected != nullptr);
        EXPECT_EQ(hit.transform, c.expected ? &c.expected->transform() : nullptr);
    }
}

TEST_F(PhysicsQueries, RaycastNeedsADirectionAndStopsAtItsDistance) {
    Box("Wall", {0, 0, 10}, eng::Vector3(2));
    eng::RaycastHit hit;
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 5));
    EXPECT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 9.5f));
    EXPECT_TRUE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 3}, hit)) << "any length of direction, no end";
    EXPECT_NEAR(hit.distance, 9, 1e-3f);
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(eng::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, std::nanf("")));
    EXPECT_TRUE(tw.log().Contains("Raycast refused"));
}

TEST_F(PhysicsQueries, RaycastAllFindsEveryColliderNearestFirst) {
    for (float z : {12.f, 4.f, 8.f}) Box("Block" + std::to_string(int(z)), {0, 0, z});
    std::vector<eng::RaycastHit> hits;
    ASSERT_EQ(eng::Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits, 20), 3);
    EXPECT_EQ(hits[0].collider->name(), "Block4");
    EXPECT_EQ(hits[1].collider->name(), "Block8");
    EXPECT_EQ(hits[2].collider->name(), "Block12");
    EXPECT_NEAR(hits[2].distance, 11.5f, 1e-3f);
}

TEST_F(PhysicsQueries, ACastNamesTheChildColliderOfABody) {
    eng::GameObject* ship = eng::GameObject::Create("Ship");
    Body(ship, BodyKind::Kinematic);
    Box("Nose", {0, 0, 1}, eng::Vector3(0.5f), false, &ship->transform());
    eng::GameObject* tail = Box("Tail", {0, 0, -1}, eng::Vector3(0.5f), false, &ship->transform());
    tail->SetLayer(4);
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Linecast({0, 5, -1}, {0, -5, -1}, hit));
    EXPECT_EQ(hit.collider, tail->GetComponent<eng::BoxCollider>());
    EXPECT_EQ(hit.transform, &ship->transform()) << "the body's transform";
    EXPECT_FALSE(eng::Physics::Linecast({0, 5, -1}, {0, -5, -1}, hit, ~(1 << 4))) << "the tail's own layer counts";
}

TEST_F(PhysicsQueries, DisabledCollidersAndWorldsWithoutPhysicsAreNotHit) {
    eng::RaycastHit hit;
    EXPECT_FALSE(eng::Physics::Linecast({0, 0, -5}, {0, 0, 5}, hit));
    EXPECT_EQ(tw.world().Find<eng::PhysicsWorld>(), nullptr) << "a cast makes no physics world";
    eng::GameObject* wall = Box("Wall", {0, 0, 0});
    ASSERT_TRUE(eng::Physics::Linecast({0, 0, -5}, {0, 0, 5}, hit));
    wall->GetComponent<eng::BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(eng::Physics::Linecast({0, 0, -5}, {0, 0, 5}, hit));
}

TEST_F(PhysicsQueries, ResizedAndScaledCollidersAreCastAtTheirNewSize) {
    eng::GameObject* wall = Box("Wall", {0, 0, 10});
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Linecast({0, 0, 0}, {0, 0, 20}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    wall->GetComponent<eng::BoxCollider>()->SetSize({1, 1, 4});
    ASSERT_TRUE(eng::Physics::Linecast({0, 0, 0}, {0, 0, 20}, hit));
    EXPECT_NEAR(hit.distance, 8, 1e-3f);
    wall->transform().SetLocalScale({1, 1, 2});
    Steps(1);
    ASSERT_TRUE(eng::Physics::Linecast({0, 0, 0}, {0, 0, 20}, hit));
    EXPECT_NEAR(hit.distance, 6, 1e-3f);
}

TEST_F(PhysicsQueries, BoundsFollowCentreScaleAndRotation) {
    eng::GameObject* go = eng::GameObject::Create("Thing");
    go->transform().SetPosition({1, 2, 3});
    go->transform().SetLocalScale({2, 2, 2});
    go->transform().SetRotation(eng::Euler(0, 90, 0));
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->SetSize({3, 1, 1});
    box->SetCenter({0, 1, 0});
    auto* ball = go->AddComponent<eng::SphereCollider>();
    auto* capsule = go->AddComponent<eng::CapsuleCollider>();
    capsule->SetDirection(0);
    struct BoundsCase {
        eng::Collider* collider;
        eng::Vector3 center, extents;
    };
    const BoundsCase cases[] = {
        {box, {1, 4, 3}, {1, 1, 3}},  // turned a quarter: its x now lies along z
        {ball, {1, 2, 3}, {1, 1, 1}},
        {capsule, {1, 2, 3}, {1, 1, 2}},
    };
    for (const BoundsCase& c : cases) {
        eng::Bounds b = c.collider->bounds();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b.center[i], c.center[i], 1e-4f) << i;
            EXPECT_NEAR(b.extents[i], c.extents[i], 1e-4f) << i;
        }
    }
}

// Boxes and balls, turned, some triggers, some on layer 5, some under kinematic bodies, ships of
// two parts; settled ones in Bullet's still tree and late ones in the other.
class CrowdedQueries : public PhysicsQueries {
protected:
    std::mt19937 random{11};
    float In(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
    eng::Vector3 At() { return {In(-20, 20), In(-20, 20), In(-20, 20)}; }
    void Crowd();

    struct Setting {
        int mask;
        bool triggers;
    };
    static constexpr Setting kSettings[] = {
        {eng::kAllLayers, true}, {eng::kAllLayers, false}, {~(1 << 5), true}, {1 << 5, false}};
};

void CrowdedQueries::Crowd() {
    auto in = [&](float lo, float hi) { return In(lo, hi); };
    auto at = [&] { return At(); };
    for (int i = 0; i < 150; ++i) {
        eng::GameObject* go = i % 3 ? Box("Block", at(), {in(0.3f, 4), in(0.3f, 4), in(0.3f, 4)}, i % 7 == 0)
                                    : Ball("Ball", at(), in(0.2f, 2), i % 5 == 0);
        go->transform().SetRotation(eng::Euler(in(0, 90), in(0, 90), 0));
        if (i % 4 == 0) go->SetLayer(5);
        if (i % 9 == 0) Body(go, BodyKind::Kinematic);
    }
    for (int i = 0; i < 10; ++i) {
        eng::GameObject* ship = eng::GameObject::Create("Ship");
        ship->transform().SetPosition(at());
        Body(ship, BodyKind::Kinematic);
        Box("Nose", ship->transform().position() + eng::Vector3(0, 0, 1), eng::Vector3(0.8f), false, &ship->transform());
        Ball("Tail", ship->transform().position() - eng::Vector3(0, 0, 1), 0.5f, false, &ship->transform())->SetLayer(5);
    }
    // Settled colliders sit in Bullet's still tree; these come after, so both trees are walked.
    Steps(5);
    for (int i = 0; i < 30; ++i) Box("Late", at(), eng::Vector3(in(0.5f, 3)));
}

// The cast that only asks whether anything is in the way walks the trees on its own and stops
// early; across a crowded scene it must answer as the nearest-hit cast does, whatever the
// mask, the trigger switch, bodies with several parts or lines starting inside something.
TEST_F(CrowdedQueries, TheYesOrNoLinecastAgreesWithTheNearestHit) {
    Crowd();
    for (const Setting& setting : kSettings) {
        SCOPED_TRACE(testing::Message() << "mask " << setting.mask << " triggers " << setting.triggers);
        eng::Physics::SetQueriesHitTriggers(setting.triggers);
        int hits = 0;
        for (int i = 0; i < 1500; ++i) {
            eng::Vector3 from = At(), to = from + eng::Normalized(At()) * In(0.5f, 40);
            eng::RaycastHit hit;
            bool nearest = eng::Physics::Linecast(from, to, hit, setting.mask);
            ASSERT_EQ(eng::Physics::Linecast(from, to, setting.mask), nearest) << i;
            hits += nearest;
        }
        EXPECT_GT(hits, 20) << "the scene is crowded enough to be hit";
        EXPECT_LT(hits, 1400) << "and open enough to be missed";
    }
}

// A batch gathers what reaches into its box once and tests each line against what it comes
// near: it must answer every line as the single cast does, for lines along an axis as a search
// casts them (in a box flat across them too), lines in any direction, and lines that leave its
// box; and a batch opened while another is open must agree as well.
TEST_F(CrowdedQueries, ABatchOfLinecastsAgreesWithSingleLinecasts) {
    Crowd();
    const struct {
        const char* name;
        eng::Vector3 min, max;
        bool alongZ;
        // Ends are drawn from the whole scene, so lines go out of the box.
        bool leaving;
    } cases[] = {
        {"back along z, as a search", {-12, -9, -20}, {12, 11, 20}, true, false},
        {"along z in a box flat across y", {-15, 3, -20}, {15, 3, 20}, true, false},
        {"any direction", {-20, -20, -20}, {20, 20, 20}, false, false},
        {"leaving the box", {-6, -6, -6}, {6, 6, 6}, false, true},
    };
    for (const auto& c : cases) {
        for (const Setting& setting : kSettings) {
            SCOPED_TRACE(testing::Message() << c.name << ", mask " << setting.mask << " triggers " << setting.triggers);
            eng::Physics::SetQueriesHitTriggers(setting.triggers);
            auto inBox = [&] { return eng::Vector3(In(c.min.x, c.max.x), In(c.min.y, c.max.y), In(c.min.z, c.max.z)); };
            eng::LinecastBatch batch(c.max, c.min, setting.mask);
            int hits = 0;
            for (int i = 0; i < 1000; ++i) {
                eng::Vector3 from = c.leaving ? At() : inBox(), to = c.leaving ? At() : inBox();
                if (c.alongZ) {
                    from.z = c.max.z;
                    to = {from.x, from.y, from.z - In(1, c.max.z - c.min.z)};
                }
                bool single = eng::Physics::Linecast(from, to, setting.mask);
                ASSERT_EQ(batch.Linecast(from, to), single) << i;
                if (i % 100 == 0) {
                    eng::LinecastBatch inner(c.min, c.max, setting.mask);
                    ASSERT_EQ(inner.Linecast(from, to), single) << i << " in a batch within the batch";
                }
                hits += single;
            }
            EXPECT_GT(hits, 20) << "lines are hit";
            EXPECT_LT(hits, 980) << "and missed";
        }
    }
}

// A batch answers most lines back along z from a quick test that they surely hit a box, and
// leaves lines near a box's edges and faces to the exact test: far from the origin, on boxes
// turned by a little or by right angles and a little, lines grazing the edges seen along z,
// starting just before or inside the front face and ending just short of it or past it must
// all be answered as the single cast answers them.
TEST_F(PhysicsQueries, ABatchAnswersLinesGrazingTurnedBoxesAsTheSingleCast) {
    const struct {
        eng::Vector3 euler, size;
    } boxes[] = {
        {{0, 0, 0}, {1.65f, 1.65f, 1.65f}},      {{0.7f, 0, 0}, {1.65f, 1.65f, 1.65f}},
        {{-90, 180, 0}, {0.3f, 4, 1}},           {{-90.7f, 90, 0.3f}, {1.65f, 1.65f, 1.65f}},
        {{45, 30, 10}, {2, 0.5f, 3}},            {{0, 0, 89.3f}, {1, 2, 0.2f}},
    };
    std::vector<std::array<eng::Vector3, 8>> corners;
    for (std::size_t b = 0; b < std::size(boxes); ++b) {
        eng::Vector3 at(8.f * float(b), 2, 500);
        eng::GameObject* go = Box("Block", at, boxes[b].size);
        eng::Quaternion turn = eng::Euler(boxes[b].euler.x, boxes[b].euler.y, boxes[b].euler.z);
        go->transform().SetRotation(turn);
        std::array<eng::Vector3, 8>& c = corners.emplace_back();
        for (int i = 0; i < 8; ++i) {
            eng::Vector3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            c[std::size_t(i)] = at + turn * (sign * boxes[b].size * 0.5f);
        }
    }
    Steps(3);
    std::mt19937 random(5);
    auto pick = [&](auto&& list) { return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)]; };
    const float offsets[] = {-2e-3f, -3e-5f, -1e-6f, 0, 1e-6f, 3e-5f, 2e-3f, 0.2f, -0.2f};
    eng::LinecastBatch batch({-10, -10, 380}, {60, 14, 620});
    int hits = 0, lines = 0;
    for (const std::array<eng::Vector3, 8>& c : corners) {
        float top = -1e9f, bottom = 1e9f;
        for (const eng::Vector3& p : c) top = std::max(top, p.z), bottom = std::min(bottom, p.z);
        for (int i = 0; i < 3000; ++i, ++lines) {
            // A point on one of the box's edges, seen along z, moved a little across.
            eng::Vector3 a = c[std::size_t(pick(std::array{0, 1, 2, 3, 4, 5, 6, 7}))];
            eng::Vector3 e = c[std::size_t(pick(std::array{0, 1, 2, 3, 4, 5, 6, 7}))];
            eng::Vector3 p = a + (e - a) * std::uniform_real_distribution<float>(0, 1)(random);
            eng::Vector3 from(p.x + pick(offsets), p.y + pick(offsets), top + pick(std::array{2.f, 1e-3f, 3e-5f, 0.f, -3e-5f}));
            eng::Vector3 to(from.x, from.y, pick(std::array{top + 3e-5f, top - 3e-5f, top - 1e-3f, bottom, bottom - 50}));
            bool single = eng::Physics::Linecast(from, to);
            ASSERT_EQ(batch.Linecast(from, to), single) << "box " << (&c - corners.data()) << ", line " << i;
            hits += single;
        }
    }
    EXPECT_GT(hits, lines / 4) << "most lines graze a box";
    EXPECT_LT(hits, lines * 9 / 10) << "and some miss it";
}

// Past its first lines, a batch answers lines back along z between the heights of its first
// such line from rectangles across (x, y) where those lines surely meet a box. On boxes far from
// the origin, turned by a little about each axis, by right angles and a little, or deep and
// tilted (the line starts well off the face it enters), lines at the rectangles' edges and at the
// boxes' edges and corners seen along z, from above, on or inside the front face to just short
// of it or past the box, must be answered as the single cast answers them; and so must lines
// between other heights in the same batch.
TEST_F(PhysicsQueries, ABatchAnswersASearchsLinesAtTheEdgesOfTurnedBoxesAsTheSingleCast) {
    const struct {
        eng::Vector3 euler, size;
    } boxes[] = {
        {{0, 0, 0}, eng::Vector3(1.65f)},       {{0.7f, 0, 0}, eng::Vector3(1.65f)},   {{0, 0.7f, 0}, eng::Vector3(1.65f)},
        {{0, 0, 0.7f}, eng::Vector3(1.65f)},    {{-90.7f, 90, 0.3f}, eng::Vector3(1.65f)}, {{-90, 180, 0}, {0.3f, 4, 1}},
        {{45, 30, 10}, {2, 0.5f, 3}},           {{0, 0, 89.3f}, {1, 2, 0.2f}},         {{3, -2, 0}, {1.65f, 1.65f, 6}},
    };
    struct Placed {
        std::array<eng::Vector3, 8> corners;
        float top = -1e9f, bottom = 1e9f;
    };
    std::vector<Placed> placed;
    for (std::size_t b = 0; b < std::size(boxes); ++b) {
        eng::Vector3 at(8.f * float(b), 2, 500);
        eng::Quaternion turn = eng::Euler(boxes[b].euler.x, boxes[b].euler.y, boxes[b].euler.z);
        Box("Block", at, boxes[b].size)->transform().SetRotation(turn);
        Placed& p = placed.emplace_back();
        for (int i = 0; i < 8; ++i) {
            eng::Vector3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            p.corners[std::size_t(i)] = at + turn * (sign * boxes[b].size * 0.5f);
            p.top = std::max(p.top, p.corners[std::size_t(i)].z);
            p.bottom = std::min(p.bottom, p.corners[std::size_t(i)].z);
        }
    }
    Steps(3);
    const eng::detail::BatchLeaves& leaves = tw.world().Find<eng::PhysicsWorld>()->simulation().batchLeaves();
    std::mt19937 random(7);
    auto pick = [&](auto&& list) { return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)]; };
    auto share = [&] { return std::uniform_real_distribution<float>(0, 1)(random); };
    const float offsets[] = {-2e-3f, -3e-5f, -1e-6f, 0, 1e-6f, 3e-5f, 2e-3f, 0.2f, -0.2f};
    const float starts[] = {2, 1e-3f, 3e-5f, 0, -3e-5f};
    int hits = 0, lines = 0;
    std::size_t withRects = 0;
    for (const Placed& p : placed) {
        const float ends[] = {p.top + 3e-5f, p.top - 3e-5f, p.top - 1e-3f, p.bottom, p.bottom - 50};
        for (float start : starts) {
            for (float end : ends) {
                SCOPED_TRACE(testing::Message() << "box " << (&p - placed.data()) << ", from " << start << " above, to " << end);
                eng::LinecastBatch batch({-10, -10, 380}, {80, 14, 620});
                for (int i = 0; i < 200; ++i, ++lines) {
                    eng::Vector3 a = p.corners[std::size_t(pick(std::array{0, 1, 2, 3, 4, 5, 6, 7}))];
                    eng::Vector3 e = p.corners[std::size_t(pick(std::array{0, 1, 2, 3, 4, 5, 6, 7}))];
                    eng::Vector3 at = a + (e - a) * share();
                    // Once rectangles are found, every other line on one of their edges.
                    const auto& sure = leaves.sure;
                    const std::size_t cell = random() % std::size(sure.listed);
                    if (i % 2 && sure.listed[cell] > 0) {
                        const auto& r = sure.slots[cell][random() % sure.listed[cell]];
                        at.x = pick(std::array{r.lo[0], r.hi[0], r.lo[0] + (r.hi[0] - r.lo[0]) * share()});
                        at.y = pick(std::array{r.lo[1], r.hi[1], r.lo[1] + (r.hi[1] - r.lo[1]) * share()});
                    }
                    eng::Vector3 from(at.x + pick(offsets), at.y + pick(offsets), p.top + start);
                    eng::Vector3 to(from.x, from.y, end);
                    // Now and then a line between other heights, left to the exact test.
                    if (i % 7 == 6) from.z += 1, to.z -= 1;
                    bool single = eng::Physics::Linecast(from, to);
                    ASSERT_EQ(batch.Linecast(from, to), single) << "line " << i;
                    hits += single;
                }
                withRects += std::any_of(std::begin(leaves.sure.listed), std::end(leaves.sure.listed),
                                         [](std::uint8_t n) { return n > 0; });
            }
        }
    }
    EXPECT_GT(withRects, placed.size() * 2) << "rectangles are found for boxes the lines meet";
    EXPECT_GT(hits, lines / 4) << "most lines meet a box";
    EXPECT_LT(hits, lines * 9 / 10) << "and some miss it";
}

TEST_F(PhysicsQueries, ABatchRefusesWhatTheSingleCastRefuses) {
    {
        eng::LinecastBatch none({-10, -10, -10}, {10, 10, 10});
        EXPECT_FALSE(none.Linecast({0, 0, -5}, {0, 0, 5})) << "no physics world";
    }
    Box("Wall", {0, 0, 0}, eng::Vector3(2));
    eng::LinecastBatch batch({-10, -10, -10}, {10, 10, 10});
    EXPECT_TRUE(batch.Linecast({0, 0, -5}, {0, 0, 5}));
    EXPECT_FALSE(batch.Linecast({0, 0, -5}, {0, 0, -5})) << "a line of no length";
    EXPECT_FALSE(batch.Linecast({0, 0, -5}, {0, 0, std::nanf("")}));
    EXPECT_TRUE(tw.log().Contains("Linecast refused"));
    EXPECT_FALSE(batch.Linecast({0, 0, 0.5f}, {0, 0, 0.9f})) << "wholly inside the wall";
    EXPECT_TRUE(batch.Linecast({0, 0, -50}, {0, 0, 50})) << "out of the box, cast in full";
    eng::LinecastBatch notANumber({0, 0, std::nanf("")}, {10, 10, 10});
    EXPECT_TRUE(notANumber.Linecast({0, 0, -5}, {0, 0, 5})) << "a box that is not a number casts in full";
}

TEST_F(PhysicsQueries, TheYesOrNoLinecastRefusesWhatTheOtherRefuses) {
    EXPECT_FALSE(eng::Physics::Linecast({0, 0, -5}, {0, 0, 5})) << "no physics world";
    Box("Wall", {0, 0, 0}, eng::Vector3(2));
    EXPECT_TRUE(eng::Physics::Linecast({0, 0, -5}, {0, 0, 5}));
    EXPECT_FALSE(eng::Physics::Linecast({0, 0, -5}, {0, 0, -5})) << "a line of no length";
    EXPECT_FALSE(eng::Physics::Linecast({0, 0, -5}, {0, 0, std::nanf("")}));
    EXPECT_TRUE(tw.log().Contains("Linecast refused"));
    EXPECT_FALSE(eng::Physics::Linecast({0, 0, 0.5f}, {0, 0, 0.9f})) << "wholly inside the wall";
}

using PhysicsSettings = test::PhysicsTest;

TEST_F(PhysicsSettings, BadValuesAreRefusedWithAnErrorAndTheOldOneKept) {
    eng::GameObject* go = eng::GameObject::Create("Thing");
    auto* rb = go->AddComponent<eng::Rigidbody>();
    auto* box = go->AddComponent<eng::BoxCollider>();
    auto* capsule = go->AddComponent<eng::CapsuleCollider>();
    rb->SetMass(0);
    rb->SetMass(std::numeric_limits<float>::quiet_NaN());
    rb->SetDrag(-1);
    rb->SetVelocity({std::numeric_limits<float>::infinity(), 0, 0});
    box->SetSize({1, 0, 1});
    capsule->SetRadius(-2);
    capsule->SetDirection(3);
    eng::Physics::IgnoreLayerCollision(40, 1);
    EXPECT_EQ(tw.log().Count(eng::LogLevel::Error), 8);
    EXPECT_EQ(rb->mass(), 1);
    EXPECT_EQ(rb->drag(), 0);
    EXPECT_EQ(rb->velocity(), eng::Vector3(0));
    EXPECT_EQ(box->size(), eng::Vector3(1));
    EXPECT_EQ(capsule->radius(), 0.5f);
    EXPECT_EQ(capsule->direction(), 1);
    Steps(1);
}

TEST_F(PhysicsSettings, LayerCollisionIsSymmetric) {
    eng::Physics::IgnoreLayerCollision(2, 7);
    EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(7, 2));
    eng::Physics::IgnoreLayerCollision(7, 2, false);
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(2, 7));
}

TEST_F(PhysicsSettings, GravityAppliesToBodiesAlreadyThere) {
    eng::GameObject* ball = Ball("Ball", {0, 0, 0});
    eng::Rigidbody* rb = Body(ball, BodyKind::Dynamic, true);
    Steps(1);
    eng::Physics::SetGravity({0, 0, 10});
    rb->SetVelocity({0, 0, 0});
    Steps(1);
    EXPECT_NEAR(rb->velocity().z, 0.2f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);
}

}  // namespace
