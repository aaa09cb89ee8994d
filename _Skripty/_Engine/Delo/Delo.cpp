/*
 * Aims the cannon and fires its bursts. Rotuj picks a target point, Update eases the aim toward it
 * every frame, and Rotuj waits for that gap to close before it fires. Shells come from the pool
 * held by EngineStrileni and are told which cannon fired them.
 */
#include "_Skripty/_Engine/Delo/Delo.h"

#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Delo/StrelaDelo.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/util/random.h"

namespace hra {
namespace {

constexpr float kBlizkoCile = 0.1f;
constexpr eng::Vector3 kCilOdStroje{0, 3, 20};

}  // namespace

// Placed again from the pool, the cannon counts again and fires anew.
void Delo::OnEnable() {
    instance = this;
    novaPoziceLerp = novaPozice = strelaPozice ? strelaPozice->position() : transform().position();
    StartRoutine(Rotuj());
}

void Delo::OnDisable() {
    // Another cannon may have been enabled since and taken the place, so only its own entry is
    // cleared.
    if (instance == this) instance = nullptr;
}

void Delo::Update() {
    if (eng::Time::timeScale() <= 0) return;
    // At 0.02 s a frame this closes 0.4 of the gap; from 0.05 s on the clamp holds it at 1, so the
    // aim can't overshoot.
    float t = eng::Clamp(eng::Time::deltaTime() * rychlostMireni, 0.f, 1.f);
    novaPoziceLerp += (novaPozice - novaPoziceLerp) * t;
    transform().LookAt(novaPoziceLerp);
}

// Scaled time; it ends for good once the machine comes within reach.
eng::Routine Delo::Rotuj() {
    while (true) {
        const Litatko* l = Engine::soucasneLitatko.get();
        // With the machine at z 100, a cannon at 110 or nearer stops; OnEnable starts the routine
        // again.
        if (!l || transform().position().z <= l->transform().position().z + dosah) co_return;
        // The point stays fixed until the burst and its pause are over, so the eased aim can catch
        // up with it.
        novaPozice = l->transform().position() + kCilOdStroje;
        co_await eng::WaitUntil([this] { return glm::distance(novaPoziceLerp, novaPozice) <= kBlizkoCile; });
        StartRoutine(AnimaceStrely());
        if (zvukDelo) zvukDelo->Proved();
        int pocet = eng::Random::Range(1, 6);
        for (int i = 0; i < pocet; ++i) {
            Vystrel();
            co_await eng::WaitSeconds(0.1f);
        }
        co_await eng::WaitSeconds(eng::Random::Range(0.5f, 1.f));
    }
}

void Delo::Vystrel() {
    EngineStrileni* s = EngineStrileni::instance;
    PollManager* pool = s ? s->strela.deloPM.get() : nullptr;
    if (!pool) return;
    eng::Vector3 kde = strelaPozice ? strelaPozice->position() : transform().position();
    eng::Transform* t = pool->InstantiatePoll(kde, eng::Quaternion(1, 0, 0, 0));
    if (StrelaDelo* strela = t ? t->GetComponent<StrelaDelo>() : nullptr) strela->delo = this;
}

// A quarter second; the curve value is this frame's shift, before the counter steps.
eng::Routine Delo::AnimaceStrely() {
    for (float cas = 0; cas < 1; cas += 4 * eng::Time::deltaTime()) {
        // The shifts add up: at 0.05 s a frame the curve is read at 0, 0.2, 0.4, 0.6 and 0.8, and
        // the barrel ends off by their sum.
        transform().Translate({0, 0, krivkaPosunu.Evaluate(cas)});
        co_await eng::NextFrame{};
    }
}

}  // namespace hra
