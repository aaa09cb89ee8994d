/*
 * Applies the stored display choices to the vendor runtime once both the camera and the runtime
 * exist. Preferences hold the refresh-rate switch and the foveation level, while
 * defaultniFrekvence keeps the starting rate to return to. NastavFrekvenci picks between Nejvyssi
 * and Puvodni from the stored switch, then restarts the routine that shows the rate.
 */
#include "_Skripty/VR/Oculus/VR_OculusNastaveni.h"

#include <algorithm>

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"
#include "engine/xr/vendor_runtime.h"

namespace hra {
namespace {

using eng::xr::VendorRuntime;

}  // namespace

void VR_OculusNastaveni::Awake() {
    instance = this;
    // The marker makes the default apply once: the first run stores 1 for both keys, and a player
    // who later switches to 0 keeps 0 on the next start.
    const std::string znacka = keyNejvyssiFrekvence_ + "_defaultNastavena";
    if (!frekvence.defaultneNejvyssi || eng::Prefs::GetInt(znacka) == 1) return;
    eng::Prefs::SetInt(keyNejvyssiFrekvence_, 1);
    eng::Prefs::SetInt(znacka, 1);
}

void VR_OculusNastaveni::OnEnable() {
    // A notifying set could reach ProvedNejvyssiFrekvenciToggle, which would flip the stored
    // value.
    if (frekvence.toggle) frekvence.toggle->SetIsOnWithoutNotify(eng::Prefs::GetInt(keyNejvyssiFrekvence_) == 1);
}

void VR_OculusNastaveni::Start() { StartRoutine(InitRutina()); }

eng::Routine VR_OculusNastaveni::InitRutina() {
    co_await eng::WaitWhile([] { return VR_Kamera::instance == nullptr; });
    co_await eng::WaitWhile([] { return !VendorRuntime::present(); });
    VendorRuntime::SetSpaceWarp(applicationSpaceWarp.aktivni);
    // A level the player chose wins over the configured one.
    VendorRuntime::SetFoveationLevel(eng::Prefs::HasKey(zapametFFR_) ? eng::Prefs::GetInt(zapametFFR_)
                                                                       : FFRKonverze(int(FFR.nastaveni)));
    VendorRuntime::SetDynamicFoveation(FFR.dynamicky);
    // Must come before NastavFrekvenci, or the raised rate would be recorded as the original.
    UlozDefaultniFrekvenci();
    NastavFrekvenci();
    eng::Log("VR Oculus Init");
}

void VR_OculusNastaveni::UlozDefaultniFrekvenci() {
    // The value is static, so a later instance keeps the first rate instead of reading one already
    // raised.
    if (defaultniFrekvence <= 1) defaultniFrekvence = VendorRuntime::displayFrequency();
}

void VR_OculusNastaveni::ProvedNejvyssiFrekvenciToggle() {
    // Flips the stored value and does not read the toggle.
    eng::Prefs::SetInt(keyNejvyssiFrekvence_, eng::Prefs::GetInt(keyNejvyssiFrekvence_) == 1 ? 0 : 1);
    NastavFrekvenci();
    if (!frekvence.toggle || !VendorRuntime::present() || VendorRuntime::displayFrequenciesAvailable().size() >= 2) return;
    if (DialogManager::instance && GUILokalizaceManager::instance)
        DialogManager::instance->ZobrazDialog(GUILokalizaceManager::instance->LokalizaceZarizeniNeniPodporovano());
}

void VR_OculusNastaveni::NastavFrekvenci() {
    if (eng::Prefs::GetInt(keyNejvyssiFrekvence_) == 1) Nejvyssi();
    else Puvodni();
    if (!frekvence.hodnota) return;
    // Stops an earlier readout still waiting, so it cannot write over the new one.
    StopRoutine(text_);
    text_ = StartRoutine(TextFrekvence());
}

void VR_OculusNastaveni::Nejvyssi() {
    const std::vector<float>& dostupne = VendorRuntime::displayFrequenciesAvailable();
    for (float f : dostupne) eng::Logf("Dostupna frekvence: {}", f);
    // One rate leaves nothing to choose, and an empty list would make the dereference below
    // invalid.
    if (dostupne.size() < 2) return;
    const float nejvyssi = *std::max_element(dostupne.begin(), dostupne.end());
    if (!VendorRuntime::present() || VendorRuntime::displayFrequency() >= nejvyssi) return;
    VendorRuntime::SetDisplayFrequency(nejvyssi);
    eng::Logf("Nastavuji frekvenci nejvyssi: {}", nejvyssi);
}

// Before the start rate is known there is nothing to go back to: 0 Hz is no rate.
void VR_OculusNastaveni::Puvodni() {
    if (defaultniFrekvence <= 1 || !VendorRuntime::present() || VendorRuntime::displayFrequency() == defaultniFrekvence) return;
    VendorRuntime::SetDisplayFrequency(defaultniFrekvence);
    eng::Logf("Frekvence puvodni: {}", defaultniFrekvence);
}

eng::Routine VR_OculusNastaveni::TextFrekvence() {
    frekvence.hodnota->SetText("...");
    // Reads the rate back a second after the request, so the text shows what the runtime reports.
    // The cast drops decimals: 89.9 shows as 89.
    co_await eng::WaitRealSeconds{1};
    if (VendorRuntime::present() && frekvence.hodnota)
        frekvence.hodnota->SetText(std::to_string(int(VendorRuntime::displayFrequency())) + frekvence.postfix);
}

// Stored as well as applied, so InitRutina finds it at the next start; FFRDynamicky stores
// nothing.
void VR_OculusNastaveni::NastavFFR(int uroven, const char* log) {
    VendorRuntime::SetFoveationLevel(uroven);
    eng::Prefs::SetInt(zapametFFR_, uroven);
    eng::Log(log);
}

void VR_OculusNastaveni::FFRDynamicky(bool stav) { VendorRuntime::SetDynamicFoveation(stav); }

}  // namespace hra
