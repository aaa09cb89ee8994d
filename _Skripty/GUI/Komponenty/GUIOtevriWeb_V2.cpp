/*
 * Opens links from buttons and remembers in the preferences that they were opened. The web
 * functions serve both web button classes, which hide on Awake or right after opening. The store
 * button picks the record of the current headset, then opens its web page or launches the
 * application by ID.
 */
#include "_Skripty/GUI/Komponenty/GUIOtevriWeb_V2.h"

#include <string>

#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/headset_platform.h"
#include "engine/platform/links.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {

// A button "Web" under "Menu" gives "GUIOtevriWeb_Web_Menu". Buttons with equal names and parent
// names share a record, and renaming either object loses it.
std::string odkaz::Klic(const char* prefix, const eng::Component& tlacitko) {
    const eng::Transform* rodic = tlacitko.transform().parent();
    return std::string(prefix) + tlacitko.gameObject().name() + "_" + (rodic ? rodic->gameObject().name() : "");
}

void odkaz::OtevriWeb(eng::Component& tlacitko, const std::string& adresa, const std::string& popisAnalytika,
                      bool schovejPoOtevreni) {
    // Leaving here keeps a refused link unrecorded and its button visible.
    if (adresa.empty() || !eng::Links::OpenURL(adresa)) return;
    eng::Prefs::SetInt(Klic("GUIOtevriWeb_", tlacitko), 1);
    eng::Logf("Oteviram {}", adresa);
    if (OzmoAnalyticsManager::instance)
        OzmoAnalyticsManager::instance->Udalost("Otevri web", popisAnalytika, tlacitko.gameObject().name());
    // This must follow the SetInt above, because SchovejWeb reads that record to decide.
    SchovejWeb(tlacitko, schovejPoOtevreni);
}

void odkaz::SchovejWeb(eng::Component& tlacitko, bool schovejPoOtevreni) {
    // In VR or on a TV the button goes away whatever schovejPoOtevreni says.
    if (VR_System::MamVR() || PlatformyManager::MamTV()) {
        tlacitko.gameObject().SetActive(false);
        return;
    }
    if (!schovejPoOtevreni) return;
    const std::string klic = Klic("GUIOtevriWeb_", tlacitko);
    eng::Logf("Klic {}", klic);
    if (eng::Prefs::GetInt(klic) == 1) tlacitko.gameObject().SetActive(false);
}

// The first matching headset with a nonzero ID wins; an ID of 0 means not set. A null nastaveni
// tells the callers that there is no record.
GUIOtevriStore::Zaznam GUIOtevriStore::ZaznamHeadsetu() const {
    if (VR_System::MamOculusGo() && oculusGO.ID != 0) return {&oculusGO, "experiences/go/", "Go", "Oculus GO"};
    if (VR_System::MamOculusQuest() && oculusQuest.ID != 0) return {&oculusQuest, "experiences/quest/", "Quest", "Oculus Quest"};
    if (VR_System::MamOculusRift() && oculusRift.ID != 0) return {&oculusRift, "experiences/rift/", "Rift", "Oculus Rift"};
    return {nullptr, "", "", ""};
}

void GUIOtevriStore::Start() {
    const bool otevreno = schovejPoOtevreni && eng::Prefs::GetInt(GenerujKlic()) == 1;
    // The button stays only on an Oculus headset with a record, and not if it hides after an
    // earlier opening.
    if (otevreno || !VR_System::MamOculus() || !ZaznamHeadsetu().nastaveni) gameObject().SetActive(false);
}

void GUIOtevriStore::Proved() {
    const Zaznam zaznam = ZaznamHeadsetu();
    if (zaznam.nastaveni) {
        if (zaznam.nastaveni->akce == OculusNastaveni::AkceNastaveni::OtevriWeb) {
            // For a Quest record with ID 123 the path after the store address is
            // "experiences/quest/123".
            eng::Links::OpenURL(std::string(eng::HeadsetPlatform::kStoreWebAddress) + zaznam.cesta +
                                std::to_string(zaznam.nastaveni->ID));
            eng::Logf("Debug store {}", zaznam.jmeno);
        } else {
            eng::HeadsetPlatform::Current().LaunchOtherApp(zaznam.nastaveni->ID);
        }
        if (OzmoAnalyticsManager::instance)
            OzmoAnalyticsManager::instance->Udalost("Otevri Oculus Store", zaznam.analytika, gameObject().name());
    }
    // This only records the opening; the button disappears when Start next runs with this key.
    if (schovejPoOtevreni) eng::Prefs::SetInt(GenerujKlic(), 1);
}

}  // namespace hra
