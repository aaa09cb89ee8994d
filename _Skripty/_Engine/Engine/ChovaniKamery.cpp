#include "_Skripty/_Engine/Engine/ChovaniKamery.h"

#include <algorithm>

#include "engine/util/random.h"

namespace hra {

void ChovaniKamery::NastavPohledKamery() {
    kameraKabina = komponenty.toggleKabina && komponenty.toggleKabina->VratToggleNastaveni();
    if (cil) transform().SetPosition(cil->position() + odstup);
}

void ChovaniKamery::ShakeKamery() {
    if (zbyvaShake <= 0) klidnaPozice = transform().position();
    zbyvaShake = delkaShake;
    ++pocetShake;
}

void ChovaniKamery::LateUpdate() {
    if (!cil) return;
    float k = eng::Clamp01(eng::Time::deltaTime() * rychlostSledovani);
    // The follow runs from the steady place so a wobble never leaks into it.
    eng::Vector3 klidna = zbyvaShake > 0 ? klidnaPozice : transform().position();
    klidnaPozice = glm::mix(klidna, cil->position() + odstup, k);
    eng::Vector3 pozice = klidnaPozice;
    if (zbyvaShake > 0) {
        zbyvaShake -= eng::Time::deltaTime();
        float sila = silaShake * std::max(zbyvaShake, 0.f) / delkaShake;
        pozice += eng::Vector3(eng::Random::Range(-sila, sila), eng::Random::Range(-sila, sila), 0);
    }
    transform().SetPosition(pozice);
}

}  // namespace hra
