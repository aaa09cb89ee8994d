/*
 * Runs a pickup that spins, can be taken once by the player or a shot, and then shrinks away.
 * Awake gives the pool object two callbacks: one says when the pickup may go back, the other
 * resets it for its next use. Seber marks it as taken, which stops further triggers and starts the
 * shrinking in Update until ZPollu clears both flags.
 */
#include "_Skripty/_Engine/Bonusy/BonusPredmet.h"

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"

namespace hra {
namespace {

constexpr float kOtaceni = -80;
constexpr float kOtaceniProtismer = 160;
constexpr float kZmensovani = 3;

// What Transform::Rotate does in its own space, with the step's rotation kept.
void Otoc(eng::Transform& t, eng::HeldEuler& krok, eng::Vector3 uhly) { t.SetLocalRotation(t.localRotation() * krok.Of(uhly)); }

}  // namespace

void BonusPredmet::Awake() {
    if (!pollObjekt) pollObjekt = GetComponent<PollObjekt>();
    if (PollObjekt* po = pollObjekt.get()) {
        po->doPolluPodminka = [this] { return DoPolluPodminka(); };
        po->metodaZPollu = [this] { ZPollu(); };
    }
}

void BonusPredmet::Start() {
    // Without a quality system the counter-rotating part stays on.
    bool nejnizsiGrafika = KvalitaSystem::instance && KvalitaSystem::instance->StupenGrafiky() == 0;
    if (toceniProtismer && nejnizsiGrafika) toceniProtismer->gameObject().SetActive(false);
}

bool BonusPredmet::DoPolluPodminka() const {
    const Engine* e = Engine::instance;
    // Ready once the engine's tracked transform is more than 40 units past it along z: a pickup at
    // 100 goes back when that passes 140.
    return e && e->tr && transform().position().z + 40 < e->tr->position().z;
}

void BonusPredmet::ZPollu() {
    // Undoes what Seber and the shrinking left behind; otherwise a reused pickup would stay tiny
    // and untouchable.
    zmensuj = false;
    sebran = false;
    velikost = 1;
    transform().SetLocalScale(eng::Vector3(1));
}

void BonusPredmet::Update() {
    // While time is stopped the whole step is skipped, Pohyb included.
    if (eng::Time::timeScale() == 0) return;
    float dt = eng::Time::deltaTime();
    cas += dt;
    Pohyb();
    Otoc(transform(), krok_, {0, 0, kOtaceni * dt});
    if (toceniProtismer) Otoc(*toceniProtismer, krokProtismer_, {0, 0, kOtaceniProtismer * dt});
    if (!zmensuj) return;
    // At 3 per second the size goes from 1 to 0 in a third of a second, and the clamp keeps it
    // from turning negative.
    velikost = eng::Clamp01(velikost - kZmensovani * dt);
    transform().SetLocalScale(eng::Vector3(velikost));
}

void BonusPredmet::OnTriggerEnter(eng::Collider& other) {
    // Several colliders may touch it before it is gone; only the first to take it counts.
    if (sebran) return;
    if (other.CompareTag("Player")) Sebrano();
    else if (other.CompareTag("Strela")) Zasazeno();
}

void BonusPredmet::Seber() {
    zmensuj = true;
    sebran = true;
}

void BonusPredmet::PrehrajZvuk() {
    if (audioSource && zvuk) audioSource->PlayOneShot(zvuk);
}

void BonusPredmet::Vybuch() {
    EngineStrileni* s = EngineStrileni::instance;
    if (s && s->vybuch.objektPM) s->vybuch.objektPM->InstantiatePoll(transform().position(), eng::Quaternion(1, 0, 0, 0));
}

}  // namespace hra
