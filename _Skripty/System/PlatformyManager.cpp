/*
 * Detects the kind of device at start-up and reports it once to analytics as a short label. Awake
 * only publishes the instance; Init does the detection and logs the device, and has to be called
 * from elsewhere. Start launches a routine that waits for the menu scene, builds the label from
 * the VR and TV state and sends it.
 */
#include "_Skripty/System/PlatformyManager.h"

#include <sodium.h>

#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"
#include "_Skripty/Scena/NactiScenuInit.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// A device identifier is personal data: the log carries only a short hash of it.
std::string KratkyOtisk(const std::string& id) {
    unsigned char hash[8];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(id.data()), id.size(), nullptr, 0);
    // Each byte becomes two hex digits, and one place is for the terminator: 8 bytes need 17
    // characters.
    char hex[2 * sizeof hash + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

}  // namespace

bool PlatformyManager::MamVR() { return VR_System::MamVR(); }
bool PlatformyManager::MamStandaloneVR() { return VR_System::MamStandaloneVR(); }

void PlatformyManager::Awake() { instance = this; }

void PlatformyManager::Init() {
    eng::DontDestroyOnLoad(&gameObject());
    // A case-sensitive search for a part of the model name, so longer names that contain it match
    // too.
    _shield = eng::SystemInfo::deviceModel().find("SHIELD") != std::string::npos;
    if (TestAndroidTV()) {
        _tv = true;
        eng::Log("TV aktivovan, gamepad je vynuceny");
    }
    eng::Logf("\n[Device Model] {}\n[Device Name] {}\n[Device Type] {}\n[Device Unique ID] {}",
              eng::SystemInfo::deviceModel(), eng::SystemInfo::deviceName(), eng::SystemInfo::deviceTypeName(),
              KratkyOtisk(eng::SystemInfo::deviceUniqueIdentifier()));
}

bool PlatformyManager::TestAndroidTV() const { return eng::AndroidBridge::IsTelevisionUiMode(); }

void PlatformyManager::Start() { StartRoutine(Statistika()); }

// The first match wins, so the order of the tests decides the label when several hold.
std::string PlatformyManager::StatistikaPlatformy() {
    using V = VR_System;
    if (!V::MamVR()) return MamTV() ? "TV" : "Normal";
    // This matters only inside the next test: the extension alone, without MamOculusGo, does not
    // give the Gear label.
    bool gear = V::instance && V::instance->RozsireniGearVR();
    if (V::MamOculusGo()) return gear ? "VR Oculus Gear" : "VR Oculus Go";
    if (V::MamOculusRift()) return "VR Oculus Rift";
    if (V::MamOculusQuest()) return "VR Oculus Quest";
    if (V::MamPicoVR()) return "VR Pico";
    if (V::MamDaydreamVR()) return "VR Daydream";
    if (V::MamPimaxPortalVR()) return "VR Pimax Portal";
    if (V::MamNoloSonic()) return "VR Nolo Sonic";
    // The pair tests need both halves: a headset with neither input kind reported falls through to
    // the last label.
    if (V::MamGoogleVR() && V::MamTlacitkoveVR()) return "VR Google | Tlacitkove";
    if (V::MamGoogleVR() && V::MamBeztlacitkoveVR()) return "VR Google | Beztlacitkove";
    if (V::MamKvortaVR() && V::MamTlacitkoveVR()) return "VR Kvorta | Tlacitkove";
    if (V::MamKvortaVR() && V::MamBeztlacitkoveVR()) return "VR Kvorta | Beztlacitkove";
    return "VR Jina";
}

eng::Routine PlatformyManager::Statistika() {
    menuScena_ = NactiScenuInit::instance ? NactiScenuInit::instance->scena.nactena : "Menu";
    // The scene is compared by name; if the menu never becomes active, no report is sent.
    co_await eng::WaitWhile([this] { return eng::SceneManager::GetActiveScene().name != menuScena_; });
    // Built after the wait, so it shows the headset state at the menu and not at Start.
    std::string label = StatistikaPlatformy();
    if (OzmoAnalyticsManager::instance && !eng::Application::isEditor())
        OzmoAnalyticsManager::instance->Udalost("Platforma", "Typ", label);
}

}  // namespace hra
