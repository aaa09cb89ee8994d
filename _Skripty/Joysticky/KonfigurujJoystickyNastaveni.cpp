#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"

#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"

namespace hra {

void KonfigurujJoystickyNastaveni::Awake() {
    instance = this;
    eng::DontDestroyOnLoad(&gameObject());
}

void KonfigurujJoystickyNastaveni::NastavPodlePlatformy() {
    StopAllRoutines();
    if (PlatformyManager::MamVR()) {
        typOvladani = TypOvladani::Tlacitkove;
        return;
    }
    if (PlatformyManager::MamDesktop()) typOvladani = defaultniOvladani.desktop;
    else if (PlatformyManager::MamTV()) typOvladani = defaultniOvladani.TV;
    else typOvladani = defaultniOvladani.ostatni;
}

}  // namespace hra

namespace hra {

bool KonfigurujJoystickyNastaveni::PouzivamGamepadVRKlasicky() {
    return instance && instance->pouzivamGamepad && VR_System::instance &&
           VR_System::instance->VRGamepad == VR_System::TypVRGamepad::Klasicky;
}

}  // namespace hra
