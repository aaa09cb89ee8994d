#pragma once
// The quality holder made from a settings function before its creation runs, and the process-wide
// render quality put back after each test.
#include <functional>

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/device.h"
#include "engine/render/quality.h"
#include "tests/support/test_world.h"

namespace test {

inline void ResetRenderQuality() {
    eng::QualitySettings::SetQualityLevel(2);
    eng::QualitySettings::SetRenderScale(1);
    eng::Graphics::OverrideDeviceVersion(std::nullopt);
}

class KvalitaWorld : public TestWorld {
public:
    KvalitaWorld() {
        hra::KvalitaSystem::_init = false;
        hra::KvalitaSystem::_ozmoQualitySettings = false;
        hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
        hra::PlatformyManager::_tv = false;
        hra::PlatformyManager::_shield = false;
        ResetRenderQuality();
    }
    ~KvalitaWorld() {
        hra::KvalitaSystem::_init = false;
        hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
        hra::PlatformyManager::_tv = false;
        hra::PlatformyManager::_shield = false;
        eng::SystemInfo::Override(std::nullopt);
        ResetRenderQuality();
    }

    // Created (its creation work done) once `nastav` has set it up; Init and the first frame follow
    // with Step().
    hra::KvalitaSystem* Holder(const std::function<void(hra::KvalitaSystem&)>& nastav = {}) {
        eng::GameObject* go = eng::GameObject::Create("SYSTEM");
        go->SetActive(false);
        auto* k = go->AddComponent<hra::KvalitaSystem>();
        if (nastav) nastav(*k);
        go->SetActive(true);
        return k;
    }
};

// Six steps 0..5, one row each; a one-core device meets only row 0.
inline std::vector<hra::KvalitaSystem::DefaultniGrafika> SestRadku() {
    std::vector<hra::KvalitaSystem::DefaultniGrafika> t(6);
    for (int i = 0; i < 6; ++i) {
        t[std::size_t(i)].mobilniGrafika = i;
        if (i > 0) t[std::size_t(i)].pozadavkyCPUJadra = hra::KvalitaSystem::PozadavkyJadra::_2;
    }
    return t;
}

}  // namespace test
