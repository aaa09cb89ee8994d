/*
 * Reads and writes the settings controls' values in the preferences. Beside the value's key stands
 * a marker key, which records that a default was written, so that later starts keep the user's
 * choice.
 */
#include "_Skripty/GUI/Komponenty/GUINastaveniUloziste.h"

#include "engine/store/prefs.h"
#include "engine/util/format.h"
#include "engine/util/log.h"

namespace hra::nastaveni {
namespace {

// The key "hlasitost" gets the marker "hlasitost_defaultniNastaven".
std::string Znacka(const std::string& klic) { return klic + "_defaultniNastaven"; }

}  // namespace

bool PrvniSpusteni(const std::string& klic) { return eng::Prefs::GetInt(Znacka(klic)) != 1; }

void UlozDefaultSlideru(const std::string& klic, float hodnota) {
    eng::Prefs::SetFloat(klic, hodnota);
    // From here on PrvniSpusteni returns false for this key, so the default cannot overwrite a
    // value the user saves later.
    eng::Prefs::SetInt(Znacka(klic), 1);
    eng::Log("GUISlider: Prvni spusteni, nastavuji defaultni hodnotu");
}

void UlozDefaultTogglu(const std::string& klic, bool hodnota, const std::string& jmenoObjektu) {
    eng::Prefs::SetInt(klic, hodnota ? 1 : 0);
    eng::Prefs::SetInt(Znacka(klic), 1);
    eng::Logf("GUIToggle: Prvni spusteni, nastavuji defaultni hodnotu: {} [{}]", jmenoObjektu,
              hodnota ? "True" : "False");
}

void UlozToggle(const std::string& klic, bool zapnuto) {
    eng::Prefs::SetInt(klic, zapnuto ? 1 : 0);
    if (zapnuto) eng::Logf("GUI: Zapinam toggle: {}", klic);
    else eng::Logf("GUI: Vypinam toggle: {}", klic);
}

// Negative decimals count as 0: 0.5 with multiplier 100 and -2 decimals is formatted as "F0" and
// gives "50%".
std::string TextHodnoty(float hodnota, float nasobic, int desetinnaMista, const std::string& postfix) {
    return eng::Format(double(hodnota) * nasobic, "F" + std::to_string(desetinnaMista < 0 ? 0 : desetinnaMista)) +
           postfix;
}

void UlozHodnotuSlideru(const std::string& klic, float hodnota) {
    eng::Prefs::SetFloat(klic, hodnota);
    eng::Logf("GUISlider ukladam: {} | {}", klic, eng::ToString(hodnota));
}

}  // namespace hra::nastaveni
