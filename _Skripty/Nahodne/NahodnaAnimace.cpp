#include "_Skripty/Nahodne/NahodnaAnimace.h"

#include "engine/util/log.h"
#include "engine/util/random.h"

namespace hra {

// A listed state the controller lacks is logged and the current state restarts instead.
void NahodnaAnimace::Start() {
    eng::Animator* a = animator.get();
    if (!a) return;
    float t = nahodnyZacatek ? eng::Random::value() : 0.f;
    a->SetSpeed(eng::Random::Range(rychlost.x, rychlost.y));
    std::string_view stav = a->CurrentStateName();
    if (!animace.empty()) {
        const std::string& jmeno = animace[std::size_t(eng::Random::Range(0, int(animace.size())))];
        if (a->HasState(0, eng::Animator::StringToHash(jmeno))) stav = jmeno;
        else eng::LogWarningf("NahodnaAnimace {}: animator nema stav \"{}\"", name(), jmeno);
    }
    if (!stav.empty()) a->Play(std::string(stav), 0, t);
}

}  // namespace hra
