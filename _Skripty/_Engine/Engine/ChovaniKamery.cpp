#include "_Skripty/_Engine/Engine/ChovaniKamery.h"

namespace hra {

void ChovaniKamery::NastavPohledKamery() {
    if (cil) transform().SetPosition(cil->position() + odstup);
}

void ChovaniKamery::LateUpdate() {
    if (!cil) return;
    float k = eng::Clamp01(eng::Time::deltaTime() * rychlostSledovani);
    transform().SetPosition(glm::mix(transform().position(), cil->position() + odstup, k));
}

}  // namespace hra
