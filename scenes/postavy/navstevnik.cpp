/*
 * The visitor turns the shared joystick result into an agent step in Update; the camera takes its
 * place from the target in LateUpdate.
 */
#include "scenes/postavy/navstevnik.h"

#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "engine/core/time.h"

namespace scenes {

void Navstevnik::Update() {
    hra::OvladaniJoystick* ovladani = hra::OvladaniJoystick::instance;
    if (!ovladani || !agent) return;
    eng::Vector2 v = ovladani->vysledekJoysticku;
    eng::Vector3 krok = eng::Vector3(v.x, 0, v.y) * (rychlost * eng::Time::deltaTime());
    // Compares squared length: steps under a millionth of a unit are dropped, so a centred stick
    // keeps the last facing and no zero vector is normalised.
    if (eng::SqrMagnitude(krok) < 1e-12f) return;
    agent->Move(krok);
    transform().SetRotation(eng::LookRotation(eng::Normalized(krok)));
}

void KameraZaNavstevnikem::LateUpdate() {
    if (!cil) return;
    eng::Vector3 kde = cil->position();
    transform().SetPosition(kde + odstup);
    transform().SetRotation(eng::LookRotation(eng::Normalized(kde + eng::Vector3(0, 1, 0) - transform().position())));
}

}  // namespace scenes
