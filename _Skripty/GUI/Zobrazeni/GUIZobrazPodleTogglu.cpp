/*
 * Sets the listed controls by comparing the toggle with stavTogglu; a mismatch applies the
 * opposite of chovani, so nothing keeps an older state.
 */
#include "_Skripty/GUI/Zobrazeni/GUIZobrazPodleTogglu.h"

namespace hra {

void GUIZobrazPodleTogglu::Proved() {
    if (!toggle) return;
    // With stavTogglu false and Schovej, an unticked toggle hides the controls and a ticked one
    // shows them.
    const bool shoda = toggle->isOn() == stavTogglu;
    for (const auto& s : selectable) {
        if (!s) continue;
        switch (chovani) {
            case Chovani::Deinteraktivuj: s->SetInteractable(!shoda); break;
            case Chovani::Interaktivuj: s->SetInteractable(shoda); break;
            case Chovani::Schovej: s->gameObject().SetActive(!shoda); break;
            case Chovani::Zobraz: s->gameObject().SetActive(shoda); break;
        }
    }
}

}  // namespace hra
