// Each Bullet object knows how many broadphase pairs it is in, and one in none leaves without
// the pair cache's scans. A wrong count would leave a pair behind for a freed object, or lose
// its narrowphase state: the counts must match the cache at every step, through objects that
// leave in and out of pairs, and through the game's own corridor as it is built and passed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/physics/simulation.h"
#include "tests/_Skripty/_Engine/Blok/beh_fixture.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

eng::detail::Simulation& Sim() { return eng::World::Current().Get<eng::PhysicsWorld>().simulation(); }

// Empty when every object's count matches the pairs the cache holds for it, else what differs.
std::string PairCountsDiffer() {
    btCollisionWorld& world = Sim().world();
    std::map<const btCollisionObject*, int> held;
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i)
        for (const btBroadphaseProxy* p : {pairs[i].m_pProxy0, pairs[i].m_pProxy1})
            ++held[static_cast<const btCollisionObject*>(p->m_clientObject)];
    std::string differ;
    std::size_t inWorld = 0;
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* o = objects[i];
        int expected = held.count(o) ? held[o] : 0;
        inWorld += held.count(o);
        if (o->getUserIndex3() != expected)
            differ += "object " + std::to_string(i) + " counts " + std::to_string(o->getUserIndex3()) + " of " +
                      std::to_string(expected) + " pairs; ";
    }
    if (inWorld != held.size()) differ += "a pair holds an object outside the world; ";
    return differ;
}

class PhysicsPairs : public test::PhysicsTest {};

// A kinematic body with a trigger and a solid part flies along a row of blocks while a dynamic
// box rests on one; blocks go behind it, under it and ahead of it, and new ones come.
TEST_F(PhysicsPairs, CountsFollowTheCacheAsObjectsLeaveInAndOutOfPairs) {
    std::vector<eng::GameObject*> row;
    for (int i = 0; i < 12; ++i) row.push_back(Box("Block", {0, 0, float(i) * 2}, eng::Vector3(1.5f)));
    eng::GameObject* flier = Ball("Flier", {0, 0, -2}, 1.2f, true);
    Body(flier, test::BodyKind::Kinematic);
    Box("Part", {0, 0, -2}, eng::Vector3(0.5f), false, &flier->transform());
    eng::GameObject* resting = Box("Resting", {0, 1.2f, 6}, eng::Vector3(0.8f));
    Body(resting, test::BodyKind::Dynamic, true);
    int made = 12, withPairs = 0, withoutPairs = 0;
    auto pairsOf = [](eng::GameObject* block) {
        const auto& state = eng::detail::Simulation::StateOf(*block->GetComponent<eng::Collider>());
        return state.object ? state.object->getUserIndex3() : 0;
    };
    for (int step = 0; step < 120; ++step) {
        SCOPED_TRACE(step);
        flier->transform().SetPosition({0, 0, -2 + float(step) * 0.25f});
        Steps(1);
        ASSERT_EQ(PairCountsDiffer(), "");
        if (step % 8 != 7) continue;
        // In turn: the block under the flier (in pairs), the oldest (behind, in none), a new one.
        int phase = step / 8 % 3;
        if (phase == 0) {
            int below = int((flier->transform().position().z + 1) / 2) - (made - int(row.size()));
            if (below >= 0 && below < int(row.size())) {
                withPairs += pairsOf(row[std::size_t(below)]) > 0;
                eng::Destroy(row[std::size_t(below)]);
                row.erase(row.begin() + below);
            }
        } else if (phase == 1 && !row.empty()) {
            withoutPairs += pairsOf(row.front()) == 0;
            eng::Destroy(row.front());
            row.erase(row.begin());
        } else {
            row.push_back(Box("Block", {0, 0, float(made++) * 2}, eng::Vector3(1.5f)));
        }
    }
    EXPECT_GT(withPairs, 2) << "blocks left while in pairs";
    EXPECT_GT(withoutPairs, 2) << "blocks left while in none";
    Steps(1);
    EXPECT_EQ(PairCountsDiffer(), "");
}

// The game's corridor flown through with a trigger on the body, as the autopilot's probes fly:
// segments are built ahead and passed ones go back to the pool, their blocks leaving Bullet.
TEST(PhysicsPairsInTheCorridor, CountsFollowTheCacheAsSegmentsComeAndGo) {
    test::TestWorld tw;
    test::Let let = test::NactiLet(tw);
    eng::GameObject* probe = eng::GameObject::Create("Probe", let.engine->tr.get());
    probe->AddComponent<eng::SphereCollider>()->SetRadius(30);
    probe->GetComponent<eng::SphereCollider>()->SetIsTrigger(true);
    let.Start(hra::Engine::Mode::Explorer);
    int returned = 0;
    std::size_t segments = hra::EngineProstredi::instance->SeznamBloku().size();
    for (int frame = 0; frame < 20 * 90; ++frame) {
        tw.Step();
        std::size_t now = hra::EngineProstredi::instance->SeznamBloku().size();
        returned += now < segments;
        segments = now;
        ASSERT_EQ(PairCountsDiffer(), "") << "frame " << frame;
    }
    EXPECT_GT(returned, 3) << "passed segments went back to the pool";
}

}  // namespace
