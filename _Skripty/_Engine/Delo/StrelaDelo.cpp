/*
 * Takes a cannon shell from lending to impact. Start and the pool's callback both run Vystrel,
 * which holds the shell until Delo has written itself into delo and then launches it. A collision
 * sends it back to the pool and asks for an explosion.
 */
#include "_Skripty/_Engine/Delo/StrelaDelo.h"

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Delo/Delo.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "engine/util/random.h"

namespace hra {

void StrelaDelo::Awake() {
    if (!rigidBody) rigidBody = GetComponent<eng::Rigidbody>();
    if (!pollObjekt) pollObjekt = GetComponent<PollObjekt>();
}

void StrelaDelo::Start() {
    if (pollObjekt) pollObjekt->metodaZPollu = [this] { ZPollu(); };
    bool nejnizsiGrafika = KvalitaSystem::instance && KvalitaSystem::instance->StupenGrafiky() == 0;
    if (ohon && nejnizsiGrafika) ohon->SetActive(false);
    StartRoutine(Vystrel());
    if (EngineProstredi::instance) EngineProstredi::instance->NastavGOProNoc(&gameObject());
}

// The cannon names itself just after lending, so the launch waits at least a frame for it.
eng::Routine StrelaDelo::Vystrel() {
    do {
        co_await eng::NextFrame{};
    } while (!delo);
    eng::Rigidbody* rb = rigidBody.get();
    if (!rb || !delo) co_return;
    // The direction is read at launch, so a cannon that turns later doesn't bend the flight.
    rb->SetVelocity(delo->transform().forward() * (rychlost * Engine::nasobicVelikost));
    rb->SetAngularVelocity({eng::Random::Range(-20.f, 20.f), eng::Random::Range(-20.f, 20.f), eng::Random::Range(-20.f, 20.f)});
}

// A shell lent again starts still, not with its last flight's speed, and waits for its cannon.
void StrelaDelo::ZPollu() {
    if (ohonTrail) ohonTrail->Clear();
    // Vystrel waits on this being empty; an old value would launch the shell along its previous
    // cannon's barrel. Delo writes the new one only after the lending call returns.
    delo = nullptr;
    if (rigidBody) rigidBody->SetVelocity(eng::Vector3(0));
    StartRoutine(Vystrel());
}

void StrelaDelo::OnCollisionEnter(const eng::Collision& kolize) {
    if (pollObjekt) pollObjekt->DoPollu();
    eng::Vector3 kde = transform().position();
    EngineStrileni* s = EngineStrileni::instance;
    if (s && s->vybuch.objektPM) s->vybuch.objektPM->InstantiatePoll(kde, eng::Quaternion(1, 0, 0, 0));
    Engine* e = Engine::instance;
    // Whatever was hit, the shell is already returned and the blast requested; only a hit by an
    // object tagged Strela goes on to the score.
    if (!e || !kolize.gameObject || !kolize.gameObject->CompareTag("Strela")) return;
    e->BonusoveBody(e->bonusBody.deloStrela, kde);
    e->statistika.deloStrela += 1;
}

}  // namespace hra
