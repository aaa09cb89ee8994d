/*
 * Holds the state of tilt steering and the flag that permits it. OvladaniGyro keeps its settings,
 * calibration and results as public fields, which the joystick code reads directly, while
 * OvladaniGyroSystem publishes device support as a static that must be set before steering is
 * switched on.
 */
#pragma once
// Steering by tilting the device: the attitude sensor's rotation against a neutral orientation
// taken at every run start, as yaw, pitch and roll each within -1..1.
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace hra {

class OvladaniGyro : public eng::Component {
public:
    enum class DetekceOsy { X = 0, Y = 1, Z = 2 };

    // Writing this directly skips the support check and the new neutral orientation that
    // SetAktivni provides.
    bool aktivni = false;
    bool nactiAktivaci = false;
    bool appleTV = true;
    float rychlostLerpu = 20;
    int multiplyX = 1;
    int multiplyY = 1;
    int multiplyZ = -1;
    int multiplyW = -1;
    eng::Ref<eng::GameObject> gyroOffsetTlacitko;
    // Without it Uhly does not run, so uhel and vysledekJoysticku stay as they were.
    eng::Ref<eng::Transform> gyroObjekt;
    float rozsah = 20;
    eng::Vector3 offset{0, 0, 0};
    // Not cleared when steering is switched off, so readers should test aktivni first.
    eng::Vector3 vysledekJoysticku{0, 0, 0};
    eng::Vector3 vysledekEuler{0, 0, 0};
    eng::Quaternion vysledekQuaternion{1, 0, 0, 0};
    eng::Vector3 uhelLerp{0, 0, 0};
    eng::Vector3 uhel{0, 0, 0};
    eng::Quaternion orientace{1, 0, 0, 0};
    eng::Quaternion orientaceLerp{1, 0, 0, 0};
    eng::Quaternion gyroOffset{1, 0, 0, 0};
    // True from the start of the animated recalibration until gyroOffset reaches the attitude.
    bool nastavujiGyroOffset = false;

    static inline OvladaniGyro* instance = nullptr;

    bool Aktivni() const { return aktivni; }
    void SetAktivni(bool v);
    eng::Vector3 VysledekJoysticku() const { return vysledekJoysticku; }
    // Lasts only until the next Update that computes the angles.
    void SetVysledekJoysticku(eng::Vector3 v) { vysledekJoysticku = v; }
    eng::Vector3 VysledekEuler() const { return vysledekEuler; }
    eng::Quaternion VysledekQuaternion() const { return vysledekQuaternion; }
    bool NastavujiGyroOffset() const { return nastavujiGyroOffset; }

    void NastavGyroOffset();
    void NastavGyroOffsetAnimace(float rychlost);
    eng::Quaternion OrientaceNaklonem() const;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        // Compared first, so an old component's destruction does not clear a newer one's
        // registration.
        if (instance == this) instance = nullptr;
    }

private:
    void Uhly();
    eng::Routine GyroOffsetAnimace(float rychlost);
};

// Decides once whether the device can steer by attitude.
class OvladaniGyroSystem : public eng::Component {
public:
    bool debugPodpora = true;
    static inline bool podporovano = false;

    void Awake() override;
};

}  // namespace hra
