/*
 * Reads one hand's devices each frame and turns the raw values into press edges, analog values and
 * a pose. The device list is filled in Awake and again on each connection event; Update hands its
 * entries to Precti, which takes one reading and passes each button through Hrana together with
 * its remembered press. ZmacknulJsemNeco and PohnulJsemOvladacem stand apart from that path: they
 * query the devices anew and leave the edge state alone, so they can be called at any point of the
 * frame.
 */
#include "_Skripty/VR/Ovladani/XR_Ovladac.h"

#include <cmath>

#include "engine/util/log.h"

namespace hra {
namespace {

using eng::xr::BoolFeature;
using eng::xr::FloatFeature;

// A feature the device doesn't report counts as released, so callers need no separate failure
// case.
bool Zmacknuto(const eng::xr::DeviceReading& r, BoolFeature f) {
    bool v = false;
    return r.TryGetFeatureValue(f, v) && v;
}

// Readings within 0.0001 of zero become exactly 0, so 0.00005 gives 0 while 0.3 passes unchanged.
// A missing feature gives 0 as well.
float Analog(const eng::xr::DeviceReading& r, FloatFeature f) {
    float v = 0;
    return r.TryGetFeatureValue(f, v) && std::fabs(v) > 1e-4f ? v : 0.f;
}

}  // namespace

// This and the four wrappers below ask the device itself rather than a DeviceReading; use the out
// value only when the result is true.
bool XR_Ovladac::HodnotaBool(const eng::xr::InputDevice& d, BoolFeature f, bool& out) {
    return eng::xr::XR::TryGetFeatureValue(d, f, out);
}
bool XR_Ovladac::HodnotaFloat(const eng::xr::InputDevice& d, FloatFeature f, float& out) {
    return eng::xr::XR::TryGetFeatureValue(d, f, out);
}
bool XR_Ovladac::HodnotaVector2(const eng::xr::InputDevice& d, eng::xr::Vector2Feature f, eng::Vector2& out) {
    return eng::xr::XR::TryGetFeatureValue(d, f, out);
}
bool XR_Ovladac::HodnotaVector3(const eng::xr::InputDevice& d, eng::xr::Vector3Feature f, eng::Vector3& out) {
    return eng::xr::XR::TryGetFeatureValue(d, f, out);
}
bool XR_Ovladac::HodnotaQuaternion(const eng::xr::InputDevice& d, eng::xr::QuaternionFeature f, eng::Quaternion& out) {
    return eng::xr::XR::TryGetFeatureValue(d, f, out);
}

// Picks up the controllers that were connected before OnEnable starts to listen. The argument is
// unused, so an empty device will do.
void XR_Ovladac::Awake() { PripojeneZarizeni({}); }

void XR_Ovladac::OnEnable() {
    connectListener_ =
        eng::xr::XR::deviceConnected().AddListener([this](eng::xr::InputDevice d) { PripojeneZarizeni(d); });
}

void XR_Ovladac::OnDisable() { eng::xr::XR::deviceConnected().RemoveListener(connectListener_); }

// Queries the whole list again by characteristics instead of adding the device from the event, so
// a device of another kind doesn't end up in this hand's list.
void XR_Ovladac::PripojeneZarizeni(const eng::xr::InputDevice&) {
    eng::xr::XR::GetDevicesWithCharacteristics(vlastnosti, ovladacVstup);
    for (const auto& d : ovladacVstup) eng::Logf("XR Ovladac: {} | {}", d.name, eng::xr::CharacteristicsText(d.characteristics));
}

void XR_Ovladac::Update() {
    // Without a device the buttons read as released, so no press stays stuck.
    if (ovladacVstup.empty()) Precti({});
    for (const auto& d : ovladacVstup) Precti(d);
}

// The device is looked up once; its values are what it read when the frame's reading began.
void XR_Ovladac::Precti(const eng::xr::InputDevice& d) {
    const eng::xr::DeviceReading r = eng::xr::XR::Read(d);
    primary.hodnota = Zmacknuto(r, BoolFeature::PrimaryButton);
    Hrana(primary.hodnota, primary.stav, primary.metody, primaryZmacknuto);
    secondary.hodnota = Zmacknuto(r, BoolFeature::SecondaryButton);
    Hrana(secondary.hodnota, secondary.stav, secondary.metody, secondaryZmacknuto);
    // The value comes from the analog axis but the edges from the button feature, so a light pull
    // can change hodnota without raising an event.
    trigger.hodnota = Analog(r, FloatFeature::Trigger);
    Hrana(Zmacknuto(r, BoolFeature::TriggerButton), trigger.stav, trigger.metody, triggerZmacknuto);
    grip.hodnota = Analog(r, FloatFeature::Grip);
    Hrana(Zmacknuto(r, BoolFeature::GripButton), grip.stav, grip.metody, gripZmacknuto);
    // A failed read centres the stick; otherwise its last deflection would stay in force.
    if (!r.TryGetFeatureValue(eng::xr::Vector2Feature::Primary2DAxis, thumbstick.hodnota)) thumbstick.hodnota = {0, 0};
    Hrana(Zmacknuto(r, BoolFeature::Primary2DAxisClick), thumbstick.stav, thumbstick.metody, joystickZmacknuto);
    // The quaternion takes w first, so this is the identity rotation.
    if (!r.TryGetFeatureValue(eng::xr::QuaternionFeature::DeviceRotation, ovladac.orientace))
        ovladac.orientace = eng::Quaternion(1, 0, 0, 0);
    if (!r.TryGetFeatureValue(eng::xr::Vector3Feature::DeviceVelocity, ovladac.velocity)) ovladac.velocity = {0, 0, 0};
}

// Compares the button with pamet, the press remembered from the previous call. For up, down, down,
// up it raises nothing, then dolu and drzeni, then drzeni alone, then nahoru.
void XR_Ovladac::Hrana(bool zmacknuto, StavNastaveni& stav, MetodyNastaveni& metody, bool& pamet) {
    // Both edge flags are cleared on each call, so Dolu() and Nahoru() hold for a single reading,
    // while drzeni_ stays set until the release.
    stav.dolu_ = false;
    stav.nahoru_ = false;
    if (zmacknuto) {
        if (!pamet) {
            metody.dolu.Invoke();
            stav.dolu_ = true;
            stav.drzeni_ = true;
            pamet = true;
        }
        metody.drzeni.Invoke();
    } else if (pamet) {
        metody.nahoru.Invoke();
        stav.drzeni_ = false;
        stav.nahoru_ = true;
        pamet = false;
    }
}

bool XR_Ovladac::ZmacknulJsemNeco() const {
    for (const auto& d : ovladacVstup) {
        const eng::xr::DeviceReading r = eng::xr::XR::Read(d);
        // Starts at zero so that a failed read can't count as a push.
        eng::Vector2 stick(0.f);
        r.TryGetFeatureValue(eng::xr::Vector2Feature::Primary2DAxis, stick);
        // The stick is judged by its length, not by axis: (0.4, 0.4) has length 0.57 and counts,
        // though neither axis passes 0.5.
        if (Zmacknuto(r, BoolFeature::PrimaryButton) || Zmacknuto(r, BoolFeature::SecondaryButton) ||
            Analog(r, FloatFeature::Trigger) > 0.5f || Analog(r, FloatFeature::Grip) > 0.5f ||
            eng::Magnitude(eng::Vector3(stick, 0.f)) > 0.5f || Zmacknuto(r, BoolFeature::Primary2DAxisClick))
            return true;
    }
    return false;
}

// Looks for a jerk of the hand: an angular acceleration longer than 100 on any listed device.
// Devices that don't report it are passed over.
bool XR_Ovladac::PohnulJsemOvladacem() const {
    for (const auto& d : ovladacVstup) {
        eng::Vector3 a(0.f);
        if (HodnotaVector3(d, eng::xr::Vector3Feature::DeviceAngularAcceleration, a) && eng::Magnitude(a) > 100.f)
            return true;
    }
    return false;
}

// Without a hand controller set, the impulse is dropped silently.
void XR_Ovladac::ProvedVibraci(float sila, float trvani) {
    if (eng::xr::HandController* c = XRControllerKomponenta()) c->SendHapticImpulse(sila, trvani);
}

}  // namespace hra
