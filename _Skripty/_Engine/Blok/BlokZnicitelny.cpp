#include "_Skripty/_Engine/Blok/BlokZnicitelny.h"

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "engine/physics/rigidbody.h"
#include "engine/util/random.h"

namespace hra {

void BlokZnicitelny::Awake() {
    if (!mesh) mesh = GetComponent<eng::MeshRenderer>();
}

void BlokZnicitelny::OnCollisionEnter(const eng::Collision& kolize) {
    if (znicen || !kolize.gameObject || !kolize.gameObject->CompareTag("Strela")) return;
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
    gameObject().SetActive(false);
}

void BlokZnicitelny::Rozbij() {
    if (!novyObjekt) return;
    eng::Transform* rodic = Engine::instance ? Engine::instance->komponenty.instanceParent.get() : nullptr;
    const eng::Transform& t = transform();
    eng::GameObject* rozbity = eng::Instantiate(*novyObjekt, t.position(), t.rotation(), rodic);
    rozbity->transform().SetLocalScale(t.localScale());
    instNovy = rozbity;
    eng::MaterialPtr material = mesh ? mesh->sharedMaterial() : nullptr;
    for (eng::MeshRenderer* r : rozbity->GetComponentsInChildren<eng::MeshRenderer>(true)) r->SetSharedMaterial(material);
    RozhodKusy(*rozbity);
}

// Every piece is blown away from the block; some get an explosion effect when the graphics allow.
void BlokZnicitelny::RozhodKusy(eng::GameObject& rozbity) {
    KvalitaSystem* kvalita = KvalitaSystem::instance;
    bool efekty = kvalita && kvalita->StupenGrafiky() > 0;
    EngineStrileni* strileni = EngineStrileni::instance;
    PollManager* vybuchy = strileni ? strileni->vybuch.objektPM.get() : nullptr;
    eng::Vector3 stred = transform().position();
    for (eng::Rigidbody* kus : rozbity.GetComponentsInChildren<eng::Rigidbody>(true)) {
        kus->AddExplosionForce(silaVybuchu, stred, polomerVybuchu);
        if (efekty && vybuchy && eng::Random::value() <= partiklyPomer)
            vybuchy->InstantiatePoll(kus->transform().position(), kus->transform().rotation());
    }
}

}  // namespace hra
