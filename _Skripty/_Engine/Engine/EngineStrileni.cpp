/*
 * Keeps the fire button and the cockpit's shot sign in the same state; either may be missing
 * without holding up the other.
 */
#include "_Skripty/_Engine/Engine/EngineStrileni.h"

#include "_Skripty/_Engine/Engine/EngineKokpit.h"

namespace hra {

void EngineStrileni::NastavStrileni(bool stav) {
    if (!stav) strileniTouch = false;
    if (EngineKokpit::instance && EngineKokpit::instance->strileni.strely) EngineKokpit::instance->strileni.strely->SetActive(stav);
    if (UI.tlacitko) UI.tlacitko->SetActive(stav);
}

}  // namespace hra
