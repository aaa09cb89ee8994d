/*
 * Loads and saves a slider's value under its key. Awake must store the first-run default before
 * OnEnable calls NactiGUI, which shows the stored value; from then on Proved refreshes the text
 * and saves.
 */
#include "_Skripty/GUI/Komponenty/GUISliderNastaveni_V2.h"

#include "_Skripty/GUI/Komponenty/GUINastaveniUloziste.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"

namespace hra {

float GUISliderNastaveni_V2::VratHodnotu() const { return eng::Prefs::GetFloat(klic); }

void GUISliderNastaveni_V2::Awake() {
    // The switch of ostatni governs all defaults: with it off, even an active TV value is not
    // written.
    if (!defaultni.ostatni.aktivni || !nastaveni::PrvniSpusteni(klic)) return;
    float h = defaultni.ostatni.hodnota;
    if (defaultni.TV.aktivni && PlatformyManager::MamTV()) h = defaultni.TV.hodnota;
    else if (defaultni.OculusRift.aktivni && VR_System::MamQuestLike()) h = defaultni.OculusRift.hodnota;
    nastaveni::UlozDefaultSlideru(klic, h);
}

void GUISliderNastaveni_V2::NactiGUI() {
    provadej = false;
    if (komponenty.slider) komponenty.slider->SetValueWithoutNotify(VratHodnotu());
    // The silent set above raises no change event, so the text has to be refreshed here.
    AktualizujText();
    provadej = true;
}

void GUISliderNastaveni_V2::AktualizujText() {
    if (hodnota.komponenta && komponenty.slider)
        hodnota.komponenta->SetText(
            nastaveni::TextHodnoty(komponenty.slider->value(), hodnota.nasobic, hodnota.desetinnaMista, hodnota.postfix));
}

void GUISliderNastaveni_V2::Proved() {
    // Changes that arrive during loading or without a slider are neither shown nor saved.
    if (!provadej || !komponenty.slider) return;
    AktualizujText();
    nastaveni::UlozHodnotuSlideru(klic, komponenty.slider->value());
}

}  // namespace hra
