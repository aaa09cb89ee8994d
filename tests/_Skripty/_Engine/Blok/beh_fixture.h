#pragma once
// A flying body for runs through the game's corridor: the real run controller with a machine,
// the segments' parent, a chase camera and the pool registry, then the corridor scene data. The body's collider is
// off, and a pilot keeps it on the line of the segment it is in.
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "scenes/menu/corridor.h"
#include "tests/support/test_world.h"

namespace test {

class Pilot : public eng::Component {
public:
    eng::Ref<eng::Transform> telo;
    // Height above the segment's origin, which lies in the middle of its cross-section.
    float vyska = 0;

    void FixedUpdate() override {
        hra::EngineProstredi* p = hra::EngineProstredi::instance;
        if (!p || !telo) return;
        eng::Vector3 t = telo->position();
        for (const auto& b : p->SeznamBloku()) {
            if (!b) continue;
            eng::Vector3 s = b->transform().position();
            float konec = s.z - b->delka * hra::Engine::nasobicVelikost;
            if (t.z <= s.z && t.z > konec) telo->SetPosition({s.x, s.y + vyska, t.z});
        }
    }
};

struct Let {
    hra::Engine* engine = nullptr;
    hra::Litatko* litatko = nullptr;
    eng::Camera* kamera = nullptr;

    // Starts the run as the delayed start would: the look of the mode, removal, light, flight.
    void Start(hra::Engine::Mode mode) {
        hra::Engine::mode = mode;
        hra::Engine::soucasneLitatko = litatko;
        hra::EngineArkady::instance->SpustArkady();
        if (auto& f = hra::Engine::prostredi.blokDestroyTest) f();
        if (auto& f = hra::Engine::prostredi.menSvetlo) f(true);
        engine->startHry = true;
    }
    // How far the corridor reaches ahead of the body.
    float Vzdalenost() const {
        eng::Transform* posledni = hra::EngineProstredi::instance->InstancovanyBlok();
        return posledni ? posledni->position().z - engine->tr->position().z : 0;
    }
};

inline Let PostavLet() {
    Let let;
    eng::GameObject::Create("PollSystem")->AddComponent<hra::PollSystem>();
    eng::GameObject* telo = eng::GameObject::Create("Engine");
    telo->SetTag("Player");
    auto* rb = telo->AddComponent<eng::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetConstraints(eng::RigidbodyConstraints::FreezeRotation);
    telo->AddComponent<eng::SphereCollider>()->SetEnabled(false);
    telo->AddComponent<Pilot>()->telo = &telo->transform();
    let.engine = telo->AddComponent<hra::Engine>();
    let.engine->komponenty.rigidBody = rb;
    let.engine->komponenty.instanceParent = &eng::GameObject::Create("Prostredi")->transform();
    eng::GameObject* stroj = eng::GameObject::Create("Explorer", &telo->transform());
    let.litatko = stroj->AddComponent<hra::Litatko>();
    let.litatko->SetRychlostLetu(150 * hra::Engine::nasobicVelikost);
    eng::GameObject* kamera = eng::GameObject::Create("Main Camera", &telo->transform());
    kamera->SetTag("MainCamera");
    kamera->transform().SetLocalPosition({0, 2.5f, -9});
    kamera->transform().SetLocalEulerAngles({8, 0, 0});
    let.kamera = kamera->AddComponent<eng::Camera>();
    let.kamera->SetFarClipPlane(600);
    // The modes take their looks from the corridor.
    eng::GameObject::Create("EngineArkady")->AddComponent<hra::EngineArkady>();
    scenes::BuildCorridor();
    return let;
}

// Loads a scene of the flight objects and the corridor as the game loads its own: built first,
// woken after.
inline Let NactiLet(TestWorld& tw) {
    Let let;
    tw.Register("Let", [&let] { let = PostavLet(); });
    tw.Load("Let");
    return let;
}

}  // namespace test
