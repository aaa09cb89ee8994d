/*
 * Builds what a run needs around one Engine component: the flying body, the manager objects, the
 * garage, the camera rig, sounds, localized texts, steering and the wiring of the result panels.
 * The body comes first, because many of the other builders store what they make in its komponenty,
 * UI and lokalizace fields. The managers follow, since the garage, the deeplink, the result panels
 * and BuildZebricek take components from that object. Buttons, toggles and texts are looked up in
 * the PanelManager by panel and child name, so the panels have to exist before BuildFlight is
 * called.
 */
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
#include "_Skripty/_Engine/Engine/EngineSkore.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "_Skripty/_Engine/Engine/SkoreIngame.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/lokalizace.h"
#include "scenes/menu/animations.h"
#include "scenes/menu/effects.h"
#include "scenes/menu/garage.h"
#include "scenes/menu/joystick.h"
#include "scenes/menu/zebricek.h"
#include "scenes/menu/leaderboards.h"
#include "scenes/menu/naklon.h"
#include "scenes/menu/nejlepsi_skore.h"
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

    // An empty node that will hold the machines: BuildGarage puts its row under litatkaParent, so
    // the field has to be set before the garage is built.
    eng::GameObject* litatka = eng::GameObject::Create("Litatka", &telo->transform());
    engine->komponenty.litatkaParent = &litatka->transform();

    // The emitter sits 12 units ahead and is turned round to blow back at the body. At speed 20
    // for 0.6 s a particle covers 12 units, so it dies about level with the body. With 40 a second
    // some 24 are alive at once, well under the cap of 64; raise the cap too if rate or lifetime
    // grows.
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

// Puts the managers on one object and returns it, so that BuildFlight and WireResults can fetch
// EngineEvent, EngineSkore and EngineArkady with GetComponent. They pass the results on without a
// null check, so a manager may not be dropped here while it still has users there.
eng::GameObject* BuildManagers(Engine* engine) {
    eng::GameObject* managery = eng::GameObject::Create("Engine Managery");
    NastavModyArkad(*managery->AddComponent<hra::EngineArkady>());
    auto* event = managery->AddComponent<hra::EngineEvent>();
    auto* zprava = managery->AddComponent<hra::DialogZprava>();
    zprava->text = "THE EVENT IS NOT RUNNING";
    // The table is made from the dialog's own text field, so the text has to be set first and the
    // two cannot drift apart.
    zprava->lokalizace = Tabulka(&managery->transform(), zprava->text);
    event->dialogNemohuPustit = zprava;
    engine->komponenty.engineAchievementy = managery->AddComponent<hra::EngineAchievementy>();
    // The menu's music; a run starts its mode's collection through the same trigger.
    auto* hudba = managery->AddComponent<hra::HudbaSpoustec>();
    hudba->kolekce = "Menu";
    engine->komponenty.hudbaSpoustec = hudba;
    managery->AddComponent<hra::EngineSkore>();

    auto* restart = eng::GameObject::Create("RestartSceny")->AddComponent<hra::NactiScenu>();
    restart->scenaNactena = {"<current>"};
    engine->komponenty.restartSceny = restart;

    // The registry the world shift walks lives for the whole process.
    if (!hra::PollSystem::instance) eng::GameObject::Create("PollSystem")->AddComponent<hra::PollSystem>();
    return managery;
}

// The tables of the texts the run controller builds itself.
void BuildLokalizace(Engine* engine) {
    // One scene object is the parent handed to each Tabulka call. The strings are passed exactly
    // as written, with the trailing space of "BEST SCORE " and the line breaks of the longer ones.
    eng::Transform* rodic = &eng::GameObject::Create("Lokalizace Engine")->transform();
    Engine::Lokalizace& l = engine->lokalizace;
    l.comingSoon = Tabulka(rodic, "COMING SOON");
    l.bestScore = Tabulka(rodic, "BEST SCORE ");
    l.increaseDifficulty = Tabulka(rodic, "INCREASE\nTHE DIFFICULTY\nTO COMPARE\nRESULTS");
    l.deactivateCustom = Tabulka(rodic, "DEACTIVATE\nCUSTOMIZE\nTO COMPARE\nRESULTS");
    l.skore = Tabulka(rodic, "SCORE");
    l.overcomedSkore = Tabulka(rodic, "YOUR CURRENT SCORE WAS OVERCOMED");
    l.overcomedSkoreWeek = Tabulka(rodic, "YOUR WEEK SCORE WAS OVERCOMED");
    l.youHaveNewMachineNow = Tabulka(rodic, "YOU HAVE A NEW MACHINE NOW!");
    l.playMissions = Tabulka(rodic, "PLAY MISSIONS TO UNLOCK");
}

// The game's one table of effects, all one-shots on one source.
void BuildSounds() {
    eng::GameObject* go = eng::GameObject::Create("EngineZvuky");
    auto* zdroj = go->AddComponent<eng::AudioSource>();
    // The source has no clip of its own; EngineZvuky holds the clips and uses it through
    // audioSource.
    zdroj->SetPlayOnAwake(false);
    auto* z = go->AddComponent<hra::EngineZvuky>();
    z->audioSource = zdroj;
    // Pairs a clip with its volume, which is full unless a second argument lowers it.
    auto zvuk = [](const char* jmeno, float hlasitost = 1) { return hra::EngineZvuky::ZvukNastaveni{eng::Clips::Load(jmeno), hlasitost}; };
    z->miseSplnena = zvuk("mise_splnena");
    z->konecHry = zvuk("konec_hry");
    // The same clip as turbo below, at 0.7 of the volume, so replacing the "turbo" clip changes
    // both effects.
    z->zrychleni = zvuk("turbo", 0.7f);
    z->meta = zvuk("meta");
    z->turbo = zvuk("turbo");
    z->turboNejde = zvuk("turbo_nejde", 0.8f);
    z->zpomaleni = zvuk("zpomaleni");
    // This field takes a bare clip without a volume, so the helper above does not fit it.
    z->strileni = eng::Clips::Load("vystrel");
    z->prehrati = zvuk("prehrati");
}

// Finds the child `jmeno` on the settings panel and returns its component T, or null when there is
// no such child. Callers store the result as it is, so a renamed settings row shows up as an empty
// field and not as an error here.
template <class T>
T* Nastaveni(hra::PanelManager* panels, const char* jmeno) {
    eng::Transform* t = PanelChild(panels, panel::kNastaveni, jmeno);
    return t ? t->GetComponent<T>() : nullptr;
}

// Builds three levels: the rig with ChovaniKamery, the offset below it, and the camera with the
// shake animator at the bottom. Following the body and shaking thus work on different objects. The
// settings toggles are taken from the panels, so these must be built already.
void BuildCamera(Engine* engine, hra::PanelManager* panels) {
    eng::GameObject* rig = eng::GameObject::Create("Kamera Rig");
    auto* chovani = rig->AddComponent<hra::ChovaniKamery>();
    chovani->komponenty.toggleKabina = Nastaveni<hra::GUIToggleNastaveni>(panels, "Cockpit view");
    chovani->komponenty.tiltNormal = Nastaveni<hra::GUIToggleNastaveni_V2>(panels, "Tilt");
    chovani->komponenty.tiltHorizontal = Nastaveni<hra::GUIToggleNastaveni_V2>(panels, "Tilt horizontal");
    chovani->komponenty.tiltVertical = Nastaveni<hra::GUIToggleNastaveni_V2>(panels, "Tilt vertical");
    // Further back and flatter than the defaults: the garage row and the corridor's blocks are
    // built for this view.
    chovani->offsetZezadu = chovani->offsetZezaduVR = {0, 2.5f, -9};
    chovani->offsetRotace = chovani->offsetRotaceVR = {10, 0, 0};
    // Start the rig at its place behind the body, so the view is right before any following
    // begins. From 2.5 up and 9 back, a 10 degree downward look passes about 0.9 above the body's
    // centre (2.5 less 9 * tan 10, which is 1.6), so the body sits a little below the middle of
    // the screen.
    rig->transform().SetPosition(engine->transform().position() + chovani->offsetZezadu);
    rig->transform().SetRotation(eng::Euler(chovani->offsetRotace));
    eng::GameObject* offset = eng::GameObject::Create("Offset", &rig->transform());
    chovani->komponenty.offset = &offset->transform();
    eng::GameObject* kamera = eng::GameObject::Create("Main Camera", &offset->transform());
    kamera->SetTag("MainCamera");
    auto* cam = kamera->AddComponent<eng::Camera>();
    cam->SetFarClipPlane(600);
    // The cockpit display hangs a few centimetres before the eye.
    cam->SetNearClipPlane(0.05f);
    auto* animator = kamera->AddComponent<eng::Animator>();
    animator->SetController(CameraShake());
    chovani->komponenty.animator = animator;
    // Both curves begin and end at 0, so a shake leaves no lasting displacement. Their inner keys
    // fall at different times, with the first peak of X at 0.25 and of Y at 0.2, which keeps the
    // motion from running along one straight diagonal.
    chovani->shakeX = eng::AnimationCurve({{0, 0}, {0.25f, 8}, {0.5f, -8}, {0.75f, 5}, {1, 0}});
    chovani->shakeY = eng::AnimationCurve({{0, 0}, {0.2f, -6}, {0.45f, 7}, {0.7f, -4}, {1, 0}});
}

// One on-screen direction button of the run's panel, at `kde` from the corner of `roh`. Keys
// and the pad never select it: it is pressed only by a pointer.
eng::GameObject* SmerTlacitko(eng::Transform* ingame, const char* jmeno, const char* popis, eng::Vector2 roh,
                              eng::Vector2 kde) {
    eng::Button* b = eng::DefaultControls::CreateButton(ingame, popis, jmeno);
    eng::Navigation zadna;
    zadna.mode = eng::NavigationMode::None;
    b->SetNavigation(zadna);
    auto& rt = static_cast<eng::RectTransform&>(b->transform());
    // Equal minimum and maximum anchors pin the button to one corner, so the size delta below is
    // its real size and does not stretch with the panel.
    rt.SetAnchorMin(roh);
    rt.SetAnchorMax(roh);
    rt.SetSizeDelta({110, 110});
    rt.SetAnchoredPosition(kde);
    if (auto* text = b->GetComponentInChildren<eng::Text>(true)) text->SetFontSize(56);
    return &b->gameObject();
}

// Keys, the pad's stick and four direction buttons: left and right in the bottom left corner,
// up and down in the bottom right one.
void BuildSteering(hra::PanelManager* panels) {
    // The key, button and joystick components share one object, and the OvladaniJoystick is given
    // the touch buttons through its touch field. The buttons component is linked while still
    // empty; its four fields are filled at the end through the same pointer.
    eng::GameObject* ovladani = eng::GameObject::Create("Ovladani");
    auto* klavesy = ovladani->AddComponent<hra::OvladaniJoystickKlavesy>();
    klavesy->klavesy.AddKeys(eng::KeyComposite::Arrows()).AddKeys(eng::KeyComposite::Wasd()).AddStick(eng::Stick::Left);
    klavesy->lerp = {true, 2, 2};
    auto* tlacitka = ovladani->AddComponent<hra::OvladaniJoystickTouchTlacitka>();
    auto* agg = ovladani->AddComponent<hra::OvladaniJoystick>();
    agg->touch.tlacitka = tlacitka;
    BuildNaklon(panels, agg);
    eng::GameObject* ingame = panels->NajdiPanelPodleJmena(panel::kIngame);
    // Without the run's panel only the touch stick and the direction buttons are left out; the
    // keys, the pad and what BuildNaklon adds are already in place.
    if (!ingame) return;
    eng::Transform* p = &ingame->transform();
    BuildTouchStick(p, agg);
    // Neighbours stand 130 apart (90 and 220), which leaves a gap of 20 between buttons 110 wide.
    // The right-hand pair uses negative x, because its offsets are measured from the right edge.
    tlacitka->tlacitka.doleva = SmerTlacitko(p, "Steer Left", "\u2190", {0, 0}, {90, 90});
    tlacitka->tlacitka.doprava = SmerTlacitko(p, "Steer Right", "\u2192", {0, 0}, {220, 90});
    tlacitka->tlacitka.nahoru = SmerTlacitko(p, "Steer Up", "\u2191", {1, 0}, {-90, 220});
    tlacitka->tlacitka.dolu = SmerTlacitko(p, "Steer Down", "\u2193", {1, 0}, {-90, 90});
}

// The result panels: their score texts, play again with the same machine, and back to the menu.
void WireResults(Engine* engine, eng::GameObject* managery, hra::PanelManager* panels) {
    // Both end panels get the same two actions, but their scores are filled by different owners:
    // the ordinary one by Engine through textStatistika, the event one by EngineEvent through
    // textNaKonci. A panel without a "Skore" child leaves its field unset.
    auto* arkady = managery->GetComponent<hra::EngineArkady>();
    for (const char* konec : {panel::kKonecHry, panel::kKonecHryEvent}) {
        OnClick(PanelButton(panels, konec, "Play again"), engine, &Engine::PlayAgain);
        OnClick(PanelButton(panels, konec, "Menu"), arkady, &hra::EngineArkady::NavratDoMenu);
    }
    // Leaving a run from the pause panel ends it as a crash would, with its result.
    OnClick(PanelButton(panels, panel::kPauza, "Menu"), engine, &Engine::KonecHryNasilne);
    auto* event = managery->GetComponent<hra::EngineEvent>();
    if (eng::Transform* t = PanelChild(panels, panel::kKonecHry, "Skore")) engine->UI.textStatistika = t->GetComponent<eng::Text>();
    if (eng::Transform* t = PanelChild(panels, panel::kKonecHryEvent, "Skore")) event->textNaKonci = t->GetComponent<eng::Text>();
}

// Connects the engine to the panels' controls. Only the garage's "Play" is wired here; the one on
// the events panel is wired by BuildGarage, so a change to how a run starts has to cover both.
void WireInterface(Engine* engine, eng::GameObject* managery, hra::PanelManager* panels) {
    engine->UI.panelManager = panels;
    engine->UI.guiToggleInvertY = Nastaveni<hra::GUIToggleNastaveni>(panels, "Invert");
    engine->UI.citlivostSlider = Nastaveni<hra::GUISliderNastaveni_V3>(panels, "Sensitivity");
    OnClick(PanelButton(panels, panel::kGaraz, "Play"), engine, &Engine::Play);
    if (eng::Transform* skore = PanelChild(panels, panel::kIngame, "Skore"))
        skore->gameObject().AddComponent<hra::SkoreIngame>();
    WireResults(engine, managery, panels);
    BuildNejlepsiSkore(engine, panels);
}

}  // namespace

// The order matters. BuildGarage needs litatkaParent from BuildBody and EngineEvent from
// BuildManagers, BuildCamera reads the body's position, and WireInterface and BuildZebricek look
// up components on the managers' object.
Engine* BuildFlight(hra::PanelManager* panels) {
    Engine* engine = BuildBody();
    // A root object of its own, not a child of the body, so what is put under it does not move
    // along with the flight.
    engine->komponenty.instanceParent = &eng::GameObject::Create("Prostredi")->transform();
    eng::GameObject* managery = BuildManagers(engine);
    BuildGarage(engine, managery->GetComponent<hra::EngineEvent>(), panels);
    BuildDeeplink(panels, managery->GetComponent<hra::EngineEvent>());
    BuildCamera(engine, panels);
    BuildSounds();
    BuildLokalizace(engine);
    BuildSteering(panels);
    WireInterface(engine, managery, panels);
    BuildZebricek(engine, managery->GetComponent<hra::EngineSkore>(), panels);
    BuildScreenEffects(engine);
    return engine;
}

}  // namespace scenes
