#pragma once
// The XR layer. No headset runtime is present on a desktop: the layer is simulated, and
// tests and input scripts say what a loader start does, which devices are connected and
// what their buttons, axes and poses read. The state belongs to the current world.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/math.h"

namespace eng::xr {

enum Characteristics : std::uint32_t {
    None = 0,
    HeadMounted = 1,
    Camera = 2,
    HeldInHand = 4,
    HandTracking = 8,
    EyeTracking = 16,
    TrackedDevice = 32,
    Controller = 64,
    TrackingReference = 128,
    Left = 256,
    Right = 512,
};

// The set flags by name, ", "-separated; "None" for none.
std::string CharacteristicsText(std::uint32_t flags);

// The flags a simulated hand controller reports (with Left or Right).
inline constexpr std::uint32_t kHandController = HeldInHand | TrackedDevice | Controller;

struct InputDevice {
    int id = 0;
    std::string name;
    std::uint32_t characteristics = 0;
    bool isValid() const { return id != 0; }
    // True when every asked flag is present.
    bool Has(std::uint32_t flags) const { return (characteristics & flags) == flags; }
};

// Feature values of a device, by kind. Hand controllers have all of them; other devices
// only their pose (rotation, velocity, angular acceleration).
enum class BoolFeature {
    PrimaryButton, SecondaryButton, MenuButton, TriggerButton, GripButton,
    Primary2DAxisClick, Primary2DAxisTouch, Count
};
enum class FloatFeature { Trigger, Grip, Count };
enum class Vector2Feature { Primary2DAxis, Count };
enum class Vector3Feature { DeviceVelocity, DeviceAngularAcceleration, Count };
enum class QuaternionFeature { DeviceRotation, Count };

// A device's feature values, by kind and feature.
struct FeatureValues {
    std::array<bool, std::size_t(BoolFeature::Count)> bools{};
    std::array<float, std::size_t(FloatFeature::Count)> floats{};
    std::array<Vector2, std::size_t(Vector2Feature::Count)> vectors2{};
    std::array<Vector3, std::size_t(Vector3Feature::Count)> vectors3{};
    std::array<Quaternion, std::size_t(QuaternionFeature::Count)> rotations{};
    FeatureValues() { rotations.fill(Quaternion(1, 0, 0, 0)); }
};

// One device's values read at once, answering each feature as TryGetFeatureValue answered
// when it was read: a reader of many features looks the device up once.
class DeviceReading {
public:
    bool TryGetFeatureValue(BoolFeature f, bool& out) const { return Get(values_.bools, f, true, out); }
    bool TryGetFeatureValue(FloatFeature f, float& out) const { return Get(values_.floats, f, true, out); }
    bool TryGetFeatureValue(Vector2Feature f, Vector2& out) const { return Get(values_.vectors2, f, true, out); }
    bool TryGetFeatureValue(Vector3Feature f, Vector3& out) const { return Get(values_.vectors3, f, false, out); }
    bool TryGetFeatureValue(QuaternionFeature f, Quaternion& out) const { return Get(values_.rotations, f, false, out); }

private:
    friend class XR;
    template <class T, class F, std::size_t N>
    bool Get(const std::array<T, N>& values, F f, bool controllerOnly, T& out) const {
        if (!connected_ || (controllerOnly && !controller_)) return false;
        out = values[std::size_t(f)];
        return true;
    }

    bool connected_ = false;
    bool controller_ = false;
    FeatureValues values_;
};

struct InputSubsystem {
    std::string text;
    int recenterCount = 0;
    bool TryRecenter() {
        ++recenterCount;
        return true;
    }
};

// What the simulated runtime does when a loader is started.
struct Simulation {
    bool headsetPresent = false;   // false: initialisation completes without an active loader
    int initFrames = 3;            // frames the loader initialisation takes
    std::string loaderName = "Simulated XR";
    std::string deviceName;        // reported as the loaded device once running
};

class XR {
public:
    // Forgets every device and the manager state, and sets what the next loader start does.
    static void Simulate(const Simulation& simulation);

    static void InitializeLoader();
    static bool isInitializationComplete();
    // Null until a loader initialisation has completed with a headset present.
    static const std::string* activeLoader();
    static void StartSubsystems();
    static void StopSubsystems();
    static void DeinitializeLoader();
    static bool subsystemsRunning();
    static bool displayRunning();
    static std::string loadedDeviceName();
    static std::vector<InputSubsystem>& inputSubsystems();

    static void GetDevices(std::vector<InputDevice>& out);
    static void GetDevicesWithCharacteristics(std::uint32_t flags, std::vector<InputDevice>& out);
    static InputDevice Connect(std::string name, std::uint32_t characteristics);
    static void Disconnect(int id);
    // The connected device with every asked flag that connected first; null when none. Valid
    // until the next connection or disconnection.
    static const InputDevice* FirstWith(std::uint32_t flags);
    static Event<InputDevice>& deviceConnected();
    static Event<InputDevice>& deviceDisconnected();

    // False (and `out` untouched) when the device is not connected or lacks the feature.
    static bool TryGetFeatureValue(const InputDevice& device, BoolFeature f, bool& out);
    static bool TryGetFeatureValue(const InputDevice& device, FloatFeature f, float& out);
    static bool TryGetFeatureValue(const InputDevice& device, Vector2Feature f, Vector2& out);
    static bool TryGetFeatureValue(const InputDevice& device, Vector3Feature f, Vector3& out);
    static bool TryGetFeatureValue(const InputDevice& device, QuaternionFeature f, Quaternion& out);

    // Every feature of the device as it reads now (nothing when it is not connected).
    static DeviceReading Read(const InputDevice& device);

    // Simulation side: what a connected device reads from now on (ignored for unknown ids).
    static void SetFeature(int id, BoolFeature f, bool value);
    static void SetFeature(int id, FloatFeature f, float value);
    static void SetFeature(int id, Vector2Feature f, Vector2 value);
    static void SetFeature(int id, Vector3Feature f, Vector3 value);
    static void SetFeature(int id, QuaternionFeature f, Quaternion value);

    // The headset's orientation (identity until set); the rig's head follows it.
    static Quaternion headRotation();
    static void SetHeadRotation(Quaternion rotation);

    // The eye images' resolution factor, what the rig's camera renders at (1 until set). Values
    // at or below 0 are refused.
    static float eyeTextureResolutionScale();
    static void SetEyeTextureResolutionScale(float scale);
};

}  // namespace eng::xr
