// Enemies, traps and collectibles of the menu scene and the pools they come from.
#include "scenes/menu/enemies.h"

#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/Zvuk/Zvuk.h"
#include "_Skripty/_Engine/Bonusy/BonusBodyInstance.h"
#include "_Skripty/_Engine/Bonusy/Past.h"
#include "_Skripty/_Engine/Bonusy/Sbirani.h"
#include "_Skripty/_Engine/Delo/StrelaDelo.h"
#include "_Skripty/_Engine/Enemy/Enemy.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvorBocniho.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EnginePast.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "engine/audio/clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail.h"
#include "engine/util/log.h"
#include "scenes/ve_scene.h"

namespace scenes {
namespace {

using eng::Color;
using eng::Euler;
using eng::MeshBuilder;
using hra::Engine;

// The template root is created under this name and found again by it on the next load of the
// scene.
constexpr const char* kSablony = "Nepratele Sablony";
constexpr float u = Engine::nasobicVelikost;
// How far ahead of the body the spawner rides: its searches cast back 58 size units and must
// stop short of the machine.
constexpr float kPredstihSpawneru = 110;
// The offset of the right-hand side spawner; Spawnery flips the sign of x for the left one.
constexpr eng::Vector3 kBocniSpawner{11, 3, 75};

// Models are made as they are seen in flight, nose toward the player and up; the spawn turn
// (-90, 180, 0) is undone under the moving object, whose local -y is its way.
const eng::Quaternion kModelVLetu = eng::Inverse(Euler(-90, 180, 0));

// The mesh goes on a child, so its corrective turn stays apart from the rotation of the object
// that moves. At a spawn turn of (-90, 180, 0) the two cancel out and the model is seen just as it
// was built.
eng::GameObject* Model(eng::GameObject& rodic, const MeshBuilder& b, const char* jmeno) {
    eng::GameObject* model = eng::GameObject::Create(jmeno, &rodic.transform());
    model->transform().SetLocalRotation(kModelVLetu);
    model->AddComponent<eng::MeshFilter>(b.Build(jmeno));
    model->AddComponent<eng::MeshRenderer>();
    return model;
}

// A spiky drone, flat-shaded and in few faces, unlike the machines' smooth parts.
MeshBuilder DronPredni() {
    constexpr Color kTelo{0.55f, 0.08f, 0.12f, 1};
    constexpr Color kHroty{0.15f, 0.15f, 0.18f, 1};
    constexpr Color kOko{1, 0.85f, 0.1f, 1};
    MeshBuilder b;
    // A cone points along +y until it is turned: -90 about x aims it at -z, toward the player, and
    // -90 or 90 about z aims it right or left. The eye is on the -z side too, so the drone faces
    // the way it flies.
    b.AddSphere({0, 0, 0}, 0.9f, 4, kTelo)
        .AddCone({0, 0, -1.1f}, 0.35f, 0.8f, 4, kHroty, Euler(-90, 0, 0))
        .AddCone({1.1f, 0, 0}, 0.3f, 0.7f, 4, kHroty, Euler(0, 0, -90))
        .AddCone({-1.1f, 0, 0}, 0.3f, 0.7f, 4, kHroty, Euler(0, 0, 90))
        .AddCone({0, 1.0f, 0}, 0.3f, 0.6f, 4, kHroty)
        .AddBox({0, 0.15f, -0.8f}, {0.5f, 0.2f, 0.15f}, kOko);
    return b;
}

MeshBuilder DronBocni() {
    constexpr Color kTelo{0.95f, 0.5f, 0.05f, 1};
    constexpr Color kKridla{0.2f, 0.2f, 0.22f, 1};
    MeshBuilder b;
    b.AddWedge({0, 0, 0}, {1.4f, 0.6f, 2.0f}, kTelo, Euler(0, 180, 0))
        .AddBox({0, 0, 0.3f}, {2.8f, 0.12f, 0.6f}, kKridla)
        .AddBox({0, 0.35f, 0.5f}, {0.1f, 0.6f, 0.5f}, kKridla);
    return b;
}

// The probe ahead of the enemy, on a kinematic body of its own, clear of its owner.
void Sonda(eng::GameObject& enemy, hra::Enemy& e) {
    eng::GameObject* sonda = eng::GameObject::Create("Test Narazu", &enemy.transform());
    sonda->SetTag("EnemyTest");
    // Local -y is the way of flight, so the probe runs in front. Its box is 2.4 long and covers y
    // from -4.4 to -2.0, while the enemy's own box ends at -1.1. That leaves a gap of 0.9, and a
    // larger box or a smaller offset must keep it open.
    sonda->transform().SetLocalPosition({0, -3.2f, 0});
    // A collider belongs to the nearest body above it. Without a body here, the probe's box would
    // count as part of the enemy's own shape.
    sonda->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto* box = sonda->AddComponent<eng::BoxCollider>();
    box->SetSize({2, 2.4f, 1.8f});
    box->SetIsTrigger(true);
    e.testNarazu = sonda->AddComponent<hra::EnemyTestNarazu>();
}

eng::GameObject* Nepritel(eng::Transform& koren, const char* jmeno, const MeshBuilder& model, hra::Enemy::Smer smer) {
    eng::GameObject* go = eng::GameObject::Create(jmeno, &koren);
    go->SetTag("Enemy");
    auto* rb = go->AddComponent<eng::Rigidbody>();
    // A kinematic body is moved by code and ignores forces, so the mass below matters only while
    // this is switched off.
    rb->SetIsKinematic(true);
    rb->SetMass(2);
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->SetSize({2.2f, 2.2f, 1.8f});
    box->SetIsTrigger(true);
    auto* po = go->AddComponent<hra::PollObjekt>();
    po->komponenty.rigidbody = rb;
    auto* zdroj = go->AddComponent<eng::AudioSource>();
    // Otherwise the sound would start by itself as soon as the object becomes active.
    zdroj->SetPlayOnAwake(false);
    auto* zvuk = go->AddComponent<hra::Zvuk>();
    zvuk->zvuk = {eng::Clips::Load("naraz")};
    zvuk->hlasitostOneShot = {0.5f, 0.8f};
    zvuk->audioSource = zdroj;
    // Added after the body, box, pool object and sound, because it is wired to all four. The model
    // and the probe follow, as the probe needs the finished Enemy to register with.
    auto* e = go->AddComponent<hra::Enemy>();
    e->smer = smer;
    e->rigidBody = rb;
    e->collider = {box};
    e->pollObjekt = po;
    e->zvukPadu = zvuk;
    Model(*go, model, jmeno);
    Sonda(*go, *e);
    return go;
}

// A trap or a collectible: a trigger that spins, with a part turning the other way.
template <class T>
eng::GameObject* Predmet(eng::Transform& koren, const char* jmeno, const char* tag, const MeshBuilder& telo,
                         const MeshBuilder& protismer, const char* zvuk) {
    // T has to offer pollObjekt, audioSource, zvuk and toceniProtismer; the template is used for
    // Past and Sbirani. The tag is passed separately from the name, so the two may differ.
    eng::GameObject* go = eng::GameObject::Create(jmeno, &koren);
    go->SetTag(tag);
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->SetSize(eng::Vector3(1.6f));
    box->SetIsTrigger(true);
    auto* po = go->AddComponent<hra::PollObjekt>();
    auto* zdroj = go->AddComponent<eng::AudioSource>();
    zdroj->SetPlayOnAwake(false);
    auto* p = go->AddComponent<T>();
    p->pollObjekt = po;
    p->audioSource = zdroj;
    p->zvuk = eng::Clips::Load(zvuk);
    Model(*go, telo, jmeno);
    // A second model child of its own, so that this part can turn independently of the body made
    // just above.
    p->toceniProtismer = &Model(*go, protismer, "Protismer")->transform();
    // Only Past is handed its box. For another T the statement is dropped at compile time, so that
    // type does not need a matching collider member.
    if constexpr (std::is_same_v<T, hra::Past>) p->collider = box;
    return go;
}

MeshBuilder Lebka() {
    constexpr Color kFialova{0.7f, 0.1f, 0.85f, 1};
    constexpr Color kBila{0.95f, 0.95f, 0.9f, 1};
    MeshBuilder b;
    b.AddBox({0, 0, 0}, eng::Vector3(1.0f), kFialova, Euler(45, 45, 0))
        .AddBox({-0.22f, 0.1f, -0.72f}, {0.2f, 0.2f, 0.05f}, kBila)
        .AddBox({0.22f, 0.1f, -0.72f}, {0.2f, 0.2f, 0.05f}, kBila);
    return b;
}

MeshBuilder Prstenec(Color barva) {
    MeshBuilder b;
    // Each bar runs through the centre and sticks out on both sides, so bars at 0, 45, 90 and 135
    // degrees give eight arms. A fifth at 180 would fall exactly on the first.
    for (int i = 0; i < 4; ++i) b.AddBox({0, 0, 0}, {1.9f, 0.12f, 0.12f}, barva, Euler(0, 0, 45.f * float(i)));
    return b;
}

MeshBuilder Mince() {
    constexpr Color kZlata{1, 0.8f, 0.15f, 1};
    MeshBuilder b;
    // The cylinder stands along y, and the turn of 90 about x brings its round faces to the front
    // and back.
    b.AddCylinder({0, 0, 0}, 0.7f, 0.2f, 8, kZlata, Euler(90, 0, 0)).AddBox({0, 0, 0}, {0.3f, 0.9f, 0.3f}, {1, 1, 0.6f, 1});
    return b;
}

eng::GameObject* BonusText(eng::Transform& koren) {
    eng::GameObject* go = eng::GameObject::Create("Bonus Body", &koren);
    auto* text = go->AddComponent<eng::TextMesh>();
    // A large font scaled down by the small character size keeps the letters sharp.
    text->SetFontSize(48);
    text->SetCharacterSize(0.08f);
    text->SetAlignment(eng::TextAlignment::Center);
    text->SetColor(Color::black());
    go->AddComponent<hra::PollObjekt>();
    go->AddComponent<hra::BonusBodyInstance>()->textMesh = text;
    return go;
}

eng::GameObject* Vybuch(eng::Transform& koren, const char* jmeno, Color barva, int pocet, float velikost) {
    eng::GameObject* go = eng::GameObject::Create(jmeno, &koren);
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->looping = false;
    ps->duration = 1;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 12;
    ps->startSize = velikost;
    ps->startColor = barva;
    ps->shape = eng::ParticleShape::Sphere;
    // Nothing is emitted over time; all particles leave in one burst at time 0. The count serves
    // as the cap as well, so none of the burst is cut off. They live 0.8 s, inside the duration of
    // 1, and at speed 12 get about 9.6 units away.
    ps->emissionRate = 0;
    ps->bursts = {{0, pocet}};
    ps->maxParticles = pocet;
    ps->SetSharedMaterial(std::make_shared<eng::Material>(eng::ShaderKind::Additive));
    go->AddComponent<hra::PollObjekt>();
    return go;
}

// A fast solid ball with a trail; it flies straight, so without gravity.
eng::GameObject* Strela(eng::Transform& koren) {
    eng::GameObject* go = eng::GameObject::Create("Strela Delo", &koren);
    go->SetTag("StrelaDelo");
    auto* rb = go->AddComponent<eng::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetMass(0.5f);
    // The ball has a radius of 0.45 and could pass through a thin collider between two physics
    // steps. This mode sweeps its path and catches such hits.
    rb->SetCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
    go->AddComponent<eng::SphereCollider>()->SetRadius(0.45f);
    MeshBuilder b;
    b.AddSphere({0, 0, 0}, 0.45f, 4, {0.12f, 0.12f, 0.12f, 1});
    go->AddComponent<eng::MeshFilter>(b.Build("Strela Delo"));
    go->AddComponent<eng::MeshRenderer>();
    auto* po = go->AddComponent<hra::PollObjekt>();
    po->komponenty.rigidbody = rb;
    // The trail has an object of its own, so it can be switched or moved apart from the ball. The
    // shell is given both the object and its renderer.
    eng::GameObject* ohon = eng::GameObject::Create("Ohon", &go->transform());
    auto* trail = ohon->AddComponent<eng::TrailRenderer>();
    trail->time = 0.25f;
    trail->startWidth = 0.5f;
    trail->startColor = {1, 0.55f, 0.15f, 1};
    // Alpha 0 at the far end makes the trail fade out instead of ending in a hard edge.
    trail->endColor = {1, 0.3f, 0.1f, 0};
    auto* s = go->AddComponent<hra::StrelaDelo>();
    s->rigidBody = rb;
    s->pollObjekt = po;
    s->ohon = ohon;
    s->ohonTrail = trail;
    return go;
}

// Lends every stocked object of its pools far below the corridor for the scene's first physics
// steps, so each builds its physics bodies and runs its first frame now rather than mid-run.
class ZahrivaniPoolu : public eng::Component {
public:
    std::vector<eng::Ref<hra::PollManager>> pooly;

    void Start() override { StartRoutine(Zahrej()); }

private:
    // Borrows the free objects of all pools at once, lets two frames pass and gives them back.
    // With the stocks set in this scene that is up to 84 objects: 24 + 8 + 4 + 8 + 12 + 8 + 8 +
    // 12. A pool that no longer exists counts as empty.
    eng::Routine Zahrej() {
        std::vector<eng::Transform*> pujcene;
        // Apart, so that nothing touches anything.
        for (const eng::Ref<hra::PollManager>& pool : pooly)
            for (int n = pool ? pool->pocetVolnych() : 0; n > 0; --n) {
                // The number lent so far, over all pools, sets the spot: the first object is at x
                // 0, the second at 10, the third at 20. A pool that returns null uses up no spot.
                // The free count is read once, before the lending starts to lower it.
                eng::Vector3 kde = kStranou + eng::Vector3(10.f * float(pujcene.size()), 0, 0);
                if (eng::Transform* t = pool->InstantiatePoll(kde, eng::Quaternion(1, 0, 0, 0))) pujcene.push_back(t);
            }
        // The wait comes after the whole loop, so the objects are all out during the same two
        // frames. Returning each one straight after lending would leave it no frame to run.
        co_await eng::NextFrame{};
        co_await eng::NextFrame{};
        for (eng::Transform* t : pujcene)
            if (auto* po = t->GetComponent<hra::PollObjekt>()) po->DoPollu();
    }

    static constexpr eng::Vector3 kStranou{0, -5000, -5000};
};

// Made on the first load of the scene and kept for the next ones.
class NepriteleSablony : public eng::Component {
public:
    // Plain pointers are enough here: the templates are children of the object that carries this
    // component and live as long as it does.
    eng::GameObject* predni = nullptr;
    eng::GameObject* bocni = nullptr;
    eng::GameObject* past = nullptr;
    eng::GameObject* sbirani = nullptr;
    eng::GameObject* bonusText = nullptr;
    eng::GameObject* vybuchStrela = nullptr;
    eng::GameObject* vybuchNaraz = nullptr;
    eng::GameObject* strelaDelo = nullptr;
};

// Finds or makes the templates. The first load builds the root among the assets; a later load
// finds it there and returns the same set, so a change to a template made while running carries
// over. A root counts only if both its name and the component match.
NepriteleSablony& Sablony() {
    for (eng::GameObject* koren : eng::World::Current().scenes().assets().roots)
        if (koren->name() == kSablony)
            if (auto* s = koren->GetComponent<NepriteleSablony>()) return *s;
    eng::GameObject* koren = eng::GameObject::CreateAsset(kSablony);
    eng::Transform& t = koren->transform();
    auto* s = koren->AddComponent<NepriteleSablony>();
    s->predni = Nepritel(t, "Enemy Predni", DronPredni(), hra::Enemy::Smer::Zepredu);
    s->bocni = Nepritel(t, "Enemy Bocni", DronBocni(), hra::Enemy::Smer::Zleva);
    s->past = Predmet<hra::Past>(t, "Past", "Past", Lebka(), Prstenec({0.9f, 0.2f, 0.9f, 1}), "past");
    s->sbirani = Predmet<hra::Sbirani>(t, "Sbirani", "Sbirani", Mince(), Prstenec({1, 0.95f, 0.5f, 1}), "sebrani");
    s->bonusText = BonusText(t);
    s->vybuchStrela = Vybuch(t, "Vybuch Enemy Strela", {1, 0.5f, 0.15f, 1}, 32, 1.4f);
    s->vybuchNaraz = Vybuch(t, "Vybuch Enemy Naraz", {1, 0.85f, 0.4f, 1}, 16, 0.9f);
    s->strelaDelo = Strela(t);
    return *s;
}

// A pool of one template; `podminka` returns objects 40 units behind the body, else their age does.
hra::PollManager* Pool(eng::Transform& rodic, const char* jmeno, eng::GameObject* sablona, int zasoba, bool podminka) {
    // The pool is configured right after it is added, so its settings are in place before its
    // first frame.
    auto* pool = eng::GameObject::Create(jmeno, &rodic)->AddComponent<hra::PollManager>();
    pool->instance.objekty = {sablona};
    pool->vPollu.schovej = true;
    // Exactly one of the two return rules is switched on. Enemies, traps and collectibles stay in
    // the corridor and fall behind the body, so distance decides. Texts, explosions and shells
    // have a short life, so time does.
    if (podminka) pool->podminka = {true, 1};
    else pool->cas = {true, 1, 3};
    // Stocked for a busy stretch, so a run does not grow the pool.
    pool->instance.zasobnik = {true, zasoba};
    return pool;
}

void Spawnery(Engine* engine, const NepriteleSablony& s, eng::Transform& pooly) {
    eng::GameObject* go = eng::GameObject::Create("EnemyVytvor", &engine->transform());
    // The spawner is a child of the run controller's object and rides along; a local position
    // keeps the lead constant however far the run gets.
    go->transform().SetLocalPosition({0, 0, kPredstihSpawneru});
    auto* vytvor = go->AddComponent<hra::EnemyVytvor>();
    vytvor->enemak.pollManager.predni = Pool(pooly, "Enemy Predni PM", s.predni, 24, true);
    vytvor->enemak.pollManager.bocni = Pool(pooly, "Enemy Bocni PM", s.bocni, 8, true);
    // The two passes give local positions (-11, 3, 75) and (11, 3, 75). No pool is set on the side
    // spawners here; the pool for side enemies sits on EnemyVytvor above.
    for (float strana : {-1.f, 1.f}) {
        eng::GameObject* bocni = eng::GameObject::Create(strana < 0 ? "EnemyVytvorBocniho Levy" : "EnemyVytvorBocniho Pravy",
                                                         &engine->transform());
        bocni->transform().SetLocalPosition({strana * kBocniSpawner.x, kBocniSpawner.y, kBocniSpawner.z});
        bocni->AddComponent<hra::EnemyVytvorBocniho>();
    }
}

void Pasti(Engine* engine, const NepriteleSablony& s, eng::Transform& pooly) {
    auto* past = eng::GameObject::Create("EnginePast")->AddComponent<hra::EnginePast>();
    past->past.pollManager = Pool(pooly, "Past PM", s.past, 4, true);
    past->sbirani.pollManager = Pool(pooly, "Sbirani PM", s.sbirani, 8, true);
    // Read from the controller at this moment, so its achievements component has to be set before
    // the enemies are built.
    past->engineAchievementy = engine->komponenty.engineAchievementy;
    // Filled by position: the five numbers must stay in the order of the struct's fields, with the
    // pool of the bonus texts last.
    engine->bonusBody = {50, 20, 30, 10, 25, Pool(pooly, "Bonus Body PM", s.bonusText, 12, false)};
}

void Vybuchy(const NepriteleSablony& s, eng::Transform& pooly) {
    // The shooting object comes with the corridor, which is why that is built first. If there is
    // none, an error is logged and these three pools are not made; the spawners and traps are
    // already in place and stay.
    hra::EngineStrileni* strileni = VeScene<hra::EngineStrileni>();
    if (!strileni) {
        eng::LogError("Nepratele: ve scene neni EngineStrileni, enemaci a dela budou bez vybuchu a strel");
        return;
    }
    strileni->vybuch.enemyStrelaPM = Pool(pooly, "Vybuch Enemy Strela PM", s.vybuchStrela, 8, false);
    strileni->vybuch.enemyNarazPM = Pool(pooly, "Vybuch Enemy Naraz PM", s.vybuchNaraz, 8, false);
    strileni->strela.deloPM = Pool(pooly, "Strela Delo PM", s.strelaDelo, 12, false);
}

}  // namespace

// The templates come first, since every pool copies from one of them. All pools hang under one
// root, and that is how the warm-up finds them at the end.
void BuildEnemies(Engine* engine) {
    const NepriteleSablony& s = Sablony();
    eng::Transform& pooly = eng::GameObject::Create("Nepratele Pooly")->transform();
    Spawnery(engine, s, pooly);
    Pasti(engine, s, pooly);
    Vybuchy(s, pooly);
    std::vector<hra::PollManager*> vsechny;
    // Must follow the three builders: a pool added under the root later would be missing from the
    // list and not be warmed up. The flag includes inactive objects.
    pooly.gameObject().GetComponentsInChildren(vsechny, true);
    // The list is filled after the component is added. That is early enough, because it is first
    // read in Start and not in Awake.
    auto* zahrivani = pooly.gameObject().AddComponent<ZahrivaniPoolu>();
    for (hra::PollManager* pool : vsechny) zahrivani->pooly.emplace_back(pool);
}

}  // namespace scenes
