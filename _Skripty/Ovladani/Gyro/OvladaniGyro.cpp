/*
 * Turns the device's attitude into a smoothed rotation and three joystick-like values. Each Update
 * takes the attitude relative to gyroOffset, eases orientaceLerp towards it, and lets Uhly split
 * the result into angles by way of gyroObjekt. SetAktivni is the gate: it refuses when
 * OvladaniGyroSystem has not reported support, so that component's Awake has to come before Start
 * here.
 */
#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"

#include <cmath>

#include "engine/input/sensors.h"
#include "engine/platform/application.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

constexpr eng::Vector3 kDopredu{0, 0, 1};
constexpr eng::Vector3 kDoprava{1, 0, 0};

eng::Quaternion Postoj() {
    const eng::AttitudeSensor* s = eng::AttitudeSensor::current();
    // Without a sensor this is the identity rotation (w comes first), so callers need no null
    // check.
    return s ? s->attitude() : eng::Quaternion(1, 0, 0, 0);
}

// Degrees between two vectors from the clamped cosine; 0 for a vector too short to say.
float UhelMezi(eng::Vector3 a, eng::Vector3 b) {
    const float delky = eng::Magnitude(a) * eng::Magnitude(b);
    if (delky < 1e-15f) return 0;
    return std::acos(eng::Clamp(eng::Dot(a, b) / delky, -1.f, 1.f)) * eng::Rad2Deg;
}

// Brings negative angles up by one turn: -90 becomes 270.
eng::Vector3 Kladne(eng::Vector3 e) {
    for (int i = 0; i < 3; ++i)
        if (e[i] < 0) e[i] += 360;
    return e;
}

}  // namespace

eng::Quaternion OvladaniGyro::OrientaceNaklonem() const {
    // Held exactly at the neutral attitude this gives (1,0,0,0). The default signs make it
    // (-1,0,0,0), which is the same rotation.
    const eng::Quaternion q = eng::Inverse(gyroOffset) * Postoj();
    return eng::Quaternion(q.w * float(multiplyW), q.x * float(multiplyX), q.y * float(multiplyY), q.z * float(multiplyZ));
}

void OvladaniGyro::NastavGyroOffset() {
    if (aktivni && eng::AttitudeSensor::current()) gyroOffset = Postoj();
}

void OvladaniGyro::NastavGyroOffsetAnimace(float rychlost) {
    if (!aktivni) return;
    nastavujiGyroOffset = true;
    StartRoutine(GyroOffsetAnimace(rychlost));
}

eng::Routine OvladaniGyro::GyroOffsetAnimace(float rychlost) {
    for (;;) {
        // Read anew each frame, so the neutral orientation follows a device that is still moving.
        const eng::Quaternion cil = Postoj();
        gyroOffset = eng::Lerp(gyroOffset, cil, eng::Time::deltaTime() * rychlost);
        // The absolute value matters because q and -q are the same rotation and may give a dot
        // product near -1.
        const bool stejne = std::fabs(glm::dot(gyroOffset, cil)) > 0.999999f;
        if (stejne || eng::Angle(gyroOffset, cil) < 0.1f) {
            gyroOffset = cil;
            nastavujiGyroOffset = false;
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void OvladaniGyro::SetAktivni(bool v) {
    if (!OvladaniGyroSystem::podporovano) {
        aktivni = false;
        eng::Log("OvladaniGyro: Zarizeni nepodporuje gyro, vypinam");
        if (gyroOffsetTlacitko) gyroOffsetTlacitko->SetActive(false);
    } else if (v) {
        gyroOffset = Postoj();
        // Starts the smoothing at the new neutral, so the result does not swing over from an old
        // orientation.
        orientaceLerp = OrientaceNaklonem();
        aktivni = true;
    } else {
        aktivni = false;
        if (gyroOffsetTlacitko) gyroOffsetTlacitko->SetActive(false);
    }
}

void OvladaniGyro::Start() {
    // The stored setting replaces the field's value; a missing key does not read as 1 unless
    // GetInt says so.
    if (nactiAktivaci) aktivni = eng::Prefs::GetInt("ovladanigyro") == 1;
    SetAktivni(aktivni);
}

void OvladaniGyro::Update() {
    if (!aktivni) return;
    orientaceLerp = eng::Slerp(orientaceLerp, OrientaceNaklonem(), eng::Time::deltaTime() * rychlostLerpu);
    vysledekEuler = Kladne(eng::EulerAngles(orientaceLerp));
    vysledekQuaternion = orientaceLerp;
    if (gyroObjekt) Uhly();
}

void OvladaniGyro::Uhly() {
    // The object is turned first because forward and right are then read back from it.
    gyroObjekt->SetRotation(vysledekQuaternion);
    const eng::Vector3 f = gyroObjekt->forward();
    const eng::Vector3 r = gyroObjekt->right();
    // The angle between vectors has no sign, so it is taken from the component: a flattened
    // forward of (-0.5, 0, 0.866) gives 30, then -30.
    float yaw = UhelMezi(kDopredu, {f.x, 0, f.z});
    if (f.x < 0) yaw = -yaw;
    float pitch = UhelMezi(kDopredu, {0, f.y, f.z});
    if (f.y < 0) pitch = -pitch;
    float roll = UhelMezi(kDoprava, {r.x, r.y, 0});
    if (r.y > 0) roll = -roll;
    uhel = {eng::Clamp(yaw + offset.x, -rozsah, rozsah), eng::Clamp(pitch + offset.y, -rozsah, rozsah),
            eng::Clamp(roll + offset.z, -rozsah, rozsah)};
    // Scales to -1..1: with rozsah 20, an angle of 10 gives 0.5 and one of 30 is clamped to 20 and
    // gives 1. rozsah must be above zero.
    vysledekJoysticku = uhel / rozsah;
}

// An Android build: no editor, so `debugPodpora` never applies.
void OvladaniGyroSystem::Awake() {
    // Elsewhere podporovano keeps its false default, and SetAktivni then turns steering off.
    if (eng::Application::platform() != eng::RuntimePlatform::Android) return;
    if (eng::AttitudeSensor* s = eng::AttitudeSensor::current()) {
        s->Enable();
        podporovano = true;
        eng::Log("Gyro System: Je podporovano");
    } else {
        podporovano = false;
        eng::Log("Gyro System: Neni podporovano");
    }
}

}  // namespace hra
