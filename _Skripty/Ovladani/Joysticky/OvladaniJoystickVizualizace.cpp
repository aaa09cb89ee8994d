/*
 * Puts the marker at rozsah times the steering value: at 280, (0.5, 1) lands on (140, 280), or
 * (140, -280) with invertniY.
 */
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickVizualizace.h"

#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "engine/ui/rect_transform.h"

namespace hra {

void OvladaniJoystickVizualizace::Update() {
    OvladaniJoystick* agg = OvladaniJoystick::instance;
    if (!agg || !ukazatel) return;
    eng::Vector2 v = agg->vysledekJoysticku;
    ukazatel->SetAnchoredPosition3D({rozsah * v.x, rozsah * (invertniY ? -v.y : v.y), 0});
}

}  // namespace hra
