/*
 * Keeps one stored scale for the eye images and pushes it either into the quality system's
 * pipeline or straight into the XR device. Awake seeds the preference when none is stored, so
 * Start can read it, apply it and show it. Slider and button input both end in ZmenHodnotu, which
 * clamps and applies a value, then stores and displays what the renderer reports back.
 */
#include "_Skripty/VR/Oculus/VR_RenderScaleNastaveni.h"

#include <algorithm>
#include <cmath>

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/System/PlatformyManager.h"
#include "engine/platform/device.h"
#include "engine/render/quality.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"
#include "engine/xr/xr.h"

namespace hra {

float VR_RenderScaleNastaveni::VratDefaultni() const {
    const bool crystal = eng::SystemInfo::deviceName().find("Pimax Crystal") != std::string::npos;
    const float hodnota = crystal ? defaultni.pimaxCrystal : defaultni.obecne;
    eng::Logf("VR AA Default: {}", hodnota);
    return hodnota;
}

void VR_RenderScaleNastaveni::Awake() {
    if (eng::Prefs::HasKey(vrRenderScaleKey_)) return;
    eng::Prefs::SetFloat(vrRenderScaleKey_, VratDefaultni());
    eng::Log("VR AA: Nastavuji defaultni hodnotu");
}

void VR_RenderScaleNastaveni::Start() {
    if (!PlatformyManager::MamVR()) {
        if (slider) slider->gameObject().SetActive(false);
        return;
    }
    Pouzij(eng::Prefs::GetFloat(vrRenderScaleKey_));
    if (slider) {
        slider->gameObject().SetActive(true);
        slider->SetValueWithoutNotify(VRenderu());
    }
    Text();
}

// Pouzij and VRenderu both branch on this, so a scale is normally read back from the side it was
// written to.
bool VR_RenderScaleNastaveni::PresPipeline() const {
    return Pilmo && KvalitaSystem::instance && !KvalitaSystem::instance->Pilmo.empty();
}

void VR_RenderScaleNastaveni::Pouzij(float scale) const {
    if (PresPipeline()) KvalitaSystem::instance->NastavPilmoRenderScale(scale);
    else eng::xr::XR::SetEyeTextureResolutionScale(scale);
}

float VR_RenderScaleNastaveni::VRenderu() const {
    if (PresPipeline() && KvalitaSystem::instance->Pilmo.front()) return KvalitaSystem::instance->Pilmo.front()->renderScale();
    return eng::xr::XR::eyeTextureResolutionScale();
}

void VR_RenderScaleNastaveni::ProvedSlider() {
    if (slider) ZmenHodnotu(slider->value());
}

void VR_RenderScaleNastaveni::ProvedTlacitko(float hodnota) { ZmenHodnotu(eng::Prefs::GetFloat(vrRenderScaleKey_) + hodnota); }

void VR_RenderScaleNastaveni::ZmenHodnotu(float hodnota) {
    if (hodnota > 0.98f && hodnota < 1.02f) hodnota = 1;
    // The upper bound is applied first, so the lower one wins if they cross. With minimalni 0 and
    // maximalni 2, a request of 0.3 becomes 0.5 and 2.4 becomes 2.
    hodnota = std::max(std::max(minimalni, kNejnizsi), std::min(maximalni, hodnota));
    Pouzij(hodnota);
    // Stores the scale read back after Pouzij, not the request, so preference, slider and text
    // agree.
    eng::Prefs::SetFloat(vrRenderScaleKey_, VRenderu());
    if (slider) slider->SetValueWithoutNotify(VRenderu());
    Text();
}

void VR_RenderScaleNastaveni::Text() const {
    if (text) text->SetText(std::to_string(int(std::lround(VRenderu() * 100))) + postfix);
}

}  // namespace hra
