/*
 * Start and OnEnable go through Auto to Proved, which checks the platform switches and lets
 * ZmenPozici write to the rectangle returned by Cil. Position and rotation are applied
 * independently, each under its own switch. Outside callers can run Proved or ZmenPozici directly,
 * whatever autoProvadeni says.
 */
#include "_Skripty/GUI/Komponenty/_OLD/GUITransform.h"

#include <algorithm>

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/System/PlatformyManager.h"

namespace hra {

bool GUITransform::TestPodminek() const {
    // windowsStore counts only here: with the other five switches off, setting it makes the test
    // fail.
    if (!TV && !VR && !ovladac && !desktop && !shield) return !windowsStore;
    const bool vr = VR && VR_System::MamVR() &&
                    (typVR.empty() || std::find(typVR.begin(), typVR.end(), VR_System::VratVR()) != typVR.end());
    return (TV && PlatformyManager::MamTV()) || vr || (ovladac && KonfigurujJoystickyNastaveni::MamTlacitkoveOvladani()) ||
           (desktop && PlatformyManager::MamDesktop()) || (shield && PlatformyManager::MamShield());
}

void GUITransform::Proved(bool testuj) {
    // Auto clears vynutAktivaci first, so forcing works just for direct calls of Proved.
    if (!testuj || debug.vynutAktivaci || TestPodminek()) ZmenPozici();
}

eng::RectTransform* GUITransform::Cil() const {
    return rectTransform ? rectTransform.get() : dynamic_cast<eng::RectTransform*>(&transform());
}

void GUITransform::ZmenPozici() {
    eng::RectTransform* rt = Cil();
    if (!rt) return;
    if (nastavPozici) {
        switch (typAnchoru) {
            case TypAnchoru::Absolute:
                // Zero means unset for poziceZ, sirka and vyska: sirka 200 with vyska 0 changes
                // the width and keeps the height.
                if (poziceZ != 0) rt->SetAnchoredPosition3D({pozice, poziceZ});
                else rt->SetAnchoredPosition(pozice);
                if (sirka != 0) rt->SetSizeDelta({sirka, rt->sizeDelta().y});
                if (vyska != 0) rt->SetSizeDelta({rt->sizeDelta().x, vyska});
                break;
            // Adds to the current position, so repeated runs accumulate: pozice (10, 0) applied
            // twice moves by 20.
            case TypAnchoru::AbsoluteWithOffset: rt->SetAnchoredPosition(rt->anchoredPosition() + pozice); break;
            // The margin counts for both sides: pozice (10, 5) gives (-20, -10).
            case TypAnchoru::Stretched: rt->SetSizeDelta({-2 * pozice.x, -2 * pozice.y}); break;
            case TypAnchoru::Relative: rt->SetLocalPosition({pozice, poziceZ}); break;
        }
    }
    if (!nastavRotaci) return;
    if (typRotace == TypRotace::Lokalni) rt->SetLocalEulerAngles(rotace);
    else rt->SetRotation(eng::Euler(rotace));
}

void GUITransform::Auto(AutoProvadeni kdy) {
    debug.vynutAktivaci = false;
    if (autoProvadeni == kdy) Proved(true);
}

void GUITransform::Start() { Auto(AutoProvadeni::Start); }
void GUITransform::OnEnable() { Auto(AutoProvadeni::OnEnable); }

}  // namespace hra
