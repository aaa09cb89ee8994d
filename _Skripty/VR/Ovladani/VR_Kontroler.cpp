/*
 * Turns raw controller, gamepad and menu button state into press answers and smoothed steering
 * values. Start collects the controllers, loads the stored steering scheme and starts a routine
 * that links the hand readers to the rig once it exists. Update refreshes the menu button edge,
 * which the back query then reads. The steering getters are not plain reads: apart from
 * VratThumbstick they advance a smoothed value kept between calls by one time step, so a second
 * call in the same frame moves it further.
 */
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/store/prefs.h"
#include "engine/xr/vendor_runtime.h"

namespace hra {
namespace {

using Runtime = eng::xr::VendorRuntime;

bool Tlacitko(Runtime::Button b, VR_Kontroler::TypStisknuti typ) {
    switch (typ) {
        case VR_Kontroler::TypStisknuti::Dolu: return Runtime::GetDown(b);
        case VR_Kontroler::TypStisknuti::Nahoru: return Runtime::GetUp(b);
        case VR_Kontroler::TypStisknuti::Drzeni: return Runtime::Get(b);
    }
    return false;
}

bool Stav(const XR_Ovladac::StavNastaveni& stav, VR_Kontroler::TypStisknuti typ) {
    switch (typ) {
        case VR_Kontroler::TypStisknuti::Dolu: return stav.Dolu();
        case VR_Kontroler::TypStisknuti::Nahoru: return stav.Nahoru();
        case VR_Kontroler::TypStisknuti::Drzeni: return stav.Drzeni();
    }
    return false;
}

// Detects the crossing of 0.9 by comparing with the state left in pamet by the previous call.
// Readings of 0.5, 0.95 and 0.97 give false, true and false. Since the call updates pamet, a
// second query in the same frame no longer sees the press.
bool IndexDolu(Runtime::Axis1D osa, bool& pamet) {
    const bool ted = Runtime::Get(osa) > 0.9f;
    const bool dolu = ted && !pamet;
    pamet = ted;
    return dolu;
}

eng::Vector2 Clamp1(eng::Vector2 v) { return {eng::Clamp(v.x, -1.f, 1.f), eng::Clamp(v.y, -1.f, 1.f)}; }

// Share of the remaining distance to cover this frame, held to 0..1 so a long frame lands on the
// target instead of overshooting. Speed 5 at 0.02 s gives 0.1. Unscaled time keeps it moving while
// the game's time is slowed or paused.
float Krok(float rychlost) { return eng::Clamp01(eng::Time::unscaledDeltaTime() * rychlost); }

// A value decaying toward rest per axis, each clamped to -1..1.
eng::Vector2 Utlum(eng::Vector2 v, const VR_Ovladani::LerpRychlost& x, const VR_Ovladani::LerpRychlost& y) {
    // Only the zpet speeds are used, as the target is rest. At speed 5 and 0.02 s, a value of 0.8
    // falls to 0.72 and then to 0.648.
    return Clamp1({eng::Lerp(v.x, 0.f, Krok(x.zpet)), eng::Lerp(v.y, 0.f, Krok(y.zpet))});
}

// The hand anchors of the headsets with hand controllers (the Go-like record when the
// six-degree one has none).
eng::xr::HandController* Ruka(const VR_Kamera& rig, bool leva) {
    const eng::Transform* t = leva ? (rig.oculusRift.leftHandAnchor ? rig.oculusRift.leftHandAnchor.get()
                                                                    : rig.oculusGO.leftHandAnchor.get())
                                   : (rig.oculusRift.rightHandAnchor ? rig.oculusRift.rightHandAnchor.get()
                                                                     : rig.oculusGO.rightHandAnchor.get());
    // Null when neither record has an anchor for that side, or when the anchor carries no
    // HandController; the reader is then given that null.
    return t ? t->gameObject().GetComponent<eng::xr::HandController>() : nullptr;
}

float Prubeh(const eng::AnimationCurve& c, float v) { return c.length() == 0 ? v : c.Evaluate(v); }

}  // namespace

bool VR_Kontroler::XROvladacNastaveni::ZmacknulJsemNeco() const {
    return (levy && levy->ZmacknulJsemNeco()) || (pravy && pravy->ZmacknulJsemNeco());
}

bool VR_Kontroler::XROvladacNastaveni::PohnulJsemOvladacem() const {
    return (levy && levy->PohnulJsemOvladacem()) || (pravy && pravy->PohnulJsemOvladacem());
}

void VR_Kontroler::XROvladacNastaveni::ProvedVibraci(float sila, float trvani) {
    if (levy) levy->ProvedVibraci(sila, trvani);
    if (pravy) pravy->ProvedVibraci(sila, trvani);
}

// The side is asked of the rig on each call, so a change of the pointing hand takes effect at
// once.
XR_Ovladac* VR_Kontroler::XROvladacNastaveni::Aktivni() const {
    if (!VR_Kamera::instance) return nullptr;
    return VR_Kamera::instance->KontrolerStranaLeva() ? levy.get() : pravy.get();
}

void VR_Kontroler::XROvladacNastaveni::ProvedVibraciAktivniOvladac(float sila, float trvani) {
    if (XR_Ovladac* o = Aktivni()) o->ProvedVibraci(sila, trvani);
}

// Without a stored key the scheme already set on the component stays. The settings page calls this
// again after storing a new choice, so the change works without reloading the scene.
void VR_Kontroler::NactiUlozeneOvladani() {
    if (eng::Prefs::HasKey(VR_System::ulozeneOvladaniKey))
        kontrolerOvladani = VRKontrolerOvladani(eng::Prefs::GetInt(VR_System::ulozeneOvladaniKey));
}

void VR_Kontroler::Start() {
    eng::xr::XR::GetDevicesWithCharacteristics(eng::xr::Controller, inputDevices);
    // Runs parallel to inputDevices, one flag per device at the same index. Anything that refills
    // the device list must resize this too, or Update would index past its end.
    menuDrzeno_.assign(inputDevices.size(), false);
    NactiUlozeneOvladani();
    StartRoutine(PriradRuce());
}

// The rig may appear after this component starts, so the anchors are looked up only once it
// exists. With either hand reader missing, neither is linked.
eng::Routine VR_Kontroler::PriradRuce() {
    while (!VR_Kamera::instance) co_await eng::NextFrame();
    if (!XROvladac.levy || !XROvladac.pravy) co_return;
    XROvladac.levy->SetXRControllerKomponenta(Ruka(*VR_Kamera::instance, true));
    XROvladac.pravy->SetXRControllerKomponenta(Ruka(*VR_Kamera::instance, false));
}

void VR_Kontroler::Update() {
    // The menu button's back is an edge: held, it would repeat the back action every frame.
    menuDolu_ = false;
    for (std::size_t i = 0; i < inputDevices.size(); ++i) {
        // Reset for each device, so a failed read that leaves the variable alone counts as
        // released.
        bool drzeno = false;
        eng::xr::XR::TryGetFeatureValue(inputDevices[i], eng::xr::BoolFeature::MenuButton, drzeno);
        // Kept per device, so pressing menu on one controller still registers while the other's is
        // held.
        if (drzeno && !menuDrzeno_[i]) menuDolu_ = true;
        menuDrzeno_[i] = drzeno;
    }
}

bool VR_Kontroler::GamepadA(TypStisknuti typ) { return Tlacitko(Runtime::Button::A, typ); }
bool VR_Kontroler::GamepadB(TypStisknuti typ) { return Tlacitko(Runtime::Button::B, typ); }
bool VR_Kontroler::GamepadX(TypStisknuti typ) { return Tlacitko(Runtime::Button::X, typ); }
bool VR_Kontroler::GamepadY(TypStisknuti typ) { return Tlacitko(Runtime::Button::Y, typ); }
bool VR_Kontroler::GamepadPrimaryIndex() { return Runtime::Get(Runtime::Axis1D::PrimaryIndexTrigger) > 0.9f; }
bool VR_Kontroler::GamepadSecondaryIndex() { return Runtime::Get(Runtime::Axis1D::SecondaryIndexTrigger) > 0.9f; }
bool VR_Kontroler::GamepadPrimaryIndexDolu() { return IndexDolu(Runtime::Axis1D::PrimaryIndexTrigger, gpidolu); }
bool VR_Kontroler::GamepadSecondaryIndexDolu() { return IndexDolu(Runtime::Axis1D::SecondaryIndexTrigger, gsidolu); }
bool VR_Kontroler::GamepadPrimaryShoulder() { return Runtime::Get(Runtime::Button::PrimaryShoulder); }
bool VR_Kontroler::GamepadSecondaryShoulder() { return Runtime::Get(Runtime::Button::SecondaryShoulder); }

eng::Quaternion VR_Kontroler::OrientaceOvladace() {
    // The last known orientation is kept while there is no active reader, so the tilt holds its
    // pose instead of jumping.
    if (XR_Ovladac* o = XROvladac.Aktivni()) orientaceHodnota = o->ovladac.orientace;
    return orientaceHodnota;
}

bool VR_Kontroler::TestStisknutiHlavniTlacitko(TypStisknuti typ) const {
    return (XROvladac.levy && Stav(XROvladac.levy->primary.stav, typ)) ||
           (XROvladac.pravy && Stav(XROvladac.pravy->primary.stav, typ));
}

bool VR_Kontroler::TestStisknutiPrimaryIndex(TypStisknuti typ) const {
    return (XROvladac.levy && Stav(XROvladac.levy->trigger.stav, typ)) ||
           (XROvladac.pravy && Stav(XROvladac.pravy->trigger.stav, typ));
}

bool VR_Kontroler::TestStisknutiVRTlacitkaZpet() const {
    const eng::Gamepad* pad = eng::Gamepad::current();
    bool zpet;
    // In this gamepad mode the East button takes the place of the hand readers' secondary buttons.
    if (KonfigurujJoystickyNastaveni::instance && KonfigurujJoystickyNastaveni::PouzivamGamepadVRKlasicky())
        zpet = pad && pad->down(eng::GamepadButton::East);
    else
        zpet = (XROvladac.levy && XROvladac.levy->secondary.stav.Dolu()) ||
               (XROvladac.pravy && XROvladac.pravy->secondary.stav.Dolu());
    // The edge comes from Update, so a caller that runs earlier in the frame still sees the
    // previous frame's answer.
    if (!zpet) zpet = menuDolu_;
    // Without a headset the keyboard's Escape and the gamepad's B stand in for the back button.
    const eng::Keyboard* k = eng::Keyboard::current();
    return zpet || (k && k->down(eng::Key::Escape)) || (pad && pad->down(eng::GamepadButton::East));
}

eng::Vector2 VR_Kontroler::VratThumbstick() const {
    // The raw stick value counts as centred unless VR is on, a controller is present and the rig
    // exists to tell the side.
    if (!VR_System::MamVR() || !VR_System::instance || !VR_System::instance->MamKontroler() || !VR_Kamera::instance)
        return {0, 0};
    const eng::Vector2 levy = XROvladac.levy ? XROvladac.levy->thumbstick.hodnota : eng::Vector2(0.f);
    const eng::Vector2 pravy = XROvladac.pravy ? XROvladac.pravy->thumbstick.hodnota : eng::Vector2(0.f);
    // Summed, so either stick steers alone. Both pushed to 0.7 the same way give 1.4, cut to 1,
    // and opposite pushes cancel out.
    if (rift.obaThumbsticky) return Clamp1(levy + pravy);
    return VR_Kamera::instance->KontrolerStranaLeva() ? levy : pravy;
}

eng::Vector2 VR_Kontroler::VratThumbstickLerp() {
    if (!VR_Ovladani::instance) return {0, 0};
    const eng::Vector2 cil = VratThumbstick();
    const VR_Ovladani::LerpRychlost& r = VR_Ovladani::instance->kontroler.thumbstick.lerpRychlost;
    // A stick out of its centre is followed at the tam speed, a released one returns at zpet. With
    // 16 and 5 at 0.02 s, a full push moves the value from 0 to 0.32 in the first frame, while
    // letting go from 1 leaves 0.9.
    const float rychlost = eng::Magnitude(eng::Vector3(cil, 0.f)) >= 0.001f ? r.tam : r.zpet;
    thumbStick = eng::Lerp(thumbStick, cil, Krok(rychlost));
    return thumbStick;
}

eng::Vector2 VR_Kontroler::VratSwipe() {
    if (!VR_Ovladani::instance) return vratTouchpad;
    const VR_Ovladani::SwipeNastaveni& s = VR_Ovladani::instance->kontroler.swipe;
    vratTouchpadZmena = {0, 0};
    vratTouchpad = Utlum(vratTouchpad, s.lerpRychlostX, s.lerpRychlostY);
    return vratTouchpad;
}

eng::Vector2 VR_Kontroler::VratTouch() {
    if (!VR_Ovladani::instance) return {0, 0};
    const VR_Ovladani::TouchNastaveni& t = VR_Ovladani::instance->kontroler.touch;
    vratTouch = Utlum(vratTouch, t.lerpRychlostX, t.lerpRychlostY);
    return vratTouch;
}

// Measures the controller's tilt against the Offset object and returns it as three smoothed
// components. The orientation object serves as a calculator: it gets the world rotation, and its
// local rotation is then the tilt relative to its parent. Until VR_Ovladani has created that
// object the result is zero.
eng::Vector3 VR_Kontroler::VratNaklonVertikalni() {
    VR_Ovladani* vr = VR_Ovladani::instance;
    eng::Transform* o = vr ? vr->kontroler.OrientaceOvladace() : nullptr;
    if (!o) return {0, 0, 0};
    const VR_Ovladani::NaklonVertikalniNastaveni& t = vr->kontroler.naklonVertikalni;
    const eng::Quaternion orientace = OrientaceOvladace();
    // The controller's pose is in the rig's tracking space.
    const eng::Quaternion rig = VR_Kamera::instance ? VR_Kamera::instance->InstanceTransform()->rotation() : eng::Quaternion(1, 0, 0, 0);
    o->SetRotation(rig * orientace);
    const eng::Quaternion r = o->localRotation();
    const eng::Vector3 vpred = r * eng::kForward;
    // The sideways part of the forward direction, which is the sine of the turn when the
    // controller is level. With a factor of 2, a 30 degree turn gives 0.5 * 2 = 1, already full
    // deflection.
    float x = vpred.x * t.nasobic.x;
    float y = vpred.y;
    // Height of the controller's left side, so rolling it raises or lowers this value while a
    // level controller gives 0.
    float z = (r * eng::kLeft).y;
    if (t.horizontalniOptimalizace) {
        // The offset takes over the controller's own pitch, so that pitch drops out of the
        // sideways reading. The local rotation was read above, so the new offset counts from the
        // next call.
        if (eng::Transform* offset = vr->kontroler.OffsetOvladace())
            offset->SetRotation(rig * eng::Euler(eng::EulerAngles(orientace).x, 0, 0));
        y = 0;
        z = 0;
    } else {
        y *= t.nasobic.y;
        z *= t.nasobic.z;
    }
    const eng::Vector3 cil(eng::Clamp(x, -1.f, 1.f), eng::Clamp(y, -1.f, 1.f), eng::Clamp(z, -1.f, 1.f));
    // Smoothing works on the values before the curve. The curve shapes only the returned copy, so
    // its response does not build up from frame to frame.
    vratNaklon = eng::Lerp(vratNaklon, cil, Krok(t.lerpRychlost));
    return {Prubeh(t.prubeh, vratNaklon.x), Prubeh(t.prubeh, vratNaklon.y), Prubeh(t.prubeh, vratNaklon.z)};
}

}  // namespace hra
