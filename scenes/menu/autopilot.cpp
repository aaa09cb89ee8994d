#include "scenes/menu/autopilot.h"

#include "_Skripty/Transform/KopirujTransform_V2.h"
#include "_Skripty/_Engine/Autopilot/AutopilotManager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace scenes {
namespace {

// Every contact rule of the run passes over the speed gates' tag: neither the machine nor an
// enemy's probe takes the probe set for an obstacle, and the probes still see the blocks.
constexpr const char* kNeskodnyTag = "Zrychleni";

struct Sonda {
    const char* jmeno;
    eng::Vector3 kde;
    eng::Vector2 smer;
};

// In priority order: up and the sides first, down last; each clear of the machine's colliders.
constexpr Sonda kSondy[] = {
    {"Autopilot Up", {0, 5, 6}, {0, 1}},
    {"Autopilot Left", {-5, 0, 6}, {-1, 0}},
    {"Autopilot Right", {5, 0, 6}, {1, 0}},
    {"Autopilot Down", {0, -5, 6}, {0, -1}},
};

eng::GameObject* Dil(const char* jmeno, eng::Transform* rodic) {
    eng::GameObject* go = eng::GameObject::Create(jmeno, rodic);
    go->SetTag(kNeskodnyTag);
    return go;
}

}  // namespace

eng::Transform& BuildAutopilot(eng::Transform& telo) {
    eng::GameObject* koren = Dil("Autopilot Sondy", nullptr);
    auto* rb = koren->AddComponent<eng::Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* sleduj = koren->AddComponent<hra::KopirujTransform_V2>();
    sleduj->aktivni = true;
    sleduj->transformace.rotace = false;
    sleduj->ridici.objekt = &telo;
    sleduj->rizeny.objekt = &koren->transform();

    eng::GameObject* go = Dil("Autopilot", &koren->transform());
    go->transform().SetLocalPosition({0, 0, 10});
    auto* objem = go->AddComponent<eng::BoxCollider>();
    objem->SetSize({2, 2, 4});
    objem->SetIsTrigger(true);
    auto* manager = go->AddComponent<hra::AutopilotManager>();
    for (const Sonda& s : kSondy) {
        eng::GameObject* sonda = Dil(s.jmeno, &koren->transform());
        sonda->transform().SetLocalPosition(s.kde);
        auto* koule = sonda->AddComponent<eng::SphereCollider>();
        koule->SetRadius(1);
        koule->SetIsTrigger(true);
        auto* test = sonda->AddComponent<hra::AutopilotTest>();
        test->vysledek = s.smer;
        manager->autopilottest.emplace_back(test);
    }
    return koren->transform();
}

}  // namespace scenes
