/*
 * Counts shot hits on a block and, when its lives run out, scores it, puts its broken version in
 * its place and hides it. The broken copy comes from the corridor's pool when there is one and is
 * remembered in instNovy, since it hangs outside the block and has to be handed back separately.
 * Enabling the block returns that copy and restores the lives, so a reused block starts whole.
 */
#include "_Skripty/_Engine/Blok/BlokZnicitelny.h"

#include <cmath>

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/_Engine/Blok/PollKopii.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/physics/rigidbody.h"
#include "engine/util/random.h"

namespace hra {
namespace {

// Filled anew for each broken block, so breaking allocates nothing once they have grown.
template <class T>
std::vector<T*>& Vsechny(eng::GameObject& go) {
    // One list per component type, shared by all blocks: a result has to be used up before the
    // next call for the same type clears it.
    static std::vector<T*> nalezene;
    nalezene.clear();
    go.GetComponentsInChildren(nalezene, true);
    return nalezene;
}

}  // namespace

void BlokZnicitelny::Awake() {
    if (!mesh) mesh = GetComponent<eng::MeshRenderer>();
    // Kept apart because zivoty itself is counted down by the hits.
    zivotyPuvodni_ = zivoty;
}

void BlokZnicitelny::OnEnable() {
    VratRozbity();
    znicen = false;
    zivoty = zivotyPuvodni_;
}

void BlokZnicitelny::VratRozbity() {
    if (eng::GameObject* rozbity = instNovy.get()) VratKopii(EngineProstredi::PollKoridoru(), *rozbity);
    // Forgetting the copy makes a second call do nothing, so it is not handed back twice.
    instNovy = nullptr;
}

void BlokZnicitelny::OnCollisionEnter(const eng::Collision& kolize) {
    // Once znicen is set, further hits are ignored, so one block scores and breaks only once.
    if (znicen || !kolize.gameObject || !kolize.gameObject->CompareTag("Strela")) return;
    // With 10 lives the tenth shot brings the count to 0 and breaks the block.
    if (--zivoty <= 0) Znic();
}

void BlokZnicitelny::OnDestroy() {
    if (instNovy) eng::Destroy(instNovy.get());
}

void BlokZnicitelny::Znic() {
    znicen = true;
    if (Engine* engine = Engine::instance) {
        eng::Vector3 kde = bonusBodyPozice ? bonusBodyPozice->position() : transform().position();
        engine->BonusoveBody(engine->bonusBody.objekty, kde);
        engine->statistika.objekty += 1;
    }
    Rozbij();
    ZatresKamerou();
    // Hidden rather than destroyed, so that OnEnable can make it whole again.
    gameObject().SetActive(false);
}

// Only a block breaking near the machine shakes the view.
void BlokZnicitelny::ZatresKamerou() {
    ChovaniKamery* kamera = ChovaniKamery::instance;
    const Litatko* litatko = Engine::soucasneLitatko.get();
    if (!kamera || !litatko) return;
    float dz = std::fabs(litatko->transform().position().z - transform().position().z);
    if (dz <= blizkostOtresu * Engine::nasobicVelikost) kamera->ShakeKamery();
}

void BlokZnicitelny::Rozbij() {
    if (!novyObjekt) return;
    // The pieces hang under the engine's common parent, not under the block, so hiding the block
    // leaves them visible.
    eng::Transform* rodic = Engine::instance ? Engine::instance->komponenty.instanceParent.get() : nullptr;
    const eng::Transform& t = transform();
    PollKopii* poll = EngineProstredi::PollKoridoru();
    eng::GameObject* rozbity = VezmiKopii(poll, *novyObjekt, rodic, t.position(), t.rotation());
    // Set after the lending, because the pool puts the template's own scale back on every copy it
    // lends.
    rozbity->transform().SetLocalScale(t.localScale());
    instNovy = rozbity;
    // The pieces take the material the block wears now, which may differ from the template's.
    eng::MaterialPtr material = mesh ? mesh->sharedMaterial() : nullptr;
    for (eng::MeshRenderer* r : Vsechny<eng::MeshRenderer>(*rozbity)) r->SetSharedMaterial(material);
    RozhodKusy(*rozbity);
}

// Every piece is blown away from the block; some get an explosion effect when the graphics allow.
void BlokZnicitelny::RozhodKusy(eng::GameObject& rozbity) {
    KvalitaSystem* kvalita = KvalitaSystem::instance;
    bool efekty = kvalita && kvalita->StupenGrafiky() > 0;
    EngineStrileni* strileni = EngineStrileni::instance;
    PollManager* vybuchy = strileni ? strileni->vybuch.objektPM.get() : nullptr;
    eng::Vector3 stred = transform().position();
    for (eng::Rigidbody* kus : Vsechny<eng::Rigidbody>(rozbity)) {
        kus->AddExplosionForce(silaVybuchu, stred, polomerVybuchu);
        // At the default 0.2 about one piece in five gets an effect.
        if (efekty && vybuchy && eng::Random::value() <= partiklyPomer)
            vybuchy->InstantiatePoll(kus->transform().position(), kus->transform().rotation());
    }
}

}  // namespace hra
