#include "scenes/menu/corridor.h"

#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Blok/ProstrediVzhled.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "engine/render/particles.h"
#include "engine/render/render_settings.h"
#include "engine/util/log.h"
#include "scenes/corridor/sablony.h"
#include "scenes/ve_scene.h"

namespace scenes {
namespace {

using hra::Engine;
using hra::ProstrediVzhled;
using koridor::Segmenty;

constexpr int kVrstvaNoci = 8;
// Must equal the length of the mode table in VyrobVzhledy, whose rows follow the values of
// Engine::Mode.
constexpr int kPocetModu = 9;
constexpr const char* kSablony = "Koridor Sablony";
constexpr eng::Color kBila{0.78f, 0.86f, 0.95f, 1};

// The templates of one world, made on the first load of the scene and kept for the next ones.
class KoridorSablony : public eng::Component {
public:
    koridor::Materialy materialy;
    koridor::Bloky bloky;
    Segmenty segmenty;
    // A child of the templates' root, used as the model for the pool of explosions.
    eng::GameObject* vybuch = nullptr;
};

eng::GameObject* Vybuch(eng::Transform& koren) {
    eng::GameObject* vybuch = eng::GameObject::Create("Vybuch Objektu", &koren);
    auto* ps = vybuch->AddComponent<eng::ParticleSystem>();
    ps->looping = false;
    ps->duration = 1;
    ps->startLifetime = 0.7f;
    ps->startSpeed = 10;
    ps->startSize = 1.2f;
    ps->startColor = {1, 0.6f, 0.2f, 1};
    ps->shape = eng::ParticleShape::Sphere;
    // Nothing is emitted continuously: one burst of 24 at time 0 makes the whole explosion, and
    // maxParticles is just large enough for it. At speed 10 and a life of 0.7 s a particle gets
    // about 7 units far.
    ps->emissionRate = 0;
    ps->bursts = {{0, 24}};
    ps->maxParticles = 24;
    ps->SetSharedMaterial(std::make_shared<eng::Material>(eng::ShaderKind::Additive));
    vybuch->AddComponent<hra::PollObjekt>();
    return vybuch;
}

// Returns the kept templates, or builds them on the first call. A root counts only if it has both
// the name and the component.
KoridorSablony& Sablony() {
    for (eng::GameObject* koren : eng::World::Current().scenes().assets().roots)
        if (koren->name() == kSablony)
            if (auto* s = koren->GetComponent<KoridorSablony>()) return *s;
    eng::GameObject* koren = eng::GameObject::CreateAsset(kSablony);
    auto* s = koren->AddComponent<KoridorSablony>();
    // The order matters: blocks are made from the materials, segments from the blocks, and the
    // previews last, when the segments are complete.
    s->materialy = koridor::VyrobMaterialy();
    s->bloky = koridor::VyrobBloky(koren->transform(), s->materialy);
    koridor::VyrobGaraz(koren->transform(), s->bloky, s->segmenty);
    koridor::VyrobTunely(koren->transform(), s->bloky, s->segmenty);
    koridor::VyrobOtevrene(koren->transform(), s->bloky, s->segmenty);
    koridor::VyrobDela(koren->transform(), s->bloky, s->segmenty);
    koridor::VyrobNahledy(s->segmenty);
    s->vybuch = Vybuch(koren->transform());
    return *s;
}

eng::Light* Svetlo(const char* jmeno, eng::Vector3 natoceni, float intenzita, eng::Color barva) {
    eng::GameObject* go = eng::GameObject::Create(jmeno);
    // A directional light depends only on its rotation, so no position is set.
    go->transform().SetEulerAngles(natoceni);
    auto* svetlo = go->AddComponent<eng::Light>();
    svetlo->SetType(eng::LightType::Directional);
    svetlo->SetIntensity(intenzita);
    svetlo->SetColor(barva);
    return svetlo;
}

// The fog hides where the corridor ends ahead; the light breathes from pale to a dark tint.
void Osvetleni(hra::EngineProstredi& prostredi) {
    eng::RenderSettings::SetFog(true);
    eng::RenderSettings::SetFogMode(eng::FogMode::Linear);
    // With linear fog nothing is hidden up to 35 units and everything from 145; at 90 units,
    // halfway between, a block is half fogged.
    eng::RenderSettings::SetFogStartDistance(35);
    eng::RenderSettings::SetFogEndDistance(145);
    eng::RenderSettings::SetFogColor(kBila);
    eng::RenderSettings::SetAmbientLight({0.32f, 0.34f, 0.38f, 1});
    auto& o = prostredi.osvetleni;
    o.svetlo1 = Svetlo("Svetlo 1", {50, 30, 0}, 1.1f, {1, 0.97f, 0.9f, 1});
    o.svetlo2 = Svetlo("Svetlo 2", {20, -140, 0}, 0.6f, {0.8f, 0.88f, 1, 1});
    o.prubeh = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Fog, camera background and this pale end of the light share one colour, so the corridor's
    // far end melts into the background without an edge.
    o.bila = kBila;
    o.tmava = {{0.1f, 0.12f, 0.25f, 1}, {0.2f, 0.08f, 0.2f, 1}, {0.05f, 0.16f, 0.16f, 1}};
    o.minimalniOsvetleni = 0.55f;
    o.kamera = VeScene<eng::Camera>();
    // Without a camera the fog and lights still work; only the background is left as it was.
    if (eng::Camera* kamera = o.kamera.get()) {
        kamera->SetClearFlags(eng::CameraClearFlags::SolidColor);
        kamera->SetBackgroundColor(kBila);
    } else {
        eng::LogError("Koridor: ve scene neni kamera, pozadi nebude dychat");
    }
}

// One row of the table in Vzhledy. The last field has a default, so a row gives it only when it
// needs its own search settings, as the Attacker row does.
struct Vzhled {
    const char* jmeno;
    eng::Color barva;
    float noc;
    bool offset;
    eng::Vector2 vertikalni;
    int startCyklovani;
    std::vector<hra::Blok*> sekvence;
    ProstrediVzhled::HledaniPoziceNastaveni hledani = {};
};

std::vector<Vzhled> Vzhledy(const Segmenty& s) {
    // A null entry is a gap: the next segment follows one frame later, against the same one.
    return {
        {"Vzhled Explorer", {0.35f, 0.6f, 0.95f, 1}, 0.25f, true, {-1, 2}, 2,
         {s.tunel, s.tunel, s.tunelOkna, s.tunelSloupy, s.podlaha, s.tunel, s.tunelBrana, s.kanon, nullptr,
          s.tunelOkna, s.les, s.tunel, s.most, s.tunelSloupy, s.tunelZuzeni}},
        {"Vzhled Madness", {0.95f, 0.45f, 0.25f, 1}, 0.1f, true, {-1, 2}, 1,
         {s.tunel, s.tunelSloupy, s.tunelZuzeni, s.les, s.tunelBrana, s.tunelSloupy, s.most, s.tunelZuzeni, s.kanon}},
        // Open stretches give the spawners more room to search.
        {"Vzhled Attacker", {0.6f, 0.4f, 0.95f, 1}, 0.3f, true, {-1, 2}, 0,
         {s.tunel, s.tunelZuzeni, s.kanon, s.tunelDelo, s.tunelSloupy, nullptr, s.les, s.tunelZuzeni, s.podlaha},
         {true, {1.4f, 1.2f}}},
        // The turret modes fly straight: no offsets and nothing in the middle of the way.
        {"Vzhled Cannoneer", {0.3f, 0.85f, 0.6f, 1}, 0.2f, false, {0, 0}, 0,
         {s.tunel, s.tunelDelo, s.tunelOkna, s.kanon, s.tunel, s.tunelDelo, s.podlaha, s.tunelBrana, s.tunelOkna}},
        // Horizon holds the machine at one height, so the corridor does not climb.
        {"Vzhled Horizon", {0.7f, 0.9f, 0.3f, 1}, 0.15f, true, {0, 0}, 0,
         {s.tunel, s.tunelSloupy, s.tunelOkna, s.les, s.tunelBrana, s.tunelZuzeni, s.most}},
        {"Vzhled Event", {1, 0.8f, 0.3f, 1}, 0.5f, true, {-1, 2}, 0,
         {s.tunelBrana, s.tunel, s.les, s.tunelSloupy, s.kanon, s.tunelZuzeni}},
    };
}

ProstrediVzhled* VyrobVzhled(eng::Transform& rodic, const Vzhled& v) {
    auto* vzhled = eng::GameObject::Create(v.jmeno, &rodic)->AddComponent<ProstrediVzhled>();
    vzhled->startCyklovani = v.startCyklovani;
    vzhled->noc = v.noc;
    // The row's single colour fills both colour fields.
    vzhled->barvy = {true, v.barva, v.barva};
    vzhled->offset.aktivni = v.offset;
    vzhled->offset.vertikalni = v.vertikalni;
    vzhled->hledaniPozice = v.hledani;
    // Null entries are passed on as they are, because they stand for the gaps in the sequence.
    for (hra::Blok* b : v.sekvence) vzhled->prostredi.emplace_back(b);
    return vzhled;
}

void VyrobVzhledy(const Segmenty& s) {
    eng::GameObject* koren = eng::GameObject::Create("Prostredi Vzhledy");
    std::vector<ProstrediVzhled*> vzhledy;
    // The looks are created before the search for EngineArkady, so they exist even when no mode
    // can be given one.
    for (const Vzhled& v : Vzhledy(s)) vzhledy.push_back(VyrobVzhled(koren->transform(), v));
    hra::EngineArkady* arkady = VeScene<hra::EngineArkady>();
    if (!arkady) {
        eng::LogError("Koridor: ve scene nejsou EngineArkady, mody nemaji vzhled");
        return;
    }
    // Explorer, Madness, Destroyer, Attacker, Cannoneer, Horizon, Defender, KOTH, MOS.
    const int vzhledModu[kPocetModu] = {0, 1, 2, 2, 3, 4, 3, 5, 5};
    // The table maps a mode to a row of Vzhledy, so reordering those rows means changing its
    // numbers too. Mode 6, Defender, has the value 3 and gets "Vzhled Cannoneer"; Destroyer shares
    // a look with Attacker, and KOTH with MOS.
    for (int m = 0; m < kPocetModu; ++m)
        arkady->NastaveniModu(Engine::Mode(m)).prostredi = vzhledy[std::size_t(vzhledModu[m])];
}

// Object explosions of broken blocks, when the guns have not brought theirs.
void VyrobVybuchy(eng::GameObject& sablona) {
    // An EngineStrileni already in the scene wins, so the code that builds the guns has to run
    // before BuildCorridor; later it would add a second one.
    if (VeScene<hra::EngineStrileni>()) return;
    eng::GameObject* go = eng::GameObject::Create("EngineStrileni");
    auto* pool = go->AddComponent<hra::PollManager>();
    pool->instance.objekty = {&sablona};
    pool->vPollu.schovej = true;
    pool->cas = {true, 1, 3};
    // Stocked for a burst of broken blocks, so a run does not grow the pool.
    pool->instance.zasobnik = {true, 16};
    go->AddComponent<hra::EngineStrileni>()->vybuch.objektPM = pool;
}

// The speed gate's sound, when no sound table is in the scene yet.
void VyrobZvuky() {
    // The same rule as for the explosions: a full sound table must be in the scene before this
    // check to be noticed.
    if (VeScene<hra::EngineZvuky>()) return;
    eng::GameObject* go = eng::GameObject::Create("EngineZvuky");
    auto* zdroj = go->AddComponent<eng::AudioSource>();
    // The source must stay silent when the scene starts.
    zdroj->SetPlayOnAwake(false);
    auto* zvuky = go->AddComponent<hra::EngineZvuky>();
    zvuky->audioSource = zdroj;
    zvuky->zrychleni = {eng::Clips::Load("turbo"), 0.7f};
}

// The only layer the night lights light.
void VrstvaNoci() {
    // A layer that already has this name, for instance from an earlier load, is kept at whatever
    // index it has.
    if (eng::LayerMask::NameToLayer("Noc") >= 0) return;
    std::string obsazena = eng::LayerMask::LayerToName(kVrstvaNoci);
    // The slot is claimed only while it has no name. A taken one is logged and left alone, since
    // renaming it would break lookups by its old name.
    if (obsazena.empty()) eng::LayerMask::Define(kVrstvaNoci, "Noc");
    else eng::LogErrorf("Koridor: vrstva {} je uz \"{}\", noc nebude mit svou vrstvu", kVrstvaNoci, obsazena);
}

}  // namespace

// These are the shared templates themselves, not copies, so callers must not alter or destroy
// them. The garage is left out, as it only opens a run.
std::vector<hra::Blok*> VolitelneSegmenty() {
    const Segmenty& s = Sablony().segmenty;
    return {s.tunel, s.tunelOkna, s.tunelSloupy, s.tunelBrana, s.tunelZuzeni, s.podlaha, s.most, s.les, s.kanon,
            s.tunelDelo};
}

void BuildCorridor() {
    // The layer is named before Sablony builds the templates, so a lookup by name during that work
    // can find it.
    VrstvaNoci();
    KoridorSablony& s = Sablony();
    auto* prostredi = eng::GameObject::Create("EngineProstredi")->AddComponent<hra::EngineProstredi>();
    prostredi->materialy.prostredi.material = {s.materialy.prostredi, s.materialy.prostrediSvit};
    // The garage goes in separately because no look's sequence contains it.
    prostredi->garaz.prvni = &s.segmenty.garaz->gameObject();
    Osvetleni(*prostredi);
    VyrobVzhledy(s.segmenty);
    VyrobVybuchy(*s.vybuch);
    VyrobZvuky();
}

}  // namespace scenes
