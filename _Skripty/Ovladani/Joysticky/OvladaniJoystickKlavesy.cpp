/*
 * Feeds the action's value through OnMove each frame, either straight into the result or into a
 * target that PosunKCili then approaches.
 */
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickKlavesy.h"

#include "engine/render/screen.h"

namespace hra {

eng::Vector2 PosunKCili(eng::Vector2 hodnota, eng::Vector2 cil, const LerpNastaveni& lerp) {
    float rychlost = glm::length(cil) > 0 ? lerp.tam : lerp.zpet;
    return glm::mix(hodnota, cil, eng::Clamp01(rychlost * eng::Time::deltaTime()));
}

void OvladaniJoystickKlavesy::OnMove(eng::Vector2 hodnota) {
    if (lerp.aktivni) cil = hodnota;
    else vysledekJoysticku = hodnota;
}

void OvladaniJoystickKlavesy::OnEnable() {
    // An action without bindings is left alone here, in OnDisable and in Update, so a value passed
    // to OnMove by another caller is not overwritten by a reading.
    if (klavesy.bindingCount() > 0) klavesy.Enable();
}

void OvladaniJoystickKlavesy::OnDisable() {
    if (klavesy.bindingCount() > 0) klavesy.Disable();
}

void OvladaniJoystickKlavesy::Update() {
    if (klavesy.bindingCount() > 0) OnMove(klavesy.ReadValue());
    if (lerp.aktivni) vysledekJoysticku = PosunKCili(vysledekJoysticku, cil, lerp);
}

void OvladaniJoystickMys::Start() {
    sirkaObrazu_ = eng::Screen::width();
    vyskaObrazu_ = eng::Screen::height();
}

}  // namespace hra
