#include "scenes/menu/flight.h"

#include "_Skripty/Frameworks/Dialog/DialogZprava.h"
#include "_Skripty/Frameworks/Hudba/HudbaSpoustec.h"
#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickKlavesy.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouchTlacitka.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch_V2.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/Scena/NactiScenu.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineAchievementy.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "_Skripty/_Engine/Engine/EngineGarage.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Engine/SkoreIngame.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"
#include "scenes/menu/machines.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using hra::Engine;

// The body flies along +z on its own velocity: no gravity, no tumbling, continuous contacts
// because it is fast. Its collider is a trigger like the machine's, so it flies through
// what it touches and the contact rules decide.
Engine* BuildBody() {
    eng::GameObject* telo = eng::GameObject::Create("Engine");
    telo->SetTag("Player");
    auto* rb = telo->AddComponent<eng::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetConstraints(eng::RigidbodyConstraints::FreezeRotation);
    rb->SetCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
    auto* collider = telo->AddComponent<eng::SphereCollider>();
    collider->SetRadius(0.3f);
    collider->SetIsTrigger(true);
    auto* engine = telo->AddComponent<Engine>();
    engine->komponenty.rigidBody = rb;

    eng::GameObject* litatka = eng::GameObject::Create("Litatka", &telo->transform());
    engine->komponenty.litatkaParent = &litatka->transform();
    BuildMachines(&litatka->transform());

    eng::GameObject* partikly = eng::GameObject::Create("Partikly Rychlost", &telo->transform());
    partikly->transform().SetLocalPosition({0, 0, 12});
    partikly->transform().SetLocalEulerAngles({0, 180, 0});
    auto* ps = partikly->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->startLifetime = 0.6f;
    ps->startSpeed = 20;
    ps->startSize = 0.05f;
    ps->shapeRadius = 4;
    ps->emissionRate = 40;
    ps->maxParticles = 64;
    engine->komponenty.partiklyRychlost = ps;
    return engine;
}

void BuildManagers(Engine* engine) {
    eng::GameObject* managery = eng::GameObject::Create("Engine Managery");
    managery->AddComponent<hra::EngineMise>();
    managery->AddComponent<hra::EngineArkady>();
    auto* event = managery->AddComponent<hra::EngineEvent>();
    auto* zprava = managery->AddComponent<hra::DialogZprava>();
    zprava->text = "THE EVENT IS NOT RUNNING";
    event->dialogNemohuPustit = zprava;
    engine->komponenty.engineAchievementy = managery->AddComponent<hra::EngineAchievementy>();
    engine->komponenty.hudbaSpoustec = managery->AddComponent<hra::HudbaSpoustec>();

    auto* restart = eng::GameObject::Create("RestartSceny")->AddComponent<hra::NactiScenu>();
    restart->scenaNactena = {"<current>"};
    engine->komponenty.restartSceny = restart;

    // The registry the world shift walks lives for the whole process.
    if (!hra::PollSystem::instance) eng::GameObject::Create("PollSystem")->AddComponent<hra::PollSystem>();
}

// The machine parked here when the scene starts becomes the current one.
void BuildGarage(Engine* engine) {
    eng::GameObject* garaz = eng::GameObject::Create("Garaz Trigger");
    auto* box = garaz->AddComponent<eng::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({3, 3, 3});
    auto* g = garaz->AddComponent<hra::EngineGarage>();
    g->collider = box;
    engine->komponenty.garageManager = g;
}

void BuildCamera(Engine* engine) {
    eng::GameObject* rig = eng::GameObject::Create("Kamera Rig");
    auto* chovani = rig->AddComponent<hra::ChovaniKamery>();
    chovani->cil = &engine->transform();
    rig->transform().SetPosition(chovani->odstup);
    eng::GameObject* kamera = eng::GameObject::Create("Main Camera", &rig->transform());
    kamera->SetTag("MainCamera");
    kamera->transform().SetLocalEulerAngles({10, 0, 0});
    auto* cam = kamera->AddComponent<eng::Camera>();
    cam->SetFarClipPlane(600);
}

void BuildSteering() {
    eng::GameObject* ovladani = eng::GameObject::Create("Ovladani");
    auto* klavesy = ovladani->AddComponent<hra::OvladaniJoystickKlavesy>();
    klavesy->klavesy.AddKeys(eng::KeyComposite::Arrows()).AddKeys(eng::KeyComposite::Wasd()).AddStick(eng::Stick::Left);
    klavesy->lerp = {true, 2, 2};
    ovladani->AddComponent<hra::OvladaniJoystick>();
}

// Found through the panel records: while the scene is built nothing in it is active yet.
eng::Transform* PanelChild(hra::PanelManager* panels, const char* panel, const char* child) {
    eng::GameObject* p = panels ? panels->NajdiPanelPodleJmena(panel) : nullptr;
    eng::Transform* t = p ? p->transform().Find(child) : nullptr;
    if (!t) eng::LogErrorf("<color=red>Engine: Panel {} nema {}</color>", panel, child);
    return t;
}

void WireInterface(Engine* engine, hra::PanelManager* panels) {
    engine->UI.panelManager = panels;
    eng::Transform* play = PanelChild(panels, panel::kGaraz, "Play");
    if (auto* button = play ? play->GetComponent<eng::Button>() : nullptr)
        button->onClick.AddSceneListener(engine, &Engine::Play);
    if (eng::Transform* skore = PanelChild(panels, panel::kIngame, "Skore"))
        skore->gameObject().AddComponent<hra::SkoreIngame>();
}

}  // namespace

void BuildFlight(hra::PanelManager* panels) {
    Engine* engine = BuildBody();
    engine->komponenty.instanceParent = &eng::GameObject::Create("Prostredi")->transform();
    BuildManagers(engine);
    BuildGarage(engine);
    BuildCamera(engine);
    BuildSteering();
    WireInterface(engine, panels);
}

}  // namespace scenes
