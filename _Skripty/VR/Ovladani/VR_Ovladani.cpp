/*
 * Produces the VR steering value once per frame. Update gives zero while a gamepad is in use,
 * otherwise it asks the hand controller first and the head direction second, and limits the result
 * to a circle if so set. Awake starts a routine that waits for the rig and hangs two helper
 * transforms under it, which VR_Kontroler uses to measure tilt. Apart from that, Start can run a
 * landscape hint that shows a canvas by the accelerometer until the first touch.
 */
#include "_Skripty/VR/Ovladani/VR_Ovladani.h"

#include <algorithm>
#include <cmath>

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/input.h"
#include "engine/input/sensors.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// Degrees between two directions; 0 when either is (nearly) zero.
float Uhel(eng::Vector3 a, eng::Vector3 b) {
    const double delka = double(eng::Magnitude(a)) * double(eng::Magnitude(b));
    if (delka < 1e-15) return 0;
    // Rounding can push the quotient slightly past 1 for parallel directions, where acos would
    // return NaN, so it is clamped first.
    return float(std::acos(std::clamp(double(eng::Dot(a, b)) / delka, -1.0, 1.0)) * 180.0 / 3.14159265358979323846);
}

float Slozka(float uhel, float offset, float rozsah) { return eng::Clamp(uhel + offset, -rozsah, rozsah); }

// Yaw, pitch and roll, signed, of an orientation given by its forward and right.
eng::Vector3 Uhly(eng::Vector3 f, eng::Vector3 r) {
    // Each angle is measured after dropping one axis, so yaw ignores pitch and the reverse. The
    // angle itself has no sign, so the dropped side decides it: a forward of (-0.5, 0, 0.866)
    // gives 30 degrees and then -30.
    float x = Uhel(eng::kForward, {f.x, 0, f.z});
    if (f.x < 0) x = -x;
    float y = Uhel(eng::kForward, {0, f.y, f.z});
    if (f.y < 0) y = -y;
    float z = Uhel(eng::kRight, {r.x, r.y, 0});
    // The sign is turned the other way here: a raised right side gives a negative roll.
    if (r.y > 0) z = -z;
    return {x, y, z};
}

// The offset is added before the limit, so the result stays inside the range. With range 20, an
// angle of 15 and an offset of 10 give 20, not 25.
eng::Vector3 Omez(eng::Vector3 u, eng::Vector3 offset, eng::Vector3 rozsah) {
    return {Slozka(u.x, offset.x, rozsah.x), Slozka(u.y, offset.y, rozsah.y), Slozka(u.z, offset.z, rozsah.z)};
}

}  // namespace

void VR_Ovladani::Awake() {
    instance = this;
    StartRoutine(VytvorObjekty());
}

void VR_Ovladani::OnDestroy() {
    if (instance == this) instance = nullptr;
    // The auxiliary objects hang under the rig, which may outlive the scene.
    if (eng::Transform* o = kontroler.OffsetOvladace()) eng::Destroy(&o->gameObject());
}

eng::Routine VR_Ovladani::VytvorObjekty() {
    while (!VR_Kamera::instance) co_await eng::NextFrame();
    eng::GameObject* offset = eng::GameObject::Create("Offset", VR_Kamera::instance->InstanceTransform());
    offset->transform().SetLocalPosition({0, 0, 0});
    // Must be set before OffsetRotace, which returns without doing anything while the reference is
    // empty.
    kontroler.offsetOvladace = eng::Ref<eng::Transform>(&offset->transform());
    OffsetRotace();
    // A child of Offset, so its local rotation reads as the tilt relative to the neutral pose.
    eng::GameObject* orientace = eng::GameObject::Create("OrientaceOvladace", &offset->transform());
    orientace->transform().SetLocalPosition({0, 0, 0});
    kontroler.orientaceOvladace = eng::Ref<eng::Transform>(&orientace->transform());
}

void VR_Ovladani::OffsetRotace() {
    eng::Transform* offset = kontroler.OffsetOvladace();
    if (!offset) return;
    const eng::Vector3 o = kontroler.naklonVertikalni.offset;
    // Controller poses are in the rig's tracking space, so the offset turns within the rig.
    offset->SetLocalRotation(eng::Euler(o.y + float(VR_System::naklonVertikalniOffset), o.x, o.z));
}

// The hint runs at most once per process, as the flag is static and outlives the scene. Where the
// hint does not apply, the flag is cleared, so a later scene in a fitting mode can still start it.
void VR_Ovladani::Start() {
    if (!landscapeTest.aktivni || !landscapeTest.canvas) return;
    landscapeTest.canvas->SetActive(false);
    if (!VR_System::MamVR() || VR_System::MamStandaloneVR() || VR_System::MamMergeCube()) {
        orientaceTestovana = false;
        return;
    }
    if (orientaceTestovana) return;
    orientaceTestovana = true;
    testOrientace_ = StartRoutine(TestOrientace());
    StartRoutine(TestDotyku());
}

eng::Routine VR_Ovladani::TestOrientace() {
    co_await eng::WaitRealSeconds(3);
    while (true) {
        const eng::Accelerometer* a = eng::Accelerometer::current();
        // Evaluated anew each frame, so the canvas comes and goes as the device is turned.
        if (a && a->present() && landscapeTest.canvas) landscapeTest.canvas->SetActive(a->acceleration().y >= 0.01f);
        co_await eng::NextFrame();
    }
}

eng::Routine VR_Ovladani::TestDotyku() {
    while (eng::Input::touchCount() == 0) co_await eng::NextFrame();
    if (landscapeTest.canvas) landscapeTest.canvas->SetActive(false);
    // Without this the orientation routine would show the canvas again in a later frame.
    StopRoutine(testOrientace_);
    eng::Log("VROvladani: Schovavam dotykem, koncim testovanim");
}

void VR_Ovladani::Update() {
    eng::Vector3 v(0.f);
    if (KonfigurujJoystickyNastaveni::instance && KonfigurujJoystickyNastaveni::instance->PouzivamGamepad()) v = {0, 0, 0};
    else if (!Kontroler(v) && !Pohled(v)) v = {0, 0, 0};  // nothing steers: the machine must not keep turning
    // Limits the length, not the components, so the diagonal is no stronger than a single axis:
    // (1, 1, 0) becomes about (0.71, 0.71, 0). Shorter values pass unchanged.
    if (kruhovyVysledekJoysticku && eng::Magnitude(v) > 1.f) v = eng::Normalized(v);
    vysledekJoysticku = v;
}

// A true result claims the frame even when the value is zero, so a centred controller does not
// hand steering to the head. With no controller or the Deaktivace scheme it returns false and
// Pohled gets its turn.
bool VR_Ovladani::Kontroler(eng::Vector3& v) {
    VR_Kontroler* k = VR_Kontroler::instance;
    if (!k || !VR_System::instance || !VR_System::instance->MamKontroler()) return false;
    switch (k->VratKontrolerOvladani()) {
        case VR_Kontroler::VRKontrolerOvladani::Swipe: {
            const eng::Vector2 s = k->VratSwipe();
            v = {s.x, kontroler.swipe.invertniY ? -s.y : s.y, 0};
            return true;
        }
        case VR_Kontroler::VRKontrolerOvladani::NaklonVertikalni:
            v = k->VratNaklonVertikalni();
            // The stick is added on top of the tilt, so the sum can pass 1 on an axis; the
            // circular limit in Update cuts it when enabled.
            if (kontroler.thumbstick.aktivniVzdy) PridavnyThumbstick(v);
            return true;
        case VR_Kontroler::VRKontrolerOvladani::Touch: {
            const eng::Vector2 t = k->VratTouch();
            v = {t.x, t.y, 0};
            return true;
        }
        case VR_Kontroler::VRKontrolerOvladani::Thumbstick: {
            const eng::Vector2 t = k->VratThumbstickLerp();
            v = {t.x, t.y, 0};
            return true;
        }
        case VR_Kontroler::VRKontrolerOvladani::Deaktivace: return false;
    }
    return false;
}

void VR_Ovladani::PridavnyThumbstick(eng::Vector3& v) {
    const eng::Vector2 t = VR_Kontroler::instance->VratThumbstickLerp();
    v.x += t.x;
    v.y += t.y;
}

bool VR_Ovladani::Pohled(eng::Vector3& v) {
    eng::Transform* hlava = GyroObjekt();
    if (!pohled.aktivni || !VR_System::MamVR() || !hlava || VR_System::MamMergeCube()) return false;
    const eng::Vector3 a = Omez(UhlyHlavy(*hlava), pohled.offset, pohled.rozsah);
    uhelLerp = a;
    const float dt = eng::Time::deltaTime();
    // The speed means different things here. At 20 and 0.02 s, Lerp covers 0.4 of the remaining
    // angle, while MoveTowards covers at most 0.4 degrees.
    if (pohled.typLerp == TypLerp::Lerp) uhel = eng::Lerp(uhel, a, pohled.lerpRychlost * dt);
    else uhel = eng::MoveTowards(uhel, a, pohled.lerpRychlost * dt);
    // Degrees become a share of the range, so 10 with a range of 20 steers at 0.5.
    v = NormalizujUhel(uhel, pohled.rozsah);
    return true;
}

eng::Vector3 VR_Ovladani::VratUhel(const eng::Transform& orientace, eng::Vector3 offset, eng::Vector3 rozsah) {
    return Omez(Uhly(orientace.forward(), orientace.right()), offset, rozsah);
}

// The same to the bit while the head holds still.
eng::Vector3 VR_Ovladani::UhlyHlavy(const eng::Transform& hlava) {
    const eng::Vector3 f = hlava.forward(), r = hlava.right();
    // Compares bits, not nearness, so the reused angles are exactly those a new calculation would
    // give. The znamy flag keeps the first call from matching the empty record.
    const bool stejne = hlava_.znamy && eng::SameBits(f, hlava_.vpred) && eng::SameBits(r, hlava_.vpravo);
    if (!stejne) hlava_ = {f, r, Uhly(f, r), true};
    return hlava_.uhly;
}

eng::Vector3 VR_Ovladani::NormalizujUhel(eng::Vector3 u, eng::Vector3 rozsah) {
    return {NormalizujUhelSlozka(u.x, rozsah.x), NormalizujUhelSlozka(u.y, rozsah.y), NormalizujUhelSlozka(u.z, rozsah.z)};
}

}  // namespace hra
