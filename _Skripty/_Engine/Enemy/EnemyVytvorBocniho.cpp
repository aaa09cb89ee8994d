/*
 * Sends side enemies at a steady period, lending them from the bocni pool of EnemyVytvor and
 * fitting each to the side it starts from.
 */
#include "_Skripty/_Engine/Enemy/EnemyVytvorBocniho.h"

#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Enemy/Enemy.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/util/random.h"

namespace hra {

void EnemyVytvorBocniho::Start() {
    perioda = eng::Random::Range(2.f, 4.f);
    StartRoutine(Vytvarej());
}

eng::Routine EnemyVytvorBocniho::Vytvarej() {
    co_await eng::WaitUntil([] { return Engine::instance && Engine::instance->startHry; });
    // The random part puts a spawner's first enemy 2 to 4 seconds after the start, so spawners at
    // both sides needn't fire together.
    if (Engine::mode == Engine::Mode::Defender) co_await eng::WaitSeconds(2 + eng::Random::Range(0.f, 2.f));
    while (true) {
        PosliEnemaka();
        co_await eng::WaitSeconds(perioda);
    }
}

void EnemyVytvorBocniho::PosliEnemaka() {
    PollManager* pool = EnemyVytvor::instance ? EnemyVytvor::instance->enemak.pollManager.bocni.get() : nullptr;
    if (!pool) return;
    // The side it stands on, seen from what it rides with.
    bool zleva = transform().localPosition().x < 0;
    eng::Transform* t = pool->InstantiatePoll(transform().position(), eng::Euler(-90, zleva ? 90.f : -90.f, 0));
    Enemy* e = t ? t->GetComponent<Enemy>() : nullptr;
    if (!e) return;
    e->smer = zleva ? Enemy::Smer::Zleva : Enemy::Smer::Zprava;
    // The speed has to be drawn again once smer is set: a side enemy gets 6 to 8 times the size
    // factor, not the 8 to 22 of one from the front.
    e->NastavRychlost();
}

}  // namespace hra
