/*
 * Launches a pooled shot at a fixed base speed along the current machine's gun and shows at most
 * one impact per flight. Start makes the first launch and hooks ZPollu to the pool object; ZPollu
 * relaunches the shot and clears the impact flag. At graphics level 0 there is no impact, and
 * Start switches the trail object off.
 */
#include "_Skripty/_Engine/Strela/Strela.h"

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/util/random.h"

namespace hra {
namespace {

bool Grafika() { return KvalitaSystem::instance && KvalitaSystem::instance->StupenGrafiky() > 0; }

// Along the gun's aim; a machine without one shoots where it flies.
eng::Vector3 Smer() {
    const Litatko* l = Engine::soucasneLitatko.get();
    if (!l) return eng::kForward;
    const LitatkoStrileni* zbran = l->komponenty.strileni.get();
    if (zbran && zbran->strely.smer) return zbran->strely.smer->forward();
    return l->transform().forward();
}

}  // namespace

void Strela::Awake() {
    if (!rigidBody) rigidBody = GetComponent<eng::Rigidbody>();
    if (!pollObjekt) pollObjekt = GetComponent<PollObjekt>();
}

void Strela::Start() {
    if (pollObjekt) pollObjekt->metodaZPollu = [this] { ZPollu(); };
    if (ohon && !Grafika()) ohon->SetActive(false);
    Vystrel();
}

void Strela::Vystrel() {
    // The base speed is 160, so a nasobicVelikost of 2 gives 320.
    if (rigidBody) rigidBody->SetVelocity(Smer() * (rychlost * Engine::nasobicVelikost));
}

void Strela::ZPollu() {
    if (ohonTrail) ohonTrail->Clear();
    Vystrel();
    vybouchnute = false;
}

void Strela::OnCollisionEnter(const eng::Collision& kolize) {
    if (!Grafika() || vybouchnute) return;
    // Set before the checks below, so later contacts of the same flight do nothing even when no
    // impact could be shown.
    vybouchnute = true;
    EngineStrileni* s = EngineStrileni::instance;
    if (kolize.contacts.empty() || !s || !s->strela.strelaDopadPM) return;
    const eng::Vector3 n = kolize.contacts.front().normal;
    s->strela.strelaDopadPM->InstantiatePoll(transform().position(), eng::Euler({n.x, n.y + 180, n.z + eng::Random::Range(-360.f, 360.f)}));
}

}  // namespace hra
