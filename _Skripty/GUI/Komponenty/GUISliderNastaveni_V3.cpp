/*
 * Moves one float between the settings store and a set of sliders that share its key. VratKlic
 * picks the key for the current device, and both loading (NactiGUI) and saving (Proved) go through
 * it. Proved does nothing until the first load has ended, so a slider event before that can't
 * overwrite the stored value.
 */
#include "_Skripty/GUI/Komponenty/GUISliderNastaveni_V3.h"

#include "_Skripty/GUI/Komponenty/GUINastaveniUloziste.h"
#include "_Skripty/System/PlatformyManager.h"
#include "engine/store/prefs.h"

namespace hra {

std::string GUISliderNastaveni_V3::VratKlic() const {
    if (defaultni.TV.aktivni && PlatformyManager::MamTV()) return klic + "_TV";
    if (defaultni.VR.aktivni && PlatformyManager::MamVR()) return klic + "_VR";
    return klic;
}

float GUISliderNastaveni_V3::VratHodnotu() const { return eng::Prefs::GetFloat(VratKlic()); }

// Tests the devices in the same order as VratKlic, TV before VR, so the default belongs to the key
// it is written under.
float GUISliderNastaveni_V3::VratDefaultniHodnotu() const {
    if (defaultni.TV.aktivni && PlatformyManager::MamTV()) return defaultni.TV.hodnota;
    if (defaultni.VR.aktivni && PlatformyManager::MamVR()) return defaultni.VR.hodnota;
    return defaultni.ostatni.hodnota;
}

void GUISliderNastaveni_V3::Awake() {
    std::string k = VratKlic();
    if (defaultni.ostatni.aktivni && nastaveni::PrvniSpusteni(k)) nastaveni::UlozDefaultSlideru(k, VratDefaultniHodnotu());
}

void GUISliderNastaveni_V3::NactiGUI() {
    // Lowered again for every load, so a change raised while the sliders are being set isn't
    // saved.
    provadej = false;
    float ulozena = VratHodnotu();
    for (auto& s : komponenty.slider)
        if (s) s->SetValueWithoutNotify(ulozena);
    AktualizujTexty();
    provadej = true;
}

void GUISliderNastaveni_V3::AktualizujTexty() {
    // Texts and sliders pair up by index; the shorter list ends the loop.
    for (std::size_t i = 0; i < hodnota.texty.size() && i < komponenty.slider.size(); ++i)
        if (hodnota.texty[i] && komponenty.slider[i])
            hodnota.texty[i]->SetText(
                nastaveni::TextHodnoty(komponenty.slider[i]->value(), hodnota.nasobic, hodnota.desetinnaMista, hodnota.postfix));
}

void GUISliderNastaveni_V3::Proved() { Proved(komponenty.slider.empty() ? nullptr : komponenty.slider[0].get()); }

void GUISliderNastaveni_V3::Proved(eng::Slider* pohnuty) {
    if (!provadej || !pohnuty) return;
    // The others of the key show what is saved.
    for (auto& s : komponenty.slider)
        if (s && s.get() != pohnuty) s->SetValueWithoutNotify(pohnuty->value());
    AktualizujTexty();
    nastaveni::UlozHodnotuSlideru(VratKlic(), pohnuty->value());
}

}  // namespace hra
