/*
 * Answers button and trigger queries from the current gamepad and keeps display settings for a
 * simulated headset. Input is read straight from the gamepad at each call and nothing of it is
 * stored. The settings and the recentre count live in two services of the current world, so
 * another world has its own.
 */
#include "engine/xr/vendor_runtime.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/gamepad.h"

namespace eng::xr {
namespace {

// Kept apart from Display, so Simulate does not reset the count.
struct Recentres : Service {
    int count = 0;
};

struct Display : Service {
    VendorSimulation device;
    int foveation = 0;
    bool dynamic = false;
    bool spaceWarp = false;
};

Display& D() { return World::Current().Get<Display>(); }

GamepadButton PadButton(VendorRuntime::Button b) {
    switch (b) {
        case VendorRuntime::Button::A: return GamepadButton::South;
        case VendorRuntime::Button::B: return GamepadButton::East;
        case VendorRuntime::Button::X: return GamepadButton::West;
        case VendorRuntime::Button::Y: return GamepadButton::North;
        case VendorRuntime::Button::PrimaryShoulder: return GamepadButton::LeftShoulder;
        case VendorRuntime::Button::SecondaryShoulder: return GamepadButton::RightShoulder;
    }
    // Reached only by a value outside the enum, since each named button returns above.
    return GamepadButton::Count;
}

}  // namespace

bool VendorRuntime::Get(Button b) {
    const Gamepad* pad = Gamepad::current();
    // Without a gamepad a button reads as not held, and likewise as neither pressed nor released
    // below.
    return pad && pad->held(PadButton(b));
}

bool VendorRuntime::GetDown(Button b) {
    const Gamepad* pad = Gamepad::current();
    return pad && pad->down(PadButton(b));
}

bool VendorRuntime::GetUp(Button b) {
    const Gamepad* pad = Gamepad::current();
    return pad && pad->up(PadButton(b));
}

float VendorRuntime::Get(Axis1D axis) {
    const Gamepad* pad = Gamepad::current();
    if (!pad) return 0;
    return axis == Axis1D::PrimaryIndexTrigger ? pad->leftTrigger() : pad->rightTrigger();
}

void VendorRuntime::RecenterPose() { World::Current().Get<Recentres>().count++; }
int VendorRuntime::recenterCount() { return World::Current().Get<Recentres>().count; }

void VendorRuntime::Simulate(const VendorSimulation& simulation) {
    Display& d = D();
    // Replaces the whole device, with its rates and current rate, then puts the settings made for
    // the previous one back to off.
    d.device = simulation;
    d.foveation = 0;
    d.dynamic = false;
    d.spaceWarp = false;
}
bool VendorRuntime::present() { return D().device.present; }

const std::vector<float>& VendorRuntime::displayFrequenciesAvailable() {
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<float> none;
    return present() ? D().device.refreshRates : none;
}

float VendorRuntime::displayFrequency() { return present() ? D().device.refreshRate : 0.f; }

void VendorRuntime::SetDisplayFrequency(float hz) {
    const std::vector<float>& rates = displayFrequenciesAvailable();
    // The match is exact: with the default rates 90 is taken and 89.9 is ignored. Without the
    // runtime the list is empty, so nothing changes.
    if (std::find(rates.begin(), rates.end(), hz) != rates.end()) D().device.refreshRate = hz;
}

int VendorRuntime::foveationLevel() { return D().foveation; }
// Level 7 is stored as 4 and -1 as 0. This setting, like the two below, is stored whether or not
// the runtime is present.
void VendorRuntime::SetFoveationLevel(int level) { D().foveation = std::clamp(level, 0, 4); }
bool VendorRuntime::dynamicFoveation() { return D().dynamic; }
void VendorRuntime::SetDynamicFoveation(bool on) { D().dynamic = on; }
bool VendorRuntime::spaceWarp() { return D().spaceWarp; }
void VendorRuntime::SetSpaceWarp(bool on) { D().spaceWarp = on; }

}  // namespace eng::xr
