#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"

#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"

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

namespace hra {

bool KonfigurujJoystickyNastaveni::TestStiskuTlacitka() const {
    if (eng::Input::anyKeyDown()) return true;
    for (int b = 0; b < 3; ++b)
        if (eng::Input::GetMouseButtonDown(b)) return true;
    const eng::Gamepad* pad = eng::Gamepad::current();
    if (!pad) return false;
    for (int b = 0; b < int(eng::GamepadButton::Count); ++b)
        if (pad->down(eng::GamepadButton(b))) return true;
    return false;
}

bool KonfigurujJoystickyNastaveni::TestDotykuBegan() const {
    for (int i = 0; i < eng::Input::touchCount(); ++i)
        if (eng::Input::GetTouch(i).phase == eng::TouchPhase::Began) return true;
    return false;
}

}  // namespace hra
