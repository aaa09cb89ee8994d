/*
 * Merges the input sources into one joystick vector per frame. Update adds up touch, keys and
 * mouse, lets PridejAbsolutni add one tilt or VR source on top, and clamps last. Sources are
 * optional, and an absent one adds nothing.
 */
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"

#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickKlavesy.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouchTlacitka.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch_V2.h"
#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/VR/VR_System.h"

namespace hra {
namespace {

// Adds the chosen axes: with X and Z on, (0.5, 0.2, -0.1) gives 0.4. With none chosen the source
// has no influence.
float Vliv(const OvladaniJoystick::Osy& osy, eng::Vector3 s) {
    float v = 0;
    if (osy.vysledekX) v += s.x;
    if (osy.vysledekY) v += s.y;
    if (osy.vysledekZ) v += s.z;
    return v;
}

}  // namespace

void OvladaniJoystick::Awake() {
    instance = this;
    // An assigned reference is kept; only an empty one is looked up on this object.
    if (!ovladaniJoystick.klavesy) ovladaniJoystick.klavesy = GetComponent<OvladaniJoystickKlavesy>();
    if (!ovladaniJoystick.mys) ovladaniJoystick.mys = GetComponent<OvladaniJoystickMys>();
}

void OvladaniJoystick::Update() {
    eng::Vector2 v(0, 0);
    if (auto* t = touch.lerp.get()) v += t->vysledek.lerp;
    if (auto* t = touch.raw.get()) v += t->vysledek.raw;
    if (auto* t = touch.tlacitka.get()) v += t->vysledekJoysticku;
    if (auto* k = ovladaniJoystick.klavesy.get()) v += k->vysledekJoysticku;
    if (auto* m = ovladaniJoystick.mys.get()) v += m->vysledekJoysticku;
    vysledekJoysticku = v;
    PridejAbsolutni();
    // Clamped after the sum, so opposite inputs cancel out, while 0.8 and 0.7 together give 1 and
    // not 1.5.
    vysledekJoysticku.x = eng::Clamp(vysledekJoysticku.x, -1.f, 1.f);
    vysledekJoysticku.y = eng::Clamp(vysledekJoysticku.y, -1.f, 1.f);
}

// At most one absolute source, the first that applies.
void OvladaniJoystick::PridejAbsolutni() {
    const Vlivy* vlivy = nullptr;
    eng::Vector3 s(0);
    // The order is the priority: an applicable VR source shuts out the gyroscope even while its
    // own output is zero.
    if (VR_OvladaniPozicovani::instance && VR_System::MamMergeCube()) {
        vlivy = &VRPozicovani;
        s = VR_OvladaniPozicovani::instance->vysledekJoysticku;
    } else if (VR_Ovladani::instance && VR_System::MamVR()) {
        vlivy = &VROvladani;
        s = VR_Ovladani::instance->vysledekJoysticku;
    } else if (OvladaniGyro* g = gyroscope.ovladaniGyro.get(); g && g->aktivni) {
        vlivy = &gyroscope.vlivy;
        s = g->vysledekJoysticku;
    }
    if (!vlivy) return;
    vysledekJoysticku.x += Vliv(vlivy->vstupX, s);
    vysledekJoysticku.y += Vliv(vlivy->vstupY, s);
}

}  // namespace hra
