#include "engine/xr/vendor_runtime.h"

#include "engine/core/world.h"
#include "engine/input/gamepad.h"

namespace eng::xr {
namespace {

struct Recentres : Service {
    int count = 0;
};

GamepadButton PadButton(VendorRuntime::Button b) {
    switch (b) {
        case VendorRuntime::Button::A: return GamepadButton::South;
        case VendorRuntime::Button::B: return GamepadButton::East;
        case VendorRuntime::Button::X: return GamepadButton::West;
        case VendorRuntime::Button::Y: return GamepadButton::North;
        case VendorRuntime::Button::PrimaryShoulder: return GamepadButton::LeftShoulder;
        case VendorRuntime::Button::SecondaryShoulder: return GamepadButton::RightShoulder;
    }
    return GamepadButton::Count;
}

}  // namespace

bool VendorRuntime::Get(Button b) {
    const Gamepad* pad = Gamepad::current();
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

}  // namespace eng::xr
