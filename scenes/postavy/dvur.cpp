/*
 * Builds a small test yard for walking characters and the visitor they meet in it. Boxes serve as
 * both scenery and source for the navigation mesh: walkable ones form the ground and two raised
 * decks, the others cut holes in it. Links then join the levels, which the mesh alone leaves
 * apart, so their ends depend on the positions of the boxes. The visitor is made by a separate
 * call and is returned by its transform.
 */
#include "_Skripty/NavMesh/OffMeshLink/NavMesh_OffMeshLinkOverride_V2.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/off_mesh_link.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "scenes/postavy/navstevnik.h"
#include "scenes/postavy/postavy.h"

namespace scenes::dvur {
namespace {

using eng::Vector3;

// A new material on each call, so recolouring one object leaves the others alone.
eng::MaterialPtr Barva(eng::Color c) { return std::make_shared<eng::Material>(eng::ShaderKind::Lit, c); }

// A box whose top lies at topCentre: part of the mesh (walkable) or an obstacle with a collider
// that blocks sight.
eng::GameObject* Kvadr(const char* jmeno, Vector3 topCentre, Vector3 size, eng::Color barva, bool pochozi) {
    eng::GameObject* go = eng::GameObject::Create(jmeno);
    // The box is modelled around its centre, so it is lowered by half its height: a deck with its
    // top at 1.5 and a height of 1.5 has its centre at 0.75 and rests on the ground.
    go->transform().SetPosition(topCentre - Vector3(0, size.y / 2, 0));
    go->AddComponent<eng::MeshFilter>(eng::MeshBuilder().AddBox({0, 0, 0}, size).Build(jmeno));
    go->AddComponent<eng::MeshRenderer>(Barva(barva));
    // Obstacles are sources too, marked as not walkable, so the mesh is built around them.
    go->AddComponent<eng::NavMeshSource>()->walkable = pochozi;
    // Walkable boxes have no collider, so physics does not hold anything up on the ground or
    // decks.
    if (!pochozi) go->AddComponent<eng::BoxCollider>()->SetSize(size);
    return go;
}

eng::OffMeshLink* Link(const char* jmeno, Vector3 start, Vector3 konec) {
    eng::GameObject* go = eng::GameObject::Create(jmeno);
    eng::GameObject* a = eng::GameObject::Create("Start", &go->transform());
    eng::GameObject* b = eng::GameObject::Create("Konec", &go->transform());
    // The parent stays at the origin, and the ends are given in world coordinates.
    a->transform().SetPosition(start);
    b->transform().SetPosition(konec);
    auto* link = go->AddComponent<eng::OffMeshLink>();
    link->startTransform = &a->transform();
    link->endTransform = &b->transform();
    link->width = 1.2f;
    return link;
}

void Svetlo() {
    eng::GameObject* go = eng::GameObject::Create("Slunce");
    go->transform().SetEulerAngles({50, 30, 0});
    auto* s = go->AddComponent<eng::Light>();
    s->SetType(eng::LightType::Directional);
    s->SetIntensity(1.1f);
}

}  // namespace

void VyrobDvur() {
    Svetlo();
    constexpr eng::Color kPisek{0.72f, 0.66f, 0.5f, 1}, kDrevo{0.55f, 0.38f, 0.22f, 1}, kBeton{0.6f, 0.62f, 0.66f, 1};
    // The top lies at 0, so the heights of all the other boxes count from the ground.
    Kvadr("Zem", {0, 0, 0}, {40, 1, 30}, kPisek, true);
    // The two decks cover z 2 to 12 and -11 to -1, leaving a gap of 3 that walking cannot cross.
    Kvadr("Paluba", {14, 1.5f, 7}, {8, 1.5f, 10}, kDrevo, true);
    Kvadr("Plosina", {14, 1.5f, -6}, {8, 1.5f, 10}, kDrevo, true);
    Kvadr("Zed", {-4, 2, 2}, {6, 2, 0.8f}, kBeton, false);
    Kvadr("Bedny", {-12, 1.6f, -4}, {2, 1.6f, 2}, kDrevo, false);
    Kvadr("Bedna", {4, 1.2f, 4}, {1.2f, 1.2f, 1.2f}, kDrevo, false);
    Kvadr("Kontejner", {-15, 2.4f, 10}, {6, 2.4f, 2.6f}, {0.2f, 0.45f, 0.7f, 1}, false);
    // Ledges down from both decks, a gap between them (jumped with its own height and time) and
    // a ladder up the far side.
    Link("Rimsa", {10.8f, 1.5f, 7}, {8.8f, 0, 7});
    Link("Rimsa 2", {10.8f, 1.5f, -6}, {8.8f, 0, -6});
    // The ends lie 0.8 inside each deck's edge, at 2.8 and -1.8, to fall on the mesh and not on
    // its rim. Moving a deck means moving its links as well.
    Link("Mezera", {14, 1.5f, 2.8f}, {14, 1.5f, -1.8f})->gameObject().AddComponent<hra::NavMesh_OffMeshLinkOverride_V2>();
    // Starts on the ground 1.2 beyond the deck's edge at z 12 and ends 0.8 inside it.
    Link("Zebrik", {14, 0, 13.2f}, {14, 1.5f, 11.2f});
}

eng::Transform& VyrobNavstevnika(Vector3 kde) {
    eng::GameObject* go = eng::GameObject::Create("Navstevnik");
    go->SetTag("Player");
    go->transform().SetPosition(kde);
    auto* agent = go->AddComponent<eng::NavMeshAgent>();
    // With no speed the agent does not walk along a path by itself; it is handed to Navstevnik
    // below.
    agent->speed = 0;
    auto* chuze = go->AddComponent<Navstevnik>();
    chuze->agent = agent;
    go->AddComponent<eng::MeshFilter>(eng::MeshBuilder()
                                          .AddBox({0, 0.8f, 0}, {0.55f, 1.1f, 0.4f}, {0.9f, 0.9f, 0.95f, 1})
                                          .AddBox({0, 1.55f, 0}, {0.36f, 0.36f, 0.36f}, {0.95f, 0.8f, 0.65f, 1})
                                          .Build("Navstevnik"));
    go->AddComponent<eng::MeshRenderer>(Barva({1, 0.95f, 0.3f, 1}));
    auto* telo = go->AddComponent<eng::CapsuleCollider>();
    telo->SetRadius(0.4f);
    telo->SetHeight(1.8f);
    // Half the height, so the capsule stands from 0 to 1.8 and the object's origin is at the feet.
    telo->SetCenter({0, 0.9f, 0});
    // Kinematic, so contacts and gravity do not move the visitor while its colliders still take
    // part in physics.
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    // Where the headset rig rides: above and behind the visitor, so the yard is seen over it.
    eng::GameObject* pohled = eng::GameObject::Create("Pohled", &go->transform());
    // A local offset, so the viewpoint turns with the visitor and stays 5 behind and 2.6 above its
    // feet.
    pohled->transform().SetLocalPosition({0, 2.6f, -5});
    return go->transform();
}

}  // namespace scenes::dvur
