/*
 * Takes an enemy from lending through flight to its end. EnemyVytvor calls Pohyb each frame, which
 * moves it while let holds. Contacts reach OnTriggerEnter, which makes it a falling body and then,
 * by tag and mode, may score it. ZPollu undoes that state for the next use, and the probe's code
 * at the end sets the speed and the blocked flag that Pohyb reads.
 */
#include "_Skripty/_Engine/Enemy/Enemy.h"

#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/util/random.h"

namespace hra {
namespace {

using Mode = Engine::Mode;

constexpr float kStoupani = 0.2f;
constexpr float kBlizkoKamery = 5 * Engine::nasobicVelikost;

Litatko* Stroj() { return Engine::soucasneLitatko.get(); }

}  // namespace

void Enemy::Awake() {
    if (!rigidBody) rigidBody = GetComponent<eng::Rigidbody>();
    if (!pollObjekt) pollObjekt = GetComponent<PollObjekt>();
    if (testNarazu) testNarazu->enemy = this;
    if (PollObjekt* po = pollObjekt.get()) {
        po->doPolluPodminka = [this] { return DoPolluPodminka(); };
        po->metodaZPollu = [this] { ZPollu(); };
    }
    NastavRychlost();
}

void Enemy::OnEnable() {
    // Before Start has entered the enemy in the spawner's list this has no effect; Prihlas then
    // sets the state itself.
    if (EnemyVytvor::instance) EnemyVytvor::instance->NastavAktivni(*this, true);
}

// Only when the object goes: a disabled component's enemy still flies.
void Enemy::OnDisable() {
    if (EnemyVytvor::instance && !gameObject().activeInHierarchy()) EnemyVytvor::instance->NastavAktivni(*this, false);
}

void Enemy::OnDestroy() {
    // Makes the spawner's next Update walk the whole list and drop the dead entry.
    if (EnemyVytvor::instance) EnemyVytvor::instance->Zanikl();
}

void Enemy::Start() {
    if (EnemyVytvor::instance) EnemyVytvor::instance->Prihlas(*this);
    if (EngineProstredi::instance) EngineProstredi::instance->NastavGOProNoc(&gameObject());
}

void Enemy::Pohyb(float dt) {
    if (!let) return;
    bool blokovano = testNarazu && testNarazu->naraz;
    // With speed 10 and a frame of 0.1 s, a blocked enemy climbs 0.2, while a free one flies 1.
    if (blokovano) transform().Translate({0, 0, rychlost * dt * kStoupani});
    else transform().Translate({0, -dt * rychlost, 0});
}

void Enemy::NastavRychlost() {
    float zaklad = smer == Smer::Zepredu ? eng::Random::Range(8.f, 22.f) : eng::Random::Range(6.f, 8.f);
    rychlost = zaklad * Engine::nasobicVelikost;
}

void Enemy::OnTriggerEnter(eng::Collider& other) {
    if (other.CompareTag("Player")) {
        // This comes before any push, because a kinematic body ignores forces.
        NarazEnemaka();
        if (Engine::mode == Mode::Destroyer) {
            ZlikvidujEnemaka(false);
        } else if (Litatko* l = Stroj()) {
            if (rigidBody) rigidBody->AddExplosionForce(100, l->transform().position(), 2);
        }
        if (Engine::mode == Mode::Defender && Stroj()) Stroj()->UkonciHru();
    } else if (other.CompareTag("Enemy")) {
        NarazEnemaka();
    } else if (other.CompareTag("Strela")) {
        NarazEnemaka();
        ZlikvidujEnemaka(true);
        Litatko* l = Stroj();
        bool blizko = l && glm::distance(l->transform().position(), transform().position()) < kBlizkoKamery;
        if (blizko && ChovaniKamery::instance) ChovaniKamery::instance->ShakeKamery();
    } else if (other.CompareTag("Rozbity")) {
        NarazEnemaka();
        ZlikvidujEnemaka(true);
    }
}

// True hands the enemy to physics, with a dynamic body and solid colliders. False makes it a
// kinematic trigger again, which moves only by Pohyb and reports contacts through OnTriggerEnter.
void Enemy::Pevny(bool pevny) {
    if (rigidBody) rigidBody->SetIsKinematic(!pevny);
    for (const eng::Ref<eng::Collider>& c : collider)
        if (c) c->SetIsTrigger(!pevny);
}

void Enemy::NarazEnemaka() {
    let = false;
    Pevny(true);
    if (zvukPadu) zvukPadu->Proved();
}

void Enemy::ZlikvidujEnemaka(bool znic) {
    // A later hit in the same use returns here, so points, effect and push can't repeat; ZPollu
    // clears the flag.
    if (destroyZapocitano) return;
    destroyZapocitano = true;
    Engine* e = Engine::instance;
    if (e) {
        e->BonusoveBody(e->bonusBody.enemy, transform().position());
        e->statistika.enemy += 1;
    }
    // In the rammer's cockpit the effects would fill the whole view.
    bool bezEfektu = ChovaniKamery::kameraKabina && Engine::mode == Mode::Destroyer;
    EngineStrileni* s = EngineStrileni::instance;
    if (znic) {
        if (s && !bezEfektu) Efekt(s->vybuch.enemyStrelaPM.get());
        // Going inactive also clears its bit in the spawner through OnDisable, so it is no longer
        // moved; ZPollu has to switch the object on again.
        gameObject().SetActive(false);
        return;
    }
    if (s && !bezEfektu) Efekt(s->vybuch.enemyNarazPM.get());
    if (Litatko* l = Stroj(); l && rigidBody) rigidBody->AddExplosionForce(1400, l->transform().position(), 6);
}

void Enemy::Efekt(PollManager* pool) {
    if (pool) pool->InstantiatePoll(transform().position(), eng::Quaternion(1, 0, 0, 0));
}

void Enemy::ZPollu() {
    let = true;
    Pevny(false);
    destroyZapocitano = false;
    gameObject().SetActive(true);
    // A flag left over from the last flight would make the enemy climb from its first frame.
    if (testNarazu) testNarazu->naraz = false;
    NastavRychlost();
}

bool Enemy::DoPolluPodminka() const {
    const Engine* e = Engine::instance;
    // With the body at z 100, the enemy may return once its z is below 60. Without an engine or
    // body the answer is no.
    return e && e->tr && transform().position().z + 40 < e->tr->position().z;
}

// ---- probe ----

void EnemyTestNarazu::Awake() {
    if (!enemy) enemy = GetComponentInParent<Enemy>();
}

void EnemyTestNarazu::OnTriggerEnter(eng::Collider& other) {
    if (other.CompareTag("Enemy")) {
        const Enemy* vpredu = other.GetComponentInParent<Enemy>();
        // The speed is copied at the moment of contact: an owner flying at 20 behind an enemy at 9
        // drops to 9. The owner's own colliders are passed over here.
        if (enemy && vpredu && vpredu != enemy.get()) enemy->rychlost = vpredu->rychlost;
    }
    // An enemy ahead counts as an obstacle too, so besides taking its speed the owner climbs until
    // a contact ends.
    if (!other.CompareTag("Player") && !other.CompareTag("Zrychleni")) naraz = true;
}

}  // namespace hra
