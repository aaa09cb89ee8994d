/*
 * Keeps one of two objects shown and the other hidden, calling SetActive only on a change. If
 * either object or the joystick settings are missing, both stay as they are.
 */
#include "_Skripty/Tutorial/Pomocne/TutorialPouzivamGamepad.h"

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/VR/VR_System.h"

namespace hra {

void TutorialPouzivamGamepad::Update() {
    if (!gamepad || !ostatni || !KonfigurujJoystickyNastaveni::instance) return;
    const bool pad = VR_System::MamVR() && KonfigurujJoystickyNastaveni::PouzivamGamepadVRKlasicky();
    if (gamepad->activeSelf() != pad) gamepad->SetActive(pad);
    if (ostatni->activeSelf() == pad) ostatni->SetActive(!pad);
}

}  // namespace hra
