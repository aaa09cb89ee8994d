/*
 * Keeps the controller's position in memory only, to be handed in again after a restart, while
 * each change of the camera offset is also written to the preferences.
 */
#include "_Skripty/VR/Flyser/FlyserSystem.h"

#include "_Skripty/VR/Flyser/FlyserManager.h"
#include "engine/store/prefs.h"

namespace hra {

void FlyserSystem::Awake() {
    instance = this;
    // A separate flag marks the first run, so an offset later set to 0 is not replaced by -30.
    if (eng::Prefs::GetInt(kOffsetDefaultNastaven) != 1) {
        eng::Prefs::SetFloat(kOffsetHodnota, -30);
        eng::Prefs::SetInt(kOffsetDefaultNastaven, 1);
    }
    SetOffsetKamera(eng::Prefs::GetFloat(kOffsetHodnota));
    if (!transform().parent()) eng::DontDestroyOnLoad(&gameObject());
}

void FlyserSystem::SetOffsetKamera(float stupne) {
    offsetKamera_ = stupne;
    eng::Prefs::SetFloat(kOffsetHodnota, stupne);
}

void FlyserSystem::SetPoziceOvladace(PoziceOvladaceEnum pozice) {
    poziceOvladace_ = pozice;
    if (pozice == PoziceOvladaceEnum::Stredni && FlyserManager::instance) FlyserManager::instance->ZobrazStredni();
}

}  // namespace hra
