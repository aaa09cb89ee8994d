/*
 * Builds the scene from small functions and offers a test fixture that drives it. StavScenu calls
 * the builders in order, passing the engine and panel manager on so that later pieces can be wired
 * into them. EngineScena registers that function as a scene, so every load or reload rebuilds it
 * from nothing, apart from the few managers that stay. A test calls Nacti first, then Vzlet to get
 * into the air, and reads the result through the short accessors. Static state is cleared around
 * every test, because it belongs to the program and not to the scene.
 */
#pragma once
// A game scene in miniature for the run controller: the panels it switches between, the
// flying body with its machine (and a second one further along the garage row), the segment
// parent, the steering, the camera rig, the garage trigger and the managers it asks.
#include <gtest/gtest.h>

#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "_Skripty/Frameworks/Hudba/HudbaSpoustec.h"
#include "_Skripty/GUI/Komponenty/GUISliderNastaveni_V3.h"
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"
#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Level/LevelSystem.h"
#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickKlavesy.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouchTlacitka.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch_V2.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/Scena/NactiScenu.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "_Skripty/_Engine/Engine/EngineGarage.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Engine/EnginePast.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "_Skripty/_Engine/Litatko/LitatkoKoupeni.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "scenes/menu/animations.h"
#include "tests/support/test_world.h"

namespace enginetest {

using hra::Engine;
using Mode = Engine::Mode;
using VR = hra::VR_System::VR;

// The first name becomes the opening panel, so the order matters. The tests look the panels up by
// these exact names.
inline constexpr const char* kPanely[] = {"Mise nebo Arkady", "Garaz", "Mise", "Eventy", "Ingame"};
// Every machine made here gets these two values, so tests can work out expected speeds from them.
inline constexpr float kLet = 40;
inline constexpr float kZataceni = 40;

// Keys saved before the scene loads, read by the run start.
inline constexpr const char* kKlicInvert = "test_invertY";
inline constexpr const char* kKlicCitlivost = "test_citlivost";

// Each panel is an object under one canvas and is registered with the manager, so the manager's
// view and the object's active flag can both be checked.
inline hra::PanelManager* Panely() {
    eng::Transform* canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
    auto* pm = eng::GameObject::Create("PanelManager")->AddComponent<hra::PanelManager>();
    for (const char* jmeno : kPanely) {
        hra::PanelManager::Panely z;
        z.panel = &eng::DefaultControls::CreatePanel(canvas, jmeno)->gameObject();
        pm->panely.push_back(z);
    }
    pm->prvniPanel = pm->panely.front().panel;
    return pm;
}

// Makes one machine of the garage row at the given x. The flag ziskano tells the garage whether
// the player owns it.
inline hra::Litatko* Stroj(const char* jmeno, eng::Transform* parent, float x, bool ziskano) {
    eng::GameObject* go = eng::GameObject::Create(jmeno, parent);
    go->SetTag("Player");
    go->transform().SetLocalPosition({x, 0, 0});
    auto* collider = go->AddComponent<eng::BoxCollider>();
    collider->SetSize({1, 0.4f, 1});
    // A trigger reports overlaps without pushing, so the machine does not disturb the body that
    // carries it.
    collider->SetIsTrigger(true);
    auto* l = go->AddComponent<hra::Litatko>();
    l->rychlost.let = kLet;
    l->rychlost.zataceni = kZataceni;
    go->AddComponent<hra::LitatkoKoupeni>()->ziskano = ziskano;
    return l;
}

// The machines hang under "Engine/Litatka", the path by which EngineScena::Stroj finds them;
// renaming either object makes that lookup give null.
inline Engine* Telo() {
    eng::GameObject* telo = eng::GameObject::Create("Engine");
    telo->SetTag("Player");
    auto* rb = telo->AddComponent<eng::Rigidbody>();
    // Without gravity and with rotation frozen, the body moves only as the run controller drives
    // it.
    rb->SetUseGravity(false);
    rb->SetConstraints(eng::RigidbodyConstraints::FreezeRotation);
    auto* collider = telo->AddComponent<eng::SphereCollider>();
    collider->SetRadius(0.3f);
    collider->SetIsTrigger(true);
    auto* engine = telo->AddComponent<Engine>();
    engine->komponenty.rigidBody = rb;
    eng::GameObject* litatka = eng::GameObject::Create("Litatka", &telo->transform());
    engine->komponenty.litatkaParent = &litatka->transform();
    Stroj("Explorer", &litatka->transform(), 0, true);
    Stroj("Druhe", &litatka->transform(), 5, true);
    return engine;
}

// The persistent player with a collection for every mode's music.
inline void Hudba() {
    // The player survives a reload, so a second load must not add another one.
    if (hra::HudbaManager::instance) return;
    eng::GameObject* go = eng::GameObject::Create("HudbaManager");
    auto* zdroj = go->AddComponent<eng::AudioSource>();
    zdroj->SetPlayOnAwake(false);
    auto* hudba = go->AddComponent<hra::HudbaManager>();
    hudba->audioSource = zdroj;
    for (const char* k : {"Menu", "Explorer", "Madness", "Attacker", "Horizon", "Defender", "KOTH"})
        hudba->kolekceSkladeb.push_back({k, {eng::Clips::Load("hudba_hra_1")}});
}

// Music comes first, so the player already exists when its trigger component is added. The rest
// are the managers the engine refers to, and their pointers are filled in here because no scene
// file does it.
inline void Managery(Engine* engine, hra::PanelManager* pm) {
    Hudba();
    eng::GameObject* m = eng::GameObject::Create("Managery");
    m->AddComponent<hra::EngineMise>();
    m->AddComponent<hra::EngineArkady>();
    m->AddComponent<hra::EngineEvent>();
    m->AddComponent<hra::EnginePast>();
    m->AddComponent<hra::LevelManager>()->init = true;
    engine->komponenty.hudbaSpoustec = m->AddComponent<hra::HudbaSpoustec>();
    auto* restart = m->AddComponent<hra::NactiScenu>();
    // The restart aims at whichever scene is loaded, so it rebuilds this one without knowing the
    // name it was registered under.
    restart->scenaNactena = {"<current>"};
    engine->komponenty.restartSceny = restart;
    auto* invert = m->AddComponent<hra::GUIToggleNastaveni>();
    invert->klic = kKlicInvert;
    invert->nastavDefault = false;  // the tests store the choice themselves
    engine->UI.guiToggleInvertY = invert;
    auto* citlivost = m->AddComponent<hra::GUISliderNastaveni_V3>();
    citlivost->klic = kKlicCitlivost;
    engine->UI.citlivostSlider = citlivost;
    engine->UI.panelManager = pm;
    auto* kraje = eng::GameObject::Create("Tmave Kraje")->AddComponent<eng::Animator>();
    // The real scene's controller, so the edges have the same states here as in the game.
    kraje->SetController(scenes::DarkEdges());
    engine->UI.animatorTmaveKraje = kraje;
}

inline void Garaz(Engine* engine) {
    eng::GameObject* g = eng::GameObject::Create("Garaz Trigger");
    auto* box = g->AddComponent<eng::BoxCollider>();
    box->SetIsTrigger(true);
    // Centred on the origin, the box reaches 1.5 to each side: Explorer at 0 lies inside, while
    // the second machine at 5 begins at 4.5 and stays out until the row moves.
    box->SetSize({3, 3, 3});
    auto* garaz = g->AddComponent<hra::EngineGarage>();
    garaz->collider = box;
    garaz->popisky.offset = &eng::GameObject::Create("Popisky Offset")->transform();
    engine->komponenty.garageManager = garaz;
}

// The steering value is held by a keys source whose own update is off.
inline void Volant() {
    eng::GameObject* o = eng::GameObject::Create("Ovladani");
    // Switched off so that its update cannot overwrite the value a test has put in.
    o->AddComponent<hra::OvladaniJoystickKlavesy>()->SetEnabled(false);
    o->AddComponent<hra::OvladaniJoystick>();
}

// The camera is a child of the rig, so it moves with whatever ChovaniKamery does to the rig.
inline void Kamera() {
    eng::GameObject* rig = eng::GameObject::Create("Kamera Rig");
    rig->AddComponent<hra::ChovaniKamery>();
    eng::GameObject* cam = eng::GameObject::Create("Main Camera", &rig->transform());
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
}

// Panels and body come first because Managery needs both, and Garaz stores itself in the engine.
inline Engine* StavScenu() {
    hra::PanelManager* pm = Panely();
    Engine* engine = Telo();
    engine->komponenty.instanceParent = &eng::GameObject::Create("Prostredi")->transform();
    Managery(engine, pm);
    Garaz(engine);
    Volant();
    Kamera();
    // This and the level system are made only when no instance is left from an earlier load, so a
    // reload keeps one of each.
    if (!hra::PollSystem::instance) eng::GameObject::Create("PollSystem")->AddComponent<hra::PollSystem>();
    if (!hra::LevelSystem::instance) eng::GameObject::Create("LevelSystem")->AddComponent<hra::LevelSystem>();
    return engine;
}

// Puts the shared static fields back to their starting values. A new static that a run changes
// belongs here too, or one test's run would leak into the next.
inline void VycistiStatiky() {
    Engine::mode = Mode::Explorer;
    Engine::playAgainArcade = false;
    Engine::soucasneLitatko = nullptr;
    Engine::klicZiskavanehoLitatka.clear();
    Engine::prostredi = {};
    hra::EngineEvent::KOTHAktivni = false;
    hra::EngineEvent::MoSAktivni = false;
    hra::EngineMise::hrajuMise = false;
    hra::EngineArkady::garaz = false;
    hra::EngineArkady::menu = false;
    hra::HudbaSpoustec::predchoziHlasitostOverride = -1;
    hra::VR_System::_vr = VR::Vypnuto;
    // The time scale is global as well; a test that ended slowed or paused would otherwise hold up
    // the next one.
    eng::Time::SetTimeScale(1);
}

// The constructor only registers the scene. Until Nacti has run there is no engine, and E, Rb and
// Tr must not be used.
class EngineScena : public ::testing::Test {
protected:
    EngineScena() {
        VycistiStatiky();
        // Stored before any load, since the run start reads the saved sensitivity; 1 is the value
        // tests start from unless they store another.
        eng::Prefs::SetFloat(kKlicCitlivost, 1);
        tw.Register("Hra", StavScenu);
    }
    ~EngineScena() override {
        eng::ShutdownInput();
        VycistiStatiky();
    }

    // Loads (or reloads) the scene and runs its first frame.
    void Nacti() {
        tw.Load("Hra");
        tw.Step();
    }
    // The machine parked in the garage, as the garage trigger makes it.
    hra::Litatko* Zaparkuj() {
        hra::Litatko* l = Stroj();
        Engine::soucasneLitatko = l;
        Engine::mode = l->typ;
        return l;
    }
    // Gives null when no machine has that name. Zaparkuj uses the result unchecked, so it needs
    // the loaded scene with its Explorer.
    hra::Litatko* Stroj(const char* jmeno = "Explorer") {
        eng::GameObject* go = eng::GameObject::Find(std::string("Engine/Litatka/") + jmeno);
        return go ? go->GetComponent<hra::Litatko>() : nullptr;
    }
    // Parks the machine, presses Play and waits out the delayed start.
    void Vzlet(Mode mode = Mode::Explorer) {
        // The machine's type is changed along with the mode, so the two agree whichever one the
        // run start reads.
        Zaparkuj()->typ = mode;
        Engine::mode = mode;
        E().Play();
        // Just past the start delay of about a second, so the run has begun but has hardly flown.
        tw.StepSeconds(1.1);
        ASSERT_TRUE(E().startHry);
    }
    void Volant(eng::Vector2 v) {
        // The source is disabled, so the search has to include inactive ones. The value then holds
        // until the next call, as nothing updates it.
        auto* k = eng::FindObjectOfType<hra::OvladaniJoystickKlavesy>(true);
        k->vysledekJoysticku = v;
    }
    Engine& E() { return *Engine::instance; }
    eng::Rigidbody& Rb() { return *E().komponenty.rigidBody; }
    eng::Transform& Tr() { return E().transform(); }
    // The panel as the manager sees it; empty when there is no manager or no current panel.
    std::string Panel() {
        auto* z = hra::PanelManager::instance ? hra::PanelManager::instance->SoucasnyPanel() : nullptr;
        return z ? z->JmenoPanelu() : "";
    }
    // Looks at the object's own active flag instead of asking the manager. A missing canvas or
    // panel counts as not active.
    bool PanelAktivni(const char* jmeno) {
        eng::GameObject* canvas = eng::GameObject::Find("Canvas");
        eng::Transform* p = canvas ? canvas->transform().Find(jmeno) : nullptr;
        return p && p->gameObject().activeSelf();
    }

    test::TestWorld tw;
};

}  // namespace enginetest
