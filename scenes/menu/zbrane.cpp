/*
 * Arms the scene: it makes the player's shots with their effects and pools, the held buttons of
 * the run, and the guns and abilities of each machine. BuildZbrane works once per scene load and
 * VyzbrojStroj once per machine. The shot and effect templates live under an asset root that
 * outlasts the scene and is found again by name, while the pools that draw on them are made anew
 * on each load. The buttons need the run's panel; without it the ability and shooting components
 * are still made.
 */
#include "scenes/menu/zbrane.h"

#include <algorithm>
#include <memory>

#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Engine/EngineSchopnosti.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "_Skripty/_Engine/Litatko/LitatkoSchopnosti.h"
#include "_Skripty/_Engine/Strela/Strela.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/trail.h"
#include "engine/ui/button.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/menu/panels.h"
#include "scenes/ve_scene.h"

namespace scenes {
namespace {

using Mode = hra::Engine::Mode;
using eng::Color;

// The root is created under this name and searched for by it, so both uses must keep to the one
// constant.
constexpr const char* kSablony = "Zbrane Sablony";
constexpr Color kKov{0.25f, 0.26f, 0.3f, 1};

// Made on the first load of the scene and kept for the next ones, with the two materials the
// heat colours.
class ZbraneSablony : public eng::Component {
public:
    // The four templates are children of the asset root. The first three are handed to pools, the
    // smoke goes to the shooting component directly.
    eng::GameObject* strela = nullptr;
    eng::GameObject* hlaven = nullptr;
    eng::GameObject* dopad = nullptr;
    eng::GameObject* dym = nullptr;
    // Worn by the body of the bolt template and also given to the shooting component. It is
    // shared, so one change of colour shows on everything that wears it.
    eng::MaterialPtr material;
    // Shared by the bolt's trail and the muzzle flash, so the two change colour together.
    eng::MaterialPtr zare;
};

// A null material gives the system a new additive one of its own; a given material is shared with
// its other users.
eng::ParticleSystem* Castice(eng::GameObject* go, Color barva, float velikost, float zivot, eng::MaterialPtr material) {
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->startColor = barva;
    ps->startSize = velikost;
    ps->startLifetime = zivot;
    ps->SetSharedMaterial(material ? std::move(material) : std::make_shared<eng::Material>(eng::ShaderKind::Additive));
    return ps;
}

// A short burst, returned to its pool by age.
eng::GameObject* Zablesk(eng::Transform& koren, const char* jmeno, Color barva, int pocet, float rychlost, eng::MaterialPtr m) {
    eng::GameObject* go = eng::GameObject::Create(jmeno, &koren);
    eng::ParticleSystem* ps = Castice(go, barva, 0.25f, 0.15f, std::move(m));
    ps->looping = false;
    ps->duration = 0.2f;
    ps->startSpeed = rychlost;
    ps->shape = eng::ParticleShape::Sphere;
    // No steady emission: all the particles come from the single burst at time 0. The cap equals
    // the burst's count, so the burst fits whole and nothing is added to it.
    ps->emissionRate = 0;
    ps->bursts = {{0, pocet}};
    ps->maxParticles = pocet;
    go->AddComponent<hra::PollObjekt>();
    return go;
}

// A small fast bolt with swept contacts and a glowing trail.
eng::GameObject* Strela(eng::Transform& koren, const ZbraneSablony& s) {
    eng::GameObject* go = eng::GameObject::Create("Strela", &koren);
    go->SetTag("Strela");
    auto* rb = go->AddComponent<eng::Rigidbody>();
    // Without gravity the bolt keeps to the straight line it was fired along.
    rb->SetUseGravity(false);
    rb->SetMass(0.1f);
    // At its speed the bolt can cover more than its own length in a physics step; with plain
    // discrete checks it could pass through a thin collider unnoticed.
    rb->SetCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
    // Wider than the visible bolt, whose half width is 0.06, so a near miss to the eye still hits.
    // Lengthwise the box reaches 0.35 from the centre, 0.15 beyond the sphere.
    go->AddComponent<eng::SphereCollider>()->SetRadius(0.2f);
    eng::MeshBuilder b;
    b.AddBox({0, 0, 0}, {0.12f, 0.12f, 0.7f});
    go->AddComponent<eng::MeshFilter>(b.Build("Strela"));
    go->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(s.material);
    auto* po = go->AddComponent<hra::PollObjekt>();
    // The pool object keeps the body at hand here; the flashes have no body and leave this unset.
    po->komponenty.rigidbody = rb;
    eng::GameObject* ohon = eng::GameObject::Create("Ohon", &go->transform());
    auto* trail = ohon->AddComponent<eng::TrailRenderer>();
    // The trail's length follows from the speed: at 100 units a second, 0.08 s leaves 8 units
    // behind the bolt.
    trail->time = 0.08f;
    trail->startWidth = 0.22f;
    trail->startColor = {1, 0.85f, 0.3f, 1};
    trail->endColor = {1, 0.4f, 0.1f, 0};
    trail->SetSharedMaterial(s.zare);
    auto* strela = go->AddComponent<hra::Strela>();
    strela->rigidBody = rb;
    strela->pollObjekt = po;
    strela->ohon = ohon;
    strela->ohonTrail = trail;
    return go;
}

// Smoke needs the ordinary particle shader, as an additive one can only brighten what is behind it
// and dark grey would barely show.
eng::GameObject* Dym(eng::Transform& koren) {
    eng::GameObject* go = eng::GameObject::Create("Dym Prehrati", &koren);
    auto* ps = Castice(go, {0.35f, 0.35f, 0.38f, 0.7f}, 0.3f, 0.8f, std::make_shared<eng::Material>(eng::ShaderKind::Particle));
    // Stays still until something starts it.
    ps->playOnAwake = false;
    ps->startSpeed = 1.5f;
    // 25 a second, each living 0.8 s, makes about 20 alive at once, so the cap of 24 does not cut
    // the stream.
    ps->emissionRate = 25;
    ps->maxParticles = 24;
    return go;
}

// Returns the templates kept from an earlier load, or makes them on the first. Both the root's
// name and its component must match for it to be reused.
ZbraneSablony& Sablony() {
    for (eng::GameObject* koren : eng::World::Current().scenes().assets().roots)
        if (koren->name() == kSablony)
            if (auto* s = koren->GetComponent<ZbraneSablony>()) return *s;
    eng::GameObject* koren = eng::GameObject::CreateAsset(kSablony);
    eng::Transform& t = koren->transform();
    auto* s = koren->AddComponent<ZbraneSablony>();
    // Both materials must exist before the templates are made: Strela reads them from s, and a
    // null one passed to Zablesk would be replaced by a separate material, cutting the flash off
    // from the shared colour.
    s->material = std::make_shared<eng::Material>(eng::ShaderKind::Unlit, Color::black());
    s->zare = std::make_shared<eng::Material>(eng::ShaderKind::Additive);
    s->strela = Strela(t, *s);
    s->hlaven = Zablesk(t, "Strela Hlaven", {1, 0.8f, 0.3f, 1}, 6, 2, s->zare);
    // Null on purpose of sharing nothing: the hit effect gets its own material and keeps its
    // colour when the heat changes the other two.
    s->dopad = Zablesk(t, "Strela Dopad", {1, 0.6f, 0.2f, 1}, 10, 6, nullptr);
    s->dym = Dym(t);
    return *s;
}

// The last argument is the age in seconds at which an object goes back to the pool. It has to
// outlast the effect: a flash emits within 0.2 s and its particles live 0.15 s, well inside the
// 0.5 s given to it.
hra::PollManager* Pool(eng::Transform& rodic, const char* jmeno, eng::GameObject* sablona, int zasoba, float vek) {
    auto* pool = eng::GameObject::Create(jmeno, &rodic)->AddComponent<hra::PollManager>();
    pool->instance.objekty = {sablona};
    pool->vPollu.schovej = true;
    pool->cas = {true, 0.25f, vek};
    // Stocked for continuous fire, so a run does not grow the pool; 0 leaves it to fill on use.
    pool->instance.zasobnik = {zasoba > 0, std::max(zasoba, 1)};
    return pool;
}

void BuildStrely(hra::EngineStrileni& strileni) {
    ZbraneSablony& s = Sablony();
    // A new parent on each call, unlike the templates, which are looked up first.
    eng::Transform& pooly = eng::GameObject::Create("Strely Pooly")->transform();
    hra::EngineStrileni::Strela& st = strileni.strela;
    st.strelaMaterial = s.material;
    st.strelaCancourMaterial = s.zare;
    st.dymPrehrati = s.dym;
    // About 18 shots a second from two muzzles, each living 1.5 s, so some 30 in use. None is
    // stocked: every object made draws from the one random source (the pool's pick of its
    // template, an effect's burst as it wakes), and stocked at the scene's start they would
    // change every run of a seed; a run's first seconds of fire fill the pools.
    st.strelaPM = Pool(pooly, "Strela PM", s.strela, 0, 1.5f);
    st.playerStrelaHlavenPM = Pool(pooly, "Strela Hlaven PM", s.hlaven, 0, 0.5f);
    st.strelaDopadPM = Pool(pooly, "Strela Dopad PM", s.dopad, 0, 0.5f);
}

// A button of the run's panel that acts while a pointer holds it; keys and the pad never
// select it.
template <class C>
eng::GameObject* DrzeneTlacitko(eng::Transform* ingame, const char* jmeno, eng::Vector2 kde, C* cil, void (C::*drz)(bool)) {
    // The target is the component that receives the hold. Its method gets true on press and false
    // on release, so it has to keep the state itself in between.
    eng::Button* b = eng::DefaultControls::CreateButton(ingame, jmeno, jmeno);
    eng::Navigation zadna;
    zadna.mode = eng::NavigationMode::None;
    b->SetNavigation(zadna);
    auto& rt = static_cast<eng::RectTransform&>(b->transform());
    // Both anchors sit in the lower right corner, so positions count from there: {-220, 90} is 220
    // to the left and 90 up, whatever the screen's size.
    rt.SetAnchorMin({1, 0});
    rt.SetAnchorMax({1, 0});
    rt.SetSizeDelta({120, 110});
    rt.SetAnchoredPosition(kde);
    // The argument includes inactive children, so the caption is found even while hidden.
    if (auto* text = b->GetComponentInChildren<eng::Text>(true)) text->SetFontSize(22);
    auto* trigger = b->gameObject().AddComponent<eng::EventTrigger>();
    trigger->Get(eng::EventTriggerType::PointerDown).AddSceneListener(cil, [drz](C& c, eng::PointerEventData&) { (c.*drz)(true); });
    trigger->Get(eng::EventTriggerType::PointerUp).AddSceneListener(cil, [drz](C& c, eng::PointerEventData&) { (c.*drz)(false); });
    return &b->gameObject();
}

void BuildSchopnosti(eng::Transform* ingame) {
    auto* s = eng::GameObject::Create("EngineSchopnosti")->AddComponent<hra::EngineSchopnosti>();
    // The component is made before this test, so the abilities exist without their on-screen
    // buttons.
    if (!ingame) return;
    s->UI.tlacitkoTurbo = DrzeneTlacitko(ingame, "Turbo", {-220, 90}, s, &hra::EngineSchopnosti::TurboTouch);
    s->UI.tlacitkoZpomaleni = DrzeneTlacitko(ingame, "Slow motion", {-220, 220}, s, &hra::EngineSchopnosti::ZpomaleniTouch);
}

}  // namespace

void BuildZbrane(hra::PanelManager* panels) {
    // The panel may be absent; p is then null and the buttons are left out, but the shots and
    // pools are built all the same.
    eng::GameObject* ingame = panels->NajdiPanelPodleJmena(panel::kIngame);
    eng::Transform* p = ingame ? &ingame->transform() : nullptr;
    BuildSchopnosti(p);
    // A shooting component already in the scene is reused, so there are not two of them; a new one
    // is made when none is found.
    hra::EngineStrileni* strileni = VeScene<hra::EngineStrileni>();
    if (!strileni) strileni = eng::GameObject::Create("EngineStrileni")->AddComponent<hra::EngineStrileni>();
    BuildStrely(*strileni);
    // Stands 130 to the left of Turbo at the same height, which leaves 10 between buttons 120
    // wide.
    if (p) strileni->UI.tlacitko = DrzeneTlacitko(p, "Fire", {-350, 90}, strileni, &hra::EngineStrileni::StrileniTouch);
}

namespace {

// Position and angles are local to the parent, so the part moves and turns with it.
eng::Transform* Dite(eng::Transform* rodic, const char* jmeno, eng::Vector3 pozice, eng::Vector3 natoceni = {0, 0, 0}) {
    eng::Transform* t = &eng::GameObject::Create(jmeno, rodic)->transform();
    t->SetLocalPosition(pozice);
    t->SetLocalEulerAngles(natoceni);
    return t;
}

void Mesh(eng::Transform* t, const eng::MeshBuilder& b, const char* jmeno) {
    t->gameObject().AddComponent<eng::MeshFilter>(b.Build(jmeno));
    t->gameObject().AddComponent<eng::MeshRenderer>();
}

// A base that turns about the machine's up and a twin barrel under it that tilts; the shots
// leave along the barrel.
void Vez(hra::LitatkoStrileni& zbran, eng::Transform* model, eng::Vector3 kde, float delka) {
    // Its local z points up, so the base's turn about z is a turn sideways.
    eng::Transform* drzak = Dite(model, "Vez", kde, {-90, 0, 0});
    eng::Transform* zakladna = Dite(drzak, "Zakladna", {0, 0, 0});
    eng::MeshBuilder b;
    // The cylinder is turned by 90 degrees to stand along z, the axis the base turns about, so the
    // turn does not make it wobble.
    b.AddCylinder({0, 0, 0.05f}, 0.2f, 0.18f, 10, kKov, eng::Euler({90, 0, 0}));
    Mesh(zakladna, b, "Zakladna");
    // Forward again, upside down, so a positive aim tilts the barrel up.
    eng::Transform* otoceni = Dite(zakladna, "Kanon Offset", {0, 0, 0.12f}, {90, 0, 180});
    // The fixed turn stays on the parent, so this object starts at zero angles and can be tilted
    // on its own x.
    eng::Transform* kanon = Dite(otoceni, "Kanon", {0, 0, 0});
    eng::MeshBuilder h;
    // Centred at half its length, each barrel runs from the pivot to delka: for 0.6 the centre is
    // at 0.3 and the end at 0.6, where the muzzles are placed.
    for (float x : {-0.07f, 0.07f}) h.AddCylinder({x, 0, delka * 0.5f}, 0.04f, delka, 6, kKov, eng::Euler({90, 0, 0}));
    Mesh(kanon, h, "Kanon");
    zbran.delo.zakladna = {zakladna};
    // With the barrel's frame upside down, the positive 45 is upward and -30 downward.
    zbran.delo.kanon = {{kanon, {-30, 45}}};
    zbran.strely.smer = kanon;
    zbran.strely.start = {Dite(kanon, "Hlaven Leva", {-0.07f, 0, delka}), Dite(kanon, "Hlaven Prava", {0.07f, 0, delka})};
}

// Adds the gun and makes it known to the machine. Turrets have barrels at a fixed distance, so
// rozpeti counts only for the plain guns.
void Zbran(eng::GameObject* stroj, hra::Litatko* litatko, Mode typ, float rozpeti) {
    auto* zbran = stroj->AddComponent<hra::LitatkoStrileni>();
    litatko->komponenty.strileni = zbran;
    // Muzzles and turrets hang on the inner model when the machine has one, so they follow its
    // movement; otherwise on the machine itself.
    eng::Transform* model = litatko->trepani.trepani ? litatko->trepani.trepani.get() : &stroj->transform();
    if (typ == Mode::Cannoneer) Vez(*zbran, model, {0, 0.2f, 0}, 0.6f);
    else if (typ == Mode::Defender) Vez(*zbran, model, {0, 0.1f, 0.9f}, 0.5f);
    else zbran->strely.start = {Dite(model, "Hlaven Leva", {-rozpeti, 0, 0.45f}), Dite(model, "Hlaven Prava", {rozpeti, 0, 0.45f})};
    // The sound gets a child object and its own source, silent until the gun plays it.
    auto* zvuk = eng::GameObject::Create("Zbran Zvuk", &stroj->transform())->AddComponent<eng::AudioSource>();
    zvuk->SetPlayOnAwake(false);
    zbran->strely.audioSource = zvuk;
}

}  // namespace

// Each call adds components, so call it once for a machine. Both pointers must be valid. Types
// outside the three named below get the abilities but no gun, and their komponenty.strileni is not
// touched.
void VyzbrojStroj(eng::GameObject* stroj, hra::Litatko* litatko, Mode typ, float rozpeti) {
    litatko->komponenty.schopnosti = stroj->AddComponent<hra::LitatkoSchopnosti>();
    if (typ == Mode::Attacker || typ == Mode::Cannoneer || typ == Mode::Defender) Zbran(stroj, litatko, typ, rozpeti);
}

}  // namespace scenes
