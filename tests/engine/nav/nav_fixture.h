#pragma once
// Small navigation meshes built in a test: a ground of 20 x 10 (top at y 0, x -10..10, z -5..5),
// an island of 4 x 4 beyond a gap (z 10..14) and, when asked, a link across the gap.
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/off_mesh_link.h"
#include "engine/render/meshes.h"
#include "engine/render/renderer.h"
#include "tests/support/test_world.h"

namespace test {

// A box whose top face lies at `top`, centred on (x, z).
inline eng::GameObject* NavBox(const std::string& name, eng::Vector3 topCentre, eng::Vector3 size, bool walkable = true) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform().SetPosition(topCentre - eng::Vector3(0, size.y / 2, 0));
    go->AddComponent<eng::MeshFilter>(eng::Meshes::Box(size));
    go->AddComponent<eng::NavMeshSource>()->walkable = walkable;
    return go;
}

inline eng::OffMeshLink* NavLink(const std::string& name, eng::Vector3 start, eng::Vector3 end, bool both = true) {
    eng::GameObject* go = eng::GameObject::Create(name);
    eng::GameObject* a = eng::GameObject::Create("Start", &go->transform());
    eng::GameObject* b = eng::GameObject::Create("End", &go->transform());
    a->transform().SetPosition(start);
    b->transform().SetPosition(end);
    auto* link = go->AddComponent<eng::OffMeshLink>();
    link->startTransform = &a->transform();
    link->endTransform = &b->transform();
    link->biDirectional = both;
    return link;
}

inline eng::NavMeshAgent* NavAgent(const std::string& name, eng::Vector3 at) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform().SetPosition(at);
    return go->AddComponent<eng::NavMeshAgent>();
}

struct NavYard {
    bool link = false;
    std::function<void()> more;
};

// Loads a scene "Nav" of the ground, the island and what `more` adds; its mesh is built at load.
inline void LoadNavYard(TestWorld& tw, NavYard yard) {
    tw.Register("Nav", [yard] {
        NavBox("Zem", {0, 0, 0}, {20, 1, 10});
        NavBox("Ostrov", {0, 0, 12}, {4, 1, 4});
        if (yard.link) NavLink("Most", {0, 0, 4.2f}, {0, 0, 10.8f});
        if (yard.more) yard.more();
    });
    tw.Load("Nav");
}

inline eng::NavMeshWorld& Nav() { return eng::World::Current().Get<eng::NavMeshWorld>(); }

}  // namespace test
