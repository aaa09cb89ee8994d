#pragma once
// The headset vendor's runtime, simulated: its gamepad is the current engine gamepad (on a
// desktop the SDL one), A/B/X/Y the south/east/west/north face buttons, the primary and
// secondary index triggers the left and right triggers, the shoulders the shoulder buttons.
// Recentring the display pose is counted.
namespace eng::xr {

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
};

}  // namespace eng::xr
