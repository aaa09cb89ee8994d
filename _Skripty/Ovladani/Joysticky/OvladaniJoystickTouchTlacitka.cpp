#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouchTlacitka.h"

namespace hra {

void OvladaniJoystickTouchTlacitka::Update() {
    vysledekJoysticku = lerp.aktivni ? PosunKCili(vysledekJoysticku, cil, lerp) : cil;
    if (eng::Time::timeScale() == 0) {
        if (!deaktivaceVolana) {
            cil = {vysledekJoysticku.x, 0};
            deaktivaceVolana = true;
        }
    } else {
        deaktivaceVolana = false;
    }
}

}  // namespace hra
