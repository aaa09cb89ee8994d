/*
 * Carries an on/off state between the store and a toggle, its off mark and the toggles
 * synchronised with it. Proved saves the control's state, and AktualizujStavTogglu brings the
 * control to the saved one.
 */
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"

#include "_Skripty/GUI/Komponenty/GUINastaveniUloziste.h"

namespace hra {

void GUIToggleNastaveni::Awake() {
    // The marker keeps the player's choice from being reset at every scene load.
    if (nastavDefault && nastaveni::PrvniSpusteni(klic))
        nastaveni::UlozDefaultTogglu(klic, defaultniHodnota, gameObject().name());
}

void GUIToggleNastaveni::AktualizujStavTogglu() {
    // SetIsOn can raise the change that runs Proved; with the flag down, that call saves nothing.
    muzuToggle = false;
    bool zapnuto = VratToggleNastaveni();
    if (toggle) toggle->SetIsOn(zapnuto);
    if (deaktivniCheckmark) deaktivniCheckmark->gameObject().SetActive(!zapnuto);
    muzuToggle = true;
}

void GUIToggleNastaveni::Proved() {
    if (muzuToggle && toggle) {
        bool zapnuto = toggle->isOn();
        if (deaktivniCheckmark) deaktivniCheckmark->gameObject().SetActive(!zapnuto);
        nastaveni::UlozToggle(klic, zapnuto);
    }
    // Runs after the save because the others reload from the store. It also runs when the save was
    // skipped.
    for (auto& s : synchronizace)
        if (s) s->AktualizujStavTogglu();
}

void GUIToggleNastaveni::NastavStav(bool stav) {
    eng::Prefs::SetInt(klic, stav ? 1 : 0);
    AktualizujStavTogglu();
}

}  // namespace hra
