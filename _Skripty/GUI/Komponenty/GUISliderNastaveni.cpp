/*
 * Binds a slider to a stored float. Awake writes the default on the first run, before OnEnable
 * loads the value into the slider, and Proved saves later changes.
 */
#include "_Skripty/GUI/Komponenty/GUISliderNastaveni.h"

#include "_Skripty/GUI/Komponenty/GUINastaveniUloziste.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"

namespace hra {

float GUISliderNastaveni::VratHodnotu() const { return eng::Prefs::GetFloat(klic); }

void GUISliderNastaveni::Awake() {
    if (!nastavDefault || !nastaveni::PrvniSpusteni(klic)) return;
    float h = defaultniHodnota;
    // The TV value takes precedence over the headset value, and defaultniHodnota remains when
    // neither applies.
    if (defaultniHodnotaOverride.TV.aktivni && PlatformyManager::MamTV()) h = defaultniHodnotaOverride.TV.hodnota;
    else if (defaultniHodnotaOverride.OculusRift.aktivni && VR_System::MamQuestLike())
        h = defaultniHodnotaOverride.OculusRift.hodnota;
    nastaveni::UlozDefaultSlideru(klic, h);
}

void GUISliderNastaveni::NactiGUI() {
    // While this is false Proved does nothing, so loading cannot save the value back.
    provadej = false;
    if (slider) slider->SetValueWithoutNotify(VratHodnotu());
    AktualizujText();
    provadej = true;
}

void GUISliderNastaveni::AktualizujText() {
    // The cast drops the fraction: 0.999 x 100 shows as 99, not 100.
    if (text && slider) text->SetText(std::to_string(int(slider->value() * textNasobic)) + textPostfix);
}

void GUISliderNastaveni::Proved() {
    if (!provadej || !slider) return;
    AktualizujText();
    nastaveni::UlozHodnotuSlideru(klic, slider->value());
}

}  // namespace hra
