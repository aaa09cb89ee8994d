/*
 * Lets four on-screen buttons steer. Start hooks a press and a release method to each button's
 * event trigger, those methods set one axis of the target cil and copy the other from the current
 * result, and Update brings the result to the target, at once or smoothly.
 */
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouchTlacitka.h"

#include <utility>

#include "engine/ui/event_trigger.h"

namespace hra {

// Missing buttons are skipped.
void OvladaniJoystickTouchTlacitka::Start() {
    using T = OvladaniJoystickTouchTlacitka;
    if (tlacitka.doleva) NastavMetody(*tlacitka.doleva, &T::DolevaAktivace, &T::DolevaDeaktivace);
    if (tlacitka.doprava) NastavMetody(*tlacitka.doprava, &T::DopravaAktivace, &T::DopravaDeaktivace);
    if (tlacitka.nahoru) NastavMetody(*tlacitka.nahoru, &T::NahoruAktivace, &T::NahoruDeaktivace);
    if (tlacitka.dolu) NastavMetody(*tlacitka.dolu, &T::DoluAktivace, &T::DoluDeaktivace);
}

void OvladaniJoystickTouchTlacitka::NastavMetody(eng::GameObject& tlacitko, Metoda metodaDown, Metoda metodaUp) {
    auto* trigger = tlacitko.GetComponent<eng::EventTrigger>();
    if (!trigger) trigger = tlacitko.AddComponent<eng::EventTrigger>();
    for (auto [typ, metoda] : {std::pair{eng::EventTriggerType::PointerDown, metodaDown},
                               std::pair{eng::EventTriggerType::PointerUp, metodaUp}}) {
        eng::EventTrigger::Entry zaznam;
        zaznam.eventID = typ;
        // The listener gets the component as its argument and calls the captured member pointer on
        // it, so one lambda serves all eight methods.
        zaznam.callback.AddSceneListener(this, [metoda](OvladaniJoystickTouchTlacitka& o, eng::PointerEventData&) { (o.*metoda)(); });
        trigger->triggers.push_back(std::move(zaznam));
    }
}

void OvladaniJoystickTouchTlacitka::Update() {
    vysledekJoysticku = lerp.aktivni ? PosunKCili(vysledekJoysticku, cil, lerp) : cil;
    if (eng::Time::timeScale() == 0) {
        // The flag limits this change of target to the first frame of a pause; it is cleared once
        // time runs again.
        if (!deaktivaceVolana) {
            cil = {vysledekJoysticku.x, 0};
            deaktivaceVolana = true;
        }
    } else {
        deaktivaceVolana = false;
    }
}

}  // namespace hra
