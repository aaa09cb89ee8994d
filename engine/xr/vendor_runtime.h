#pragma once
// The headset vendor's runtime, simulated: its gamepad is the current engine gamepad (on a
// desktop the SDL one), A/B/X/Y the south/east/west/north face buttons, the primary and
// secondary index triggers the left and right triggers, the shoulders the shoulder buttons.
// Recentring the display pose is counted. The display settings act on the simulated headset:
// it offers 72, 90 and 120 Hz and starts at 72; tests may simulate another device or none.
#include <vector>

namespace eng::xr {

struct VendorSimulation {
    bool present = true;
    std::vector<float> refreshRates{72, 90, 120};
    float refreshRate = 72;
};

class VendorRuntime {
public:
    enum class Button { A, B, X, Y, PrimaryShoulder, SecondaryShoulder };
    enum class Axis1D { PrimaryIndexTrigger, SecondaryIndexTrigger };

    static bool Get(Button b);
    static bool GetDown(Button b);
    static bool GetUp(Button b);
    // 0 without a gamepad.
    static float Get(Axis1D axis);

    static void RecenterPose();
    static int recenterCount();

    // Forgets the display settings and sets what the runtime is from now on.
    static void Simulate(const VendorSimulation& simulation);
    static bool present();
    // Empty without the runtime.
    static const std::vector<float>& displayFrequenciesAvailable();
    // 0 without the runtime.
    static float displayFrequency();
    // A rate the display does not offer is ignored.
    static void SetDisplayFrequency(float hz);
    // Fixed foveation 0 (off) to 4 (high top); other values are clamped.
    static int foveationLevel();
    static void SetFoveationLevel(int level);
    static bool dynamicFoveation();
    static void SetDynamicFoveation(bool on);
    static bool spaceWarp();
    static void SetSpaceWarp(bool on);
};

}  // namespace eng::xr
