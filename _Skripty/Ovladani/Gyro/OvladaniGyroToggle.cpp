/*
 * Links the settings toggle to the stored preference and to a running OvladaniGyro. Awake hides
 * the switch on desktop, TV and VR and stores the default once, OnEnable shows the stored value,
 * and Proved applies and saves what the player chose.
 */
#include "_Skripty/Ovladani/Gyro/OvladaniGyroToggle.h"

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

constexpr const char* kKlic = "ovladanigyro";
constexpr const char* kDefaultNastaven = "ovladaniGyro_defaultniNastaven";

}  // namespace

void OvladaniGyroToggle::Awake() {
    if (PlatformyManager::MamDesktop() || PlatformyManager::MamTV() || VR_System::MamVR()) {
        gameObject().SetActive(false);
        return;
    }
    // Support is tested before the mark is written, so the default is stored only where steering
    // is possible, and a later choice by the player is not overwritten.
    if (!OvladaniGyroSystem::podporovano || eng::Prefs::GetInt(kDefaultNastaven) == 1) return;
    eng::Prefs::SetInt(kKlic, defaultniHodnota ? 1 : 0);
    eng::Prefs::SetInt(kDefaultNastaven, 1);
    eng::Log("OvladaniGyroToggle: Prvni spusteni, nastavuji defaultni hodnotu");
}

void OvladaniGyroToggle::OnEnable() {
    if (!toggle) return;
    // Set without notifying, so showing the stored value does not count as a player's change.
    toggle->SetIsOnWithoutNotify(OvladaniGyroSystem::podporovano && eng::Prefs::GetInt(kKlic) == 1);
}

void OvladaniGyroToggle::Proved() {
    if (!toggle) return;
    if (!OvladaniGyroSystem::podporovano) {
        if (DialogManager::instance && GUILokalizaceManager::instance)
            DialogManager::instance->ZobrazDialog(GUILokalizaceManager::instance->LokalizacePotrebujesGyroscope(), 4);
        toggle->SetIsOnWithoutNotify(false);
        return;
    }
    const bool zapni = toggle->isOn();
    // With no component at hand only the preference changes; an OvladaniGyro with nactiAktivaci
    // reads it in its Start.
    if (ovladaniGyro) ovladaniGyro->SetAktivni(zapni);
    if (zapni) eng::Log(ovladaniGyro ? "Gyro: Zapinam okamzite" : "Gyro: Zapinam");
    else eng::Log(ovladaniGyro ? "Gyro: Vypinam okamzite" : "Gyro: Vypinam");
    eng::Prefs::SetInt(kKlic, zapni ? 1 : 0);
}

}  // namespace hra
