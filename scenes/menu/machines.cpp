#include "scenes/menu/machines.h"

#include <array>

#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "_Skripty/_Engine/Engine/WatchAdToUnlockText.h"
#include "_Skripty/_Engine/Litatko/LitatkoKoupeni.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "scenes/lokalizace.h"
#include "scenes/menu/animations.h"
#include "scenes/menu/zbrane.h"

namespace scenes {
namespace {

using Mode = hra::Engine::Mode;
using eng::Color;
using eng::Euler;
using eng::MeshBuilder;

constexpr Color kBila{0.92f, 0.92f, 0.88f, 1};
constexpr Color kSklo{0.2f, 0.5f, 0.85f, 1};
constexpr Color kTmava{0.12f, 0.12f, 0.14f, 1};
constexpr Color kPlamen{1.0f, 0.55f, 0.1f, 1};

// A small plane: fuselage, nose, wings, tail fin, cockpit.
void Explorer(MeshBuilder& b) {
    constexpr Color kKridla{0.95f, 0.45f, 0.1f, 1};
    b.AddBox({0, 0, 0}, {0.35f, 0.3f, 1.6f}, kBila)
        .AddCone({0, 0, 0.95f}, 0.17f, 0.35f, 8, kBila, Euler({90, 0, 0}))
        .AddBox({0, 0, 0.1f}, {2.2f, 0.06f, 0.45f}, kKridla)
        .AddBox({0, 0.05f, -0.7f}, {0.8f, 0.05f, 0.25f}, kKridla)
        .AddWedge({0, 0.3f, -0.68f}, {0.05f, 0.35f, 0.3f}, kKridla)
        .AddBox({0, 0.2f, 0.25f}, {0.25f, 0.15f, 0.4f}, kSklo);
}

// A dart of a jet: long nose, swept wings, twin fins, a glowing nozzle.
void Madness(MeshBuilder& b) {
    constexpr Color kTrup{0.85f, 0.1f, 0.12f, 1};
    b.AddBox({0, 0, -0.1f}, {0.3f, 0.28f, 1.9f}, kTrup)
        .AddCone({0, 0, 1.1f}, 0.15f, 0.5f, 8, kTrup, Euler({90, 0, 0}))
        .AddBox({0.55f, 0, -0.25f}, {1.1f, 0.05f, 0.5f}, kTmava, Euler({0, -30, 0}))
        .AddBox({-0.55f, 0, -0.25f}, {1.1f, 0.05f, 0.5f}, kTmava, Euler({0, 30, 0}))
        .AddWedge({0.16f, 0.28f, -0.85f}, {0.04f, 0.35f, 0.35f}, kTmava, Euler({0, 0, -15}))
        .AddWedge({-0.16f, 0.28f, -0.85f}, {0.04f, 0.35f, 0.35f}, kTmava, Euler({0, 0, 15}))
        .AddCylinder({0, 0, -1.1f}, 0.12f, 0.12f, 8, kPlamen, Euler({90, 0, 0}))
        .AddBox({0, 0.17f, 0.45f}, {0.2f, 0.1f, 0.45f}, kSklo);
}

// A heavy rammer: a broad hull with a spike in front and two engine pods.
void Destroyer(MeshBuilder& b) {
    constexpr Color kTrup{0.2f, 0.45f, 0.2f, 1};
    constexpr Color kOstri{0.75f, 0.75f, 0.78f, 1};
    b.AddBox({0, 0, 0}, {1.1f, 0.5f, 1.6f}, kTrup)
        .AddCone({0, 0, 1.15f}, 0.3f, 0.7f, 6, kOstri, Euler({90, 0, 0}))
        .AddBox({0, 0, 0.1f}, {2.0f, 0.12f, 0.6f}, kTrup)
        .AddCylinder({0.8f, -0.05f, -0.3f}, 0.18f, 0.9f, 8, kTmava, Euler({90, 0, 0}))
        .AddCylinder({-0.8f, -0.05f, -0.3f}, 0.18f, 0.9f, 8, kTmava, Euler({90, 0, 0}))
        .AddBox({0, 0.32f, 0.2f}, {0.45f, 0.16f, 0.5f}, kSklo);
}

// A fighter: canards in front, wide wings with guns at their tips, twin fins.
void Attacker(MeshBuilder& b) {
    constexpr Color kTrup{0.55f, 0.58f, 0.62f, 1};
    constexpr Color kZluta{0.98f, 0.82f, 0.1f, 1};
    b.AddBox({0, 0, 0}, {0.4f, 0.3f, 1.7f}, kTrup)
        .AddCone({0, 0, 1.0f}, 0.2f, 0.35f, 8, kTrup, Euler({90, 0, 0}))
        .AddBox({0, 0, -0.2f}, {2.3f, 0.06f, 0.55f}, kZluta)
        .AddBox({0, 0.02f, 0.6f}, {0.9f, 0.05f, 0.2f}, kZluta)
        .AddCylinder({1.15f, 0, 0.05f}, 0.05f, 0.7f, 6, kTmava, Euler({90, 0, 0}))
        .AddCylinder({-1.15f, 0, 0.05f}, 0.05f, 0.7f, 6, kTmava, Euler({90, 0, 0}))
        .AddWedge({0.22f, 0.3f, -0.65f}, {0.05f, 0.35f, 0.35f}, kZluta)
        .AddWedge({-0.22f, 0.3f, -0.65f}, {0.05f, 0.35f, 0.35f}, kZluta)
        .AddBox({0, 0.2f, 0.3f}, {0.28f, 0.14f, 0.45f}, kSklo);
}

// A quadcopter; its turret on the back is the gun's own.
void Cannoneer(MeshBuilder& b) {
    constexpr Color kTrup{0.5f, 0.25f, 0.7f, 1};
    constexpr Color kVrtule{0.85f, 0.85f, 0.9f, 1};
    b.AddBox({0, 0, 0}, {0.6f, 0.3f, 0.8f}, kTrup)
        .AddBox({0, 0, 0}, {2.2f, 0.08f, 0.12f}, kTmava, Euler({0, 45, 0}))
        .AddBox({0, 0, 0}, {2.2f, 0.08f, 0.12f}, kTmava, Euler({0, -45, 0}));
    for (float sx : {-0.78f, 0.78f})
        for (float sz : {-0.78f, 0.78f}) b.AddCylinder({sx, 0.1f, sz}, 0.38f, 0.03f, 12, kVrtule);
}

// A hang-glider: a swept triangle of a wing and the pilot's pod under it.
void Horizon(MeshBuilder& b) {
    constexpr Color kPlachta{0.1f, 0.8f, 0.85f, 1};
    b.AddBox({0.7f, 0.4f, -0.2f}, {1.6f, 0.04f, 0.6f}, kPlachta, Euler({0, -35, 0}))
        .AddBox({-0.7f, 0.4f, -0.2f}, {1.6f, 0.04f, 0.6f}, kPlachta, Euler({0, 35, 0}))
        .AddBox({0, 0.4f, 0.1f}, {0.3f, 0.05f, 1.1f}, kBila)
        .AddCylinder({0, 0.1f, 0}, 0.03f, 0.6f, 6, kTmava)
        .AddSphere({0, -0.25f, 0}, 0.2f, 8, kBila)
        .AddBox({0, -0.25f, -0.3f}, {0.18f, 0.18f, 0.5f}, kSklo);
}

// A saucer with a dome and a red rim; its turret in front is the gun's own.
void Defender(MeshBuilder& b) {
    constexpr Color kStribro{0.78f, 0.8f, 0.84f, 1};
    constexpr Color kCervena{0.9f, 0.15f, 0.15f, 1};
    b.AddCylinder({0, 0, 0}, 1.1f, 0.22f, 16, kStribro)
        .AddCylinder({0, -0.02f, 0}, 1.15f, 0.08f, 16, kCervena)
        .AddSphere({0, 0.18f, 0}, 0.42f, 12, kSklo);
}

// A golden ship with a crown of spikes.
void Koth(MeshBuilder& b) {
    constexpr Color kZlato{1.0f, 0.78f, 0.2f, 1};
    constexpr Color kFialova{0.45f, 0.15f, 0.6f, 1};
    b.AddBox({0, 0, 0}, {0.55f, 0.35f, 1.5f}, kZlato)
        .AddCone({0, 0, 0.95f}, 0.25f, 0.4f, 8, kZlato, Euler({90, 0, 0}))
        .AddBox({0, 0, -0.1f}, {2.0f, 0.07f, 0.6f}, kFialova);
    for (float x : {-0.2f, 0.0f, 0.2f}) b.AddCone({x, 0.3f, -0.3f}, 0.08f, 0.3f, 5, kZlato);
    b.AddBox({0, 0.22f, 0.35f}, {0.3f, 0.12f, 0.4f}, kSklo);
}

// A rocket: a white body with a magenta nose, four fins and its flame.
void Mos(MeshBuilder& b) {
    constexpr Color kPurpur{0.9f, 0.2f, 0.6f, 1};
    b.AddCylinder({0, 0, 0}, 0.28f, 1.8f, 10, kBila, Euler({90, 0, 0}))
        .AddCone({0, 0, 1.2f}, 0.28f, 0.6f, 10, kPurpur, Euler({90, 0, 0}))
        .AddBox({0, 0, -0.7f}, {1.3f, 0.05f, 0.45f}, kPurpur)
        .AddBox({0, 0, -0.7f}, {0.05f, 1.3f, 0.45f}, kPurpur)
        .AddCone({0, 0, -1.05f}, 0.2f, 0.35f, 8, kPlamen, Euler({-90, 0, 0}))
        .AddCylinder({0, 0.22f, 0.4f}, 0.1f, 0.06f, 8, kSklo, Euler({0, 0, 0}));
}

struct Zaznam {
    Mode typ;
    void (*model)(MeshBuilder&);
    const char* motor;
    float let;
    float zataceni;
    // Hover: up and down, and forward and back (0: none), in units, and curve turns per second.
    float vznaseni;
    float houpani;
    float rychlostLevitace;
    eng::Vector3 kolize;
    eng::Vector3 kabina;
};

// Speeds are fast enough that a run passes the world shift within half a minute; Defender's own slows to a stop.
constexpr std::array<Zaznam, 9> kStroje{{
    {Mode::Explorer, Explorer, "motor", 150, 40, 0.06f, 0, 0.5f, {2.2f, 0.4f, 1.6f}, {0, 0.25f, 0.25f}},
    {Mode::Madness, Madness, "motor_tryska", 110, 45, 0.04f, 0, 0.8f, {1.6f, 0.4f, 2.2f}, {0, 0.2f, 0.45f}},
    {Mode::Destroyer, Destroyer, "motor_tezky", 130, 35, 0.05f, 0.05f, 0.4f, {2.0f, 0.6f, 2.2f}, {0, 0.35f, 0.2f}},
    {Mode::Attacker, Attacker, "motor_tryska", 140, 42, 0.05f, 0, 0.6f, {2.3f, 0.4f, 1.8f}, {0, 0.25f, 0.3f}},
    {Mode::Cannoneer, Cannoneer, "motor_rotor", 120, 40, 0.08f, 0.06f, 0.7f, {2.0f, 0.4f, 2.0f}, {0, 0.3f, 0}},
    {Mode::Horizon, Horizon, "motor_vitr", 120, 38, 0.1f, 0, 0.3f, {2.4f, 0.8f, 1.4f}, {0, -0.2f, -0.2f}},
    {Mode::Defender, Defender, "motor_ufo", 100, 40, 0.07f, 0.05f, 0.5f, {2.2f, 0.5f, 2.2f}, {0, 0.3f, 0}},
    {Mode::KOTH, Koth, "motor_tryska", 140, 42, 0.05f, 0, 0.6f, {2.0f, 0.5f, 1.8f}, {0, 0.25f, 0.35f}},
    {Mode::MOS, Mos, "motor_ufo", 140, 42, 0.04f, 0.04f, 0.9f, {1.3f, 1.3f, 2.4f}, {0, 0.25f, 0.4f}},
}};

const Zaznam& ZaznamTypu(Mode typ) {
    for (const Zaznam& z : kStroje)
        if (z.typ == typ) return z;
    return kStroje.front();
}

// A smooth loop over 0..1 through 0, +a, 0, -a, 0.
eng::AnimationCurve Vlna(float a) {
    constexpr float kSklon = 6.2832f;  // 2 pi: the slope of a sine of one turn
    return eng::AnimationCurve({{0, 0, a * kSklon, a * kSklon},
                                {0.25f, a, 0, 0},
                                {0.5f, 0, -a * kSklon, -a * kSklon},
                                {0.75f, -a, 0, 0},
                                {1, 0, a * kSklon, a * kSklon}});
}

void Levitace(hra::Litatko::Levitace& l, float amplituda, float rychlost) {
    l.aktivni = amplituda > 0;
    l.krivka = Vlna(amplituda);
    l.rychlost = rychlost;
}

eng::Transform* Dite(eng::GameObject* stroj, const char* jmeno, eng::Vector3 pozice) {
    eng::GameObject* go = eng::GameObject::Create(jmeno, &stroj->transform());
    go->transform().SetLocalPosition(pozice);
    return &go->transform();
}

// The engine flame behind the machine, shown while it is parked in the garage or flies.
eng::GameObject* Partikly(eng::GameObject* stroj, const Zaznam& z) {
    eng::Transform* partikly = Dite(stroj, "Partikly", {0, 0, 0});
    eng::Transform* vyfuk = Dite(&partikly->gameObject(), "Vyfuk", {0, 0, -z.kolize.z * 0.5f});
    vyfuk->SetLocalEulerAngles({0, 180, 0});
    auto* ps = vyfuk->gameObject().AddComponent<eng::ParticleSystem>();
    ps->startLifetime = 0.25f;
    ps->startSpeed = 3;
    ps->startSize = 0.08f;
    ps->shapeRadius = 0.05f;
    ps->emissionRate = 30;
    ps->maxParticles = 16;
    return &partikly->gameObject();
}

void Model(eng::GameObject* stroj, void (*model)(MeshBuilder&), hra::Litatko* litatko) {
    eng::Transform* naklon = Dite(stroj, "Model", {0, 0, 0});
    MeshBuilder b;
    model(b);
    naklon->gameObject().AddComponent<eng::MeshFilter>(b.Build(stroj->name()));
    naklon->gameObject().AddComponent<eng::MeshRenderer>();
    stroj->AddComponent<eng::Animator>()->SetController(MachineLean());
    litatko->trepani.trepani = naklon;
}

void Zvuk(eng::GameObject* stroj, const Zaznam& z) {
    auto* au = stroj->AddComponent<eng::AudioSource>();
    au->SetPlayOnAwake(false);
    au->SetLoop(true);
    au->SetVolume(0.5f);
    au->SetClip(eng::Clips::Load(z.motor));
}

// A trigger of the flying body: the machine notices what it touches, and only its wreck
// collides. It has no body of its own, which would touch the flying body's collider.
void Telo(eng::GameObject* stroj, const Zaznam& z) {
    auto* collider = stroj->AddComponent<eng::BoxCollider>();
    collider->SetSize(z.kolize);
    collider->SetIsTrigger(true);
}

void Nastaveni(hra::Litatko* litatko, eng::GameObject* stroj, const Zaznam& z) {
    litatko->typ = z.typ;
    litatko->rychlost.let = z.let;
    litatko->rychlost.zataceni = z.zataceni;
    Levitace(litatko->levitaceVyskova, z.vznaseni, z.rychlostLevitace);
    Levitace(litatko->levitaceDopredna, z.houpani, z.rychlostLevitace * 0.5f);
    litatko->kabina = Dite(stroj, "Kabina", z.kabina);
    litatko->kokpit = {{0, -0.12f, 0.3f}, {0, 180, 0}, 0.4f};
    // The eye of the cockpit view, just above the cabin's seat.
    litatko->komponenty.kameraPozice = Dite(stroj, "Kamera Pozice", z.kabina + eng::Vector3{0, 0.12f, 0});
}

// The lock sign over a locked machine: a 3D text saying how to unlock it, with a translation
// table for the AR cube, for VR and for the rest; a table without the language leaves "-".
eng::GameObject* Zamek(eng::GameObject* stroj) {
    eng::GameObject* zamek = eng::GameObject::Create("Zamek", &stroj->transform());
    zamek->transform().SetLocalPosition({0, 1.1f, 0});
    auto* text = zamek->AddComponent<eng::TextMesh>();
    text->SetText(hra::WatchAdToUnlockText::kBezPrekladu);
    text->SetFontSize(28);
    text->SetCharacterSize(0.12f);
    text->SetAnchor(eng::text::Align::MiddleCenter);
    text->SetAlignment(eng::TextAlignment::Center);
    text->SetColor({1, 0.85f, 0.25f, 1});
    auto* zamceno = zamek->AddComponent<hra::WatchAdToUnlockText>();
    zamceno->guiLokalizaceMC = PridejTabulku(*zamek, "SHOW MERGECUBE\nTO UNLOCK");
    zamceno->guiLokalizaceVR = PridejTabulku(*zamek, "WATCH AD IN NON-VR\nMODE TO UNLOCK");
    zamceno->guiLokalizaceNormal = PridejTabulku(*zamek, "WATCH AD\nTO UNLOCK");
    zamceno->guiLokalizaceStandaloneVR = PridejTabulku(*zamek, "PLAY MISSIONS TO UNLOCK");
    zamek->SetActive(false);
    return zamek;
}

// More Explorer machines, each with another's shape.
struct Varianta {
    const char* jmeno;
    const char* popisek;
    void (*model)(MeshBuilder&);
};
constexpr std::array<Varianta, 5> kVarianty{{
    {"Litatko Quadroptera", "QUADROPTERA", Cannoneer},
    {"Litatko Rogalo", "ROGALO", Horizon},
    {"Litatko Sip", "SIP", Madness},
    {"Litatko Sokol", "SOKOL", Attacker},
    {"Litatko Raketa", "RAKETA", Mos},
}};

// `plamen`: the engine flame; its particles draw from the one random source the corridor and
// its spawners draw from.
eng::GameObject* Stroj(const Zaznam& z, const char* jmeno, void (*model)(MeshBuilder&), bool plamen,
                       eng::Transform* parent) {
    eng::GameObject* stroj = eng::GameObject::Create(jmeno, parent);
    stroj->SetTag("Player");
    Zvuk(stroj, z);
    Telo(stroj, z);
    auto* litatko = stroj->AddComponent<hra::Litatko>();
    Model(stroj, model, litatko);
    if (plamen) litatko->komponenty.partikly = Partikly(stroj, z);
    Nastaveni(litatko, stroj, z);
    VyzbrojStroj(stroj, litatko, z.typ, z.kolize.x * 0.5f);
    // Unlocked in the scene: every machine can be flown from the first start.
    auto* koupeni = stroj->AddComponent<hra::LitatkoKoupeni>();
    koupeni->ziskano = true;
    koupeni->zamek = Zamek(stroj);
    return stroj;
}

}  // namespace

eng::GameObject* BuildMachine(Mode typ, eng::Transform* parent) {
    const Zaznam& z = ZaznamTypu(typ);
    return Stroj(z, hra::Engine::JmenoModu(z.typ), z.model, true, parent);
}

int PocetExploreru() { return int(kVarianty.size()); }

const char* PopisekExploreru(int i) { return kVarianty[std::size_t(i)].popisek; }

eng::GameObject* BuildExplorer(int i, eng::Transform* parent) {
    const Varianta& v = kVarianty[std::size_t(i)];
    // Flameless, so the runs of a seed play as they did before these machines stood in the row.
    return Stroj(ZaznamTypu(Mode::Explorer), v.jmeno, v.model, false, parent);
}

}  // namespace scenes
