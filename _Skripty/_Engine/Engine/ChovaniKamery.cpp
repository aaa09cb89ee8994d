#include "_Skripty/_Engine/Engine/ChovaniKamery.h"

#include <cmath>

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/Engine.h"

namespace hra {

void ChovaniKamery::NastavPohledKamery() {
    if (cil) transform().SetPosition(cil->position() + odstup);
}

void ChovaniKamery::ShakeKamery() {
    ++pocetShake;
    if (!VR_System::MamVR()) {
        if (!komponenty.animator) return;
        komponenty.animator->SetTrigger("Shake");
        if (KvalitaSystem::instance && KvalitaSystem::instance->StupenGrafiky() > 1) komponenty.animator->SetTrigger("FishEye");
        return;
    }
    Litatko* l = Engine::soucasneLitatko.get();
    if (!l) return;
    StopRoutine(shakeVR_);
    shakeVR_ = StartRoutine(ShakeVR(l->trepani.trepani.get()));
}

// Scaled time, like the machine it shakes. The settling lerp is snapped to 0 once it is too
// small to see, so the routine ends.
eng::Routine ChovaniKamery::ShakeVR(eng::Transform* trepani) {
    eng::Ref<eng::Transform> t = trepani;
    if (!t) {
        co_await eng::NextFrame{};
        co_return;
    }
    for (float c = 0; c < 1 && t; c += eng::Time::deltaTime() * 3) {
        eng::Vector3 p = t->localPosition();
        t->SetLocalPosition({p.x + shakeX.Evaluate(c) * 0.003f, p.y + shakeY.Evaluate(c) * 0.003f, p.z});
        co_await eng::NextFrame{};
    }
    while (t && (t->localPosition().x != 0 || t->localPosition().y != 0)) {
        eng::Vector3 p = t->localPosition();
        float k = eng::Clamp01(eng::Time::deltaTime());
        eng::Vector2 xy = glm::mix(eng::Vector2(p.x, p.y), eng::Vector2(0), k);
        if (std::abs(xy.x) < 1e-5f && std::abs(xy.y) < 1e-5f) xy = eng::Vector2(0);
        t->SetLocalPosition({xy.x, xy.y, p.z});
        co_await eng::NextFrame{};
    }
}

void ChovaniKamery::LateUpdate() {
    if (!cil) return;
    float k = eng::Clamp01(eng::Time::deltaTime() * rychlostSledovani);
    transform().SetPosition(glm::mix(transform().position(), cil->position() + odstup, k));
}

}  // namespace hra
