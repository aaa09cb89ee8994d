/*
 * Places each pair's zdroj where its cil stands, then fires the events. Proved is the way in,
 * called from outside or by the automatic start chosen in autoProvadeni; it checks the conditions
 * and hands each complete pair to Poloz.
 */
#include "_Skripty/GUI/Komponenty/GUITransform_V2.h"

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/ui/text.h"

namespace hra {

bool GUITransform_V2::TestPodminky() const {
    if (!podminky.aktivni) return true;
    // One ticked condition that holds is enough. With the conditions on and none ticked, the
    // result is false.
    return (podminky.VR && VR_System::MamVR()) || (podminky.TV && PlatformyManager::MamTV()) ||
           (podminky.ovladac && KonfigurujJoystickyNastaveni::MamTlacitkoveOvladani()) ||
           (podminky.desktop && PlatformyManager::MamDesktop());
}

void GUITransform_V2::Proved() {
    if (!TestPodminky() && !debug.vynutAktivaci) return;
    for (const DvojiceNastaveni& d : dvojice)
        if (d.zdroj && d.cil) Poloz(d);
    metody.Invoke();
}

void GUITransform_V2::Poloz(const DvojiceNastaveni& d) const {
    eng::RectTransform& zdroj = *d.zdroj;
    eng::RectTransform& cil = *d.cil;
    // The parent comes first, because the anchors, position, rotation and scale that follow are
    // relative to it.
    zdroj.SetParent(cil.parent(), true);
    zdroj.SetAnchorMax(cil.anchorMax());
    zdroj.SetAnchorMin(cil.anchorMin());
    zdroj.SetAnchoredPosition3D(cil.anchoredPosition3D());
    zdroj.SetLocalEulerAngles(cil.localEulerAngles());
    zdroj.SetSizeDelta(cil.sizeDelta());
    zdroj.SetLocalScale(cil.localScale());
    // Hides the target once its layout has been copied.
    if (d.schovej) cil.gameObject().SetActive(false);
    eng::Text* t = zdroj.GetComponent<eng::Text>();
    if (!t) return;
    if (text.velikost.aktivni) t->SetFontSize(text.velikost.velikost);
    if (text.zarovnani.aktivni) t->SetAlignment(text.zarovnani.zarovnani);
}

}  // namespace hra
