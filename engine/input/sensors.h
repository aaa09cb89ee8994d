#pragma once
// Motion sensors. A desktop has none (current() is null); scripted input can provide them.
// A disabled sensor reads its rest value (no acceleration, identity attitude).
#include "engine/math/math.h"

namespace eng {

template <class T>
class Sensor {
public:
    bool enabled() const { return enabled_; }
    void Enable() { enabled_ = true; }
    void Disable() { enabled_ = false; }

    // Backend side.
    bool present() const { return present_; }
    void SetPresent(bool present) { present_ = present; }
    void Feed(T value) { raw_ = value; }
    void Latch() { value_ = raw_; }

protected:
    T read(T rest) const { return enabled_ ? value_ : rest; }

private:
    T value_{};
    T raw_{};
    bool enabled_ = false;
    bool present_ = false;
};

class Accelerometer : public Sensor<Vector3> {
public:
    static Accelerometer* current();
    // In units of g, device axes.
    Vector3 acceleration() const { return read(Vector3(0.f)); }
};

// The attitude sensor reports the device's rotation right-handed, as phones do.
class AttitudeSensor : public Sensor<Quaternion> {
public:
    AttitudeSensor() {
        Feed(Quaternion(1.f, 0.f, 0.f, 0.f));
        Latch();
    }
    static AttitudeSensor* current();
    Quaternion attitude() const { return read(Quaternion(1.f, 0.f, 0.f, 0.f)); }
};

// What the sensor reports for a device turned by `rotation` in the scene's left-handed axes:
// mirrored, the x and y parts change sign.
inline Quaternion RightHandedAttitude(Quaternion rotation) { return Quaternion(rotation.w, -rotation.x, -rotation.y, rotation.z); }

}  // namespace eng
