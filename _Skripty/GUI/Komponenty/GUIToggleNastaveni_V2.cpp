/*
 * Carries an on/off state between the store and a toggle, its off mark and the synchronised
 * toggles. Proved goes from control to store, AktualizujStavTogglu from store to control.
 */
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni_V2.h"

#include "_Skripty/GUI/Komponenty/GUINastaveniUloziste.h"

namespace hra {

void GUIToggleNastaveni_V2::Awake() {
    if (defaultni.aktivni && nastaveni::PrvniSpusteni(klic))
        nastaveni::UlozDefaultTogglu(klic, defaultni.hodnota, gameObject().name());
}

void GUIToggleNastaveni_V2::AktualizujStavTogglu() {
    bool zapnuto = VratToggleNastaveni();
    // Setting without notice keeps a load from running Proved, so no guard flag is needed and
    // toggles that list each other don't refresh in circles.
    if (komponenty.toggle) komponenty.toggle->SetIsOnWithoutNotify(zapnuto);
    if (komponenty.deaktivniCheckmark) komponenty.deaktivniCheckmark->gameObject().SetActive(!zapnuto);
}

void GUIToggleNastaveni_V2::Proved() {
    if (komponenty.toggle) {
        bool zapnuto = komponenty.toggle->isOn();
        if (komponenty.deaktivniCheckmark) komponenty.deaktivniCheckmark->gameObject().SetActive(!zapnuto);
        nastaveni::UlozToggle(klic, zapnuto);
    }
    // The save must come first, since the others read the key again.
    for (auto& s : komponenty.synchronizace)
        if (s) s->AktualizujStavTogglu();
}

void GUIToggleNastaveni_V2::NastavStav(bool stav) {
    eng::Prefs::SetInt(klic, stav ? 1 : 0);
    AktualizujStavTogglu();
}

}  // namespace hra
