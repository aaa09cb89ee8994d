#include "scenes/menu/machines.h"

#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "_Skripty/_Engine/Litatko/LitatkoKoupeni.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"

namespace scenes {
namespace {

constexpr eng::Color kTrup{0.92f, 0.92f, 0.88f, 1};
constexpr eng::Color kKridla{0.95f, 0.45f, 0.1f, 1};
constexpr eng::Color kKabina{0.2f, 0.5f, 0.85f, 1};

// A small plane: fuselage, nose, wings, tail fin, cockpit.
eng::MeshPtr Letadlo() {
    eng::MeshBuilder b;
    b.AddBox({0, 0, 0}, {0.35f, 0.3f, 1.6f}, kTrup)
        .AddCone({0, 0, 0.95f}, 0.17f, 0.35f, 8, kTrup, eng::Euler({90, 0, 0}))
        .AddBox({0, 0, 0.1f}, {2.2f, 0.06f, 0.45f}, kKridla)
        .AddBox({0, 0.05f, -0.7f}, {0.8f, 0.05f, 0.25f}, kKridla)
        .AddWedge({0, 0.3f, -0.68f}, {0.05f, 0.35f, 0.3f}, kKridla)
        .AddBox({0, 0.2f, 0.25f}, {0.25f, 0.15f, 0.4f}, kKabina);
    return b.Build("Explorer");
}

}  // namespace

void BuildMachines(eng::Transform* parent) {
    eng::GameObject* stroj = eng::GameObject::Create("Explorer", parent);
    stroj->SetTag("Player");
    stroj->AddComponent<eng::MeshFilter>(Letadlo());
    stroj->AddComponent<eng::MeshRenderer>();
    // A trigger: the machine notices what it touches, and only its wreck collides.
    auto* collider = stroj->AddComponent<eng::BoxCollider>();
    collider->SetSize({2.2f, 0.4f, 1.6f});
    collider->SetIsTrigger(true);
    auto* litatko = stroj->AddComponent<hra::Litatko>();
    litatko->typ = hra::Engine::Mode::Explorer;
    // Fast enough that a run passes the world shift within half a minute.
    litatko->rychlost.let = 150;
    litatko->rychlost.zataceni = 40;
    stroj->AddComponent<hra::LitatkoKoupeni>()->ziskano = true;
}

}  // namespace scenes
