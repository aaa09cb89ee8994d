// World generation's light: the breathing of the light and fog colour, the night, and what the
// segments do at game over.
#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "engine/render/particles.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace hra {
namespace {

constexpr const char* kVrstvaNoci = "Noc";

void PresunDoVrstvy(eng::Component& c, int vrstva) { c.gameObject().SetLayer(vrstva); }

}  // namespace

// Toward dark, then back to light twice as fast, turning near the ends.
void EngineProstredi::KrokSvetla() {
    float d = eng::Time::deltaTime() * osvetleni.rychlostZmeny;
    float lerp = 0;
    if (snizuji) {
        lerp = animaceLerp + d;
        if (lerp >= 0.95f) snizuji = false;
    } else {
        lerp = animaceLerp - 2 * d;
        if (lerp <= 0.05f) snizuji = true;
    }
    animaceLerp = eng::Clamp01(lerp);
    animaceLerpKrivka = eng::Clamp01(osvetleni.prubeh.Evaluate(animaceLerp));
    float minimum = osvetleni.minimalniOsvetleni;
    if (eng::Light* l = osvetleni.svetlo1.get())
        l->SetIntensity(svetlo1Puvodniintenzita + (minimum - svetlo1Puvodniintenzita) * animaceLerpKrivka);
    if (eng::Light* l = osvetleni.svetlo2.get())
        l->SetIntensity(svetlo2Puvodniintenzita + (minimum - svetlo2Puvodniintenzita) * animaceLerpKrivka);
    barvaProstrediAnimace = eng::Color::Lerp(osvetleni.bila, barvaTmave, animaceLerpKrivka);
    eng::RenderSettings::SetFogColor(barvaProstrediAnimace);
    if (eng::Camera* kamera = osvetleni.kamera.get()) kamera->SetBackgroundColor(barvaProstrediAnimace);
}

void EngineProstredi::SetNoc(bool zapnout) {
    if (!zapnout || noc) return;
    noc = true;
    int vrstva = eng::LayerMask::NameToLayer(kVrstvaNoci);
    if (vrstva < 0) eng::LogError("EngineProstredi: vrstva \"Noc\" neni definovana, noc sviti jen slabe");
    ZkopirujSvetloProNoc(osvetleni.svetlo1.get(), vrstva);
    ZkopirujSvetloProNoc(osvetleni.svetlo2.get(), vrstva);
    for (eng::GameObject* hrac : eng::GameObject::FindGameObjectsWithTag("Player")) {
        NastavGOProNoc(hrac);
        if (vrstva < 0) continue;
        for (eng::ParticleSystem* p : hrac->GetComponentsInChildren<eng::ParticleSystem>(true)) PresunDoVrstvy(*p, vrstva);
    }
    if (eng::Light* l = osvetleni.svetlo1.get()) StartRoutine(AnimujSvetlo(l, 0.1f));
    if (eng::Light* l = osvetleni.svetlo2.get()) StartRoutine(AnimujSvetlo(l, 0.1f));
}

// A copy of the light that lights only the night layer, fading to 70 % of its intensity.
void EngineProstredi::ZkopirujSvetloProNoc(eng::Light* svetlo, int vrstvaNoci) {
    if (!svetlo || vrstvaNoci < 0) return;
    const eng::Transform& t = svetlo->transform();
    eng::GameObject* kopie = eng::Instantiate(svetlo->gameObject(), t.position(), t.rotation());
    eng::Light* nocni = kopie->GetComponent<eng::Light>();
    nocni->SetCullingMask(eng::LayerMask::Bit(vrstvaNoci));
    StartRoutine(AnimujSvetlo(nocni, 0.7f * nocni->intensity()));
}

void EngineProstredi::NastavGOProNoc(eng::GameObject* objekt) {
    if (!noc || !objekt) return;
    int vrstva = eng::LayerMask::NameToLayer(kVrstvaNoci);
    if (vrstva < 0) return;
    for (eng::Renderer* r : objekt->GetComponentsInChildren<eng::Renderer>(true)) PresunDoVrstvy(*r, vrstva);
}

eng::Routine EngineProstredi::AnimujSvetlo(eng::Light* svetlo, float cil) {
    eng::Ref<eng::Light> ref(svetlo);
    while (eng::Light* l = ref.get()) {
        float ted = l->intensity();
        if (ted == cil) break;
        float dt = eng::Time::deltaTime();
        float dalsi = ted + (cil - ted) * eng::Clamp01(dt);
        // Next to the target the step is lost in rounding; finish there instead of never.
        if (dalsi == ted && dt > 0) dalsi = cil;
        l->SetIntensity(dalsi);
        co_await eng::NextFrame();
    }
}

// The segments whose blocks drive off stay out of the pool: handed back, they would lend
// those blocks, still driving, to the next segment.
void EngineProstredi::KonecHry() {
    KvalitaSystem* kvalita = KvalitaSystem::instance;
    if (kvalita && kvalita->StupenGrafiky() != 0) {
        StopRoutine(odstranovani);
        StartRoutine(AnimaceOdjezduBloku());
    } else {
        SchovejBloky();
    }
}

void EngineProstredi::SchovejBloky() {
    for (const eng::Ref<Blok>& ref : seznamBloku)
        if (Blok* blok = ref.get()) (blok->gameobject ? blok->gameobject.get() : &blok->gameObject())->SetActive(false);
}

// The placed blocks drive backwards and tumble, each at its own speed, until the scene ends.
eng::Routine EngineProstredi::AnimaceOdjezduBloku() {
    std::vector<BlokyRychlosti> bloky;
    for (const eng::Ref<Blok>& ref : seznamBloku)
        if (Blok* blok = ref.get()) ZaznamenejOdjezd(*blok, bloky);
    while (true) {
        float dt = eng::Time::deltaTime();
        for (const BlokyRychlosti& b : bloky) {
            eng::Transform* t = b.blok.get();
            if (!t) continue;
            t->Translate({0, 0, -dt * b.blokRychlost}, eng::Space::Self);
            t->Rotate({-dt * b.blokRychlost, 0, 0}, eng::Space::Self);
        }
        co_await eng::NextFrame();
    }
}

void EngineProstredi::ZaznamenejOdjezd(Blok& blok, std::vector<BlokyRychlosti>& bloky) {
    for (eng::Transform* dite : blok.transform().children())
        if (dite->gameObject().name().find("(Clone)") != std::string::npos)
            bloky.push_back({dite, eng::Random::Range(2.f, 14.f)});
    if (auto* mesh = blok.GetComponent<eng::MeshRenderer>()) mesh->SetEnabled(false);
    if (blok.schovej.empty()) {
        if (eng::Transform* offset = blok.transform().Find("Offset")) offset->gameObject().SetActive(false);
        return;
    }
    for (const eng::Ref<eng::GameObject>& o : blok.schovej)
        if (o) o->SetActive(false);
}

}  // namespace hra
