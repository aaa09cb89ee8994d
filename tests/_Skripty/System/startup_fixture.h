#pragma once
// A world with the game's start-up scene and stand-ins for the scenes it hands over to.
#include <string>

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Scena/NactiScenuInit.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/analytics.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/xr/xr.h"
#include "scenes/init.h"
#include "tests/support/test_world.h"

namespace test {

inline eng::DeviceInfo Phone(bool gyroscope = true) {
    eng::DeviceInfo d;
    d.model = "Pixel 7";
    d.name = "telefon";
    d.type = eng::DeviceType::Handheld;
    d.uniqueIdentifier = "abc123";
    d.processorFrequencyMHz = 2400;
    d.processorCount = 8;
    d.systemMemoryMB = 8000;
    d.gyroscope = gyroscope;
    return d;
}

// Clears what the start-up keeps for the whole process.
inline void ResetStartupStatics() {
    hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
    hra::VR_System::recenterProbehl = false;
    hra::NactiScenuInit::init = false;
    hra::PlatformyManager::_tv = false;
    hra::PlatformyManager::_shield = false;
    hra::KvalitaSystem::_init = false;
    eng::xr::XR::Simulate({});
    eng::SystemInfo::Override(Phone());
    eng::Analytics::Restart();
}

class StartupWorld : public TestWorld {
public:
    StartupWorld() {
        ResetStartupStatics();
        eng::Application::SetPersistentDataPath(dataDir().path().string());
        Register("Init", scenes::BuildInit);
        for (const char* name : {"Menu", "InitVR", "Benchmark", "Tutorial"})
            Register(name, [name] { eng::GameObject::Create(std::string("In") + name); });
    }
    ~StartupWorld() {
        eng::SystemInfo::Override(std::nullopt);
        eng::Application::SetPersistentDataPath("");
    }
    std::string Active() { return eng::SceneManager::GetActiveScene().name; }
    // Steps until the active scene is another than now; the real seconds it took, or -1.
    double SecondsUntilSceneChange(double limit = 20) {
        std::string from = Active();
        double start = eng::Time::realtimeSinceStartup();
        while (Active() == from) {
            if (eng::Time::realtimeSinceStartup() - start > limit) return -1;
            Step();
        }
        return eng::Time::realtimeSinceStartup() - start;
    }
};

}  // namespace test
