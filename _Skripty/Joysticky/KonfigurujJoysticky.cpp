/*
 * Saves the highlight look of the scene's buttons in Awake, then removes or restores it from that
 * copy as the control scheme changes. NastavHighlight settles the look first and fires the events
 * through Metody afterwards, so listeners find the buttons already updated.
 */
#include "_Skripty/Joysticky/KonfigurujJoysticky.h"

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/ui/canvas.h"
#include "engine/util/log.h"

namespace hra {

// Every button of this scene under a canvas, shown or not. Those kept across loads (the
// dialogs') are left out: a later scene would save them with the look already removed.
void KonfigurujJoysticky::Awake() {
    instance = this;
    const eng::Scene scena = gameObject().scene();
    for (eng::Selectable* s : eng::FindObjectsOfType<eng::Selectable>(true))
        if (s->gameObject().scene() == scena && s->gameObject().GetComponentInParent<eng::Canvas>())
            ulozenyHighlight.push_back({s, s->spriteState(), s->colors()});
}

bool KonfigurujJoysticky::MamZrusitHighlight() {
    return !KonfigurujJoystickyNastaveni::MamTlacitkoveOvladani() && !VR_System::MamVR();
}

void KonfigurujJoysticky::NastavHighlight() {
    // Removing repeats on each call, while restoring runs only after a removal; otherwise the
    // buttons are left as they are.
    if (MamZrusitHighlight()) ZrusHighlight();
    else if (highlightZrusen) VratHighlight();
    Metody();
}

void KonfigurujJoysticky::ZrusHighlight() {
    for (const UlozenyHighlightNastaveni& u : ulozenyHighlight) {
        eng::Selectable* s = u.selectable.get();
        if (!s) continue;
        // Works from the saved look, not the current one, so repeated calls give the same result
        // and never lose the original.
        eng::SpriteState sprity = u.spriteState;
        sprity.highlightedSprite = sprity.selectedSprite = {};
        s->SetSpriteState(sprity);
        eng::ColorBlock barvy = u.colorBlock;
        // A highlighted or selected button now looks like a normal one; the other colours stay as
        // saved.
        barvy.highlightedColor = barvy.selectedColor = barvy.normalColor;
        s->SetColors(barvy);
    }
    highlightZrusen = true;
    eng::Log("KJoy: Vypinam highlight");
}

void KonfigurujJoysticky::VratHighlight() {
    for (const UlozenyHighlightNastaveni& u : ulozenyHighlight) {
        eng::Selectable* s = u.selectable.get();
        if (!s) continue;
        s->SetSpriteState(u.spriteState);
        s->SetColors(u.colorBlock);
    }
    // Comes after the loop, so the panel's call meets buttons that already have their saved look
    // back.
    PanelManager* pm = PanelManager::instance;
    if (PanelManager::Panely* panel = pm ? pm->SoucasnyPanel() : nullptr) {
        pm->HighlightTlacitka(*panel, false);
        eng::Log("KJoy: Zobrazuji spravny HL");
    }
    highlightZrusen = false;
    eng::Log("KJoy: Zapinam highlight");
}

void KonfigurujJoysticky::Metody() {
    KonfigurujJoystickyNastaveni* k = KonfigurujJoystickyNastaveni::instance;
    // VR goes first because the button scheme can be set there too and would otherwise fire
    // tlacitka. Without a holder, VR counts as controller use; an undecided scheme outside VR
    // fires only zmena.
    if (VR_System::MamVR()) {
        if (k && k->PouzivamGamepad()) metody.VRGamepad.Invoke();
        else metody.VRKontroler.Invoke();
    } else if (KonfigurujJoystickyNastaveni::MamTlacitkoveOvladani()) {
        metody.tlacitka.Invoke();
    } else if (KonfigurujJoystickyNastaveni::MamDotykoveOvladani()) {
        metody.dotyk.Invoke();
    }
    metody.zmena.Invoke();
}

}  // namespace hra
