#pragma once
// The XR layer. No headset runtime is present on a desktop: the layer is simulated, and
// tests script what a loader start does and which devices are connected.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"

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

struct InputDevice {
    int id = 0;
    std::string name;
    std::uint32_t characteristics = 0;
    bool isValid() const { return id != 0; }
    // True when every asked flag is present.
    bool Has(std::uint32_t flags) const { return (characteristics & flags) == flags; }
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
    static Event<InputDevice>& deviceConnected();
    static Event<InputDevice>& deviceDisconnected();
};

}  // namespace eng::xr
