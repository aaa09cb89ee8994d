/*
 * Simulates the headset layer: a loader that starts up over some frames, subsystems that run on
 * it, and a list of input devices with their feature values. Start-up goes in order:
 * InitializeLoader, isInitializationComplete until it returns true, then StartSubsystems. Devices
 * are independent of the loader and can be connected, read and written without it. Reads and
 * writes find a device by its id in the current world's state, so the InputDevice a caller holds
 * is only a key.
 */
#include "engine/xr/xr.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng::xr {
namespace {

struct Connected {
    InputDevice device;
    FeatureValues values;
};

// The loader moves through three flags: initStarted when asked for, loaderActive once the frames
// have passed and a headset is present, running while the subsystems are started.
struct State : Service {
    Simulation simulation;
    bool initStarted = false;
    std::int64_t initDoneFrame = 0;
    bool loaderActive = false;
    bool running = false;
    std::vector<InputSubsystem> inputs;
    std::vector<Connected> devices;
    int nextDeviceId = 1;
    Quaternion head{1, 0, 0, 0};
    float eyeTextureScale = 1;
    Event<InputDevice> connected;
    Event<InputDevice> disconnected;
};

// Outside any world (a tool, a static initialiser) the layer still answers.
State& S() {
    static State outside;
    // Chosen at each call, so what was set outside a world is not seen inside one.
    return World::Exists() ? World::Current().Get<State>() : outside;
}

// Outside a world the frame stays 0, so only a start that takes no frames completes there.
std::int64_t Frame() { return World::Exists() ? World::Current().time().frameCount : 0; }

// The pointer goes into the device vector and is good only until a device is connected or removed.
Connected* Find(int id) {
    for (Connected& c : S().devices)
        if (c.device.id == id) return &c;
    return nullptr;
}

// Either flag is enough to count as a controller.
bool IsController(const InputDevice& d) { return d.Has(HeldInHand) || d.Has(Controller); }

template <class T, class F, std::size_t N>
bool ReadOne(const InputDevice& device, const std::array<T, N> FeatureValues::*field, F f, bool controllerOnly, T& out) {
    // Looks up the stored entry and tests its characteristics, not those of the caller's copy. A
    // device that has since been disconnected gives false, and out is then left as it was.
    const Connected* c = Find(device.id);
    if (!c || (controllerOnly && !IsController(c->device))) return false;
    // The feature's enum value is the index into the array, so each enum must stay in step with
    // the size of its array.
    out = (c->values.*field)[std::size_t(f)];
    return true;
}

template <class T, class F, std::size_t N>
void Write(int id, std::array<T, N> FeatureValues::*field, F f, T value) {
    // An unknown id is ignored.
    if (Connected* c = Find(id)) (c->values.*field)[std::size_t(f)] = value;
}

}  // namespace

// Names come in the table's order, not by bit value: Left with HeldInHand gives "HeldInHand,
// Left". Bits without an entry are left out, and if no bit has one the text is "None".
std::string CharacteristicsText(std::uint32_t flags) {
    static const std::pair<std::uint32_t, const char*> names[] = {
        {HeadMounted, "HeadMounted"}, {Camera, "Camera"},
        {HeldInHand, "HeldInHand"},   {HandTracking, "HandTracking"},
        {EyeTracking, "EyeTracking"}, {TrackedDevice, "TrackedDevice"},
        {Controller, "Controller"},   {TrackingReference, "TrackingReference"},
        {Left, "Left"},               {Right, "Right"}};
    std::string text;
    for (auto& [flag, name] : names)
        if (flags & flag) text += (text.empty() ? "" : ", ") + std::string(name);
    return text.empty() ? "None" : text;
}

void XR::Simulate(const Simulation& simulation) {
    // Starts over with no loader and no devices, without a disconnected event for those dropped.
    // Event subscribers, the eye texture scale and the id counter are kept.
    State& s = S();
    s.simulation = simulation;
    s.initStarted = false;
    s.loaderActive = false;
    s.running = false;
    s.inputs.clear();
    s.devices.clear();
    s.head = Quaternion(1, 0, 0, 0);
}

void XR::InitializeLoader() {
    State& s = S();
    s.initStarted = true;
    // Only sets the frame to wait for: with initFrames 3, a call in frame 10 completes in frame
    // 13.
    s.initDoneFrame = Frame() + s.simulation.initFrames;
}

// This query also does the work of activating the loader. Until it has been called after the wait,
// no loader is active and StartSubsystems has no effect. Without a headset it still returns true,
// so callers must ask activeLoader whether there is one.
bool XR::isInitializationComplete() {
    State& s = S();
    if (!s.initStarted || Frame() < s.initDoneFrame) return false;
    // Done once per start, so later polls do not replace an input subsystem that callers may have
    // changed.
    if (s.simulation.headsetPresent && !s.loaderActive) {
        s.loaderActive = true;
        s.inputs.assign(1, InputSubsystem{s.simulation.loaderName + " input", 0});
    }
    return true;
}

const std::string* XR::activeLoader() { return S().loaderActive ? &S().simulation.loaderName : nullptr; }

// Running needs an active loader; called too early, this leaves the subsystems stopped and has to
// be called again.
void XR::StartSubsystems() { S().running = S().loaderActive; }
void XR::StopSubsystems() { S().running = false; }

void XR::DeinitializeLoader() {
    // Connected devices stay in the list. Clearing initStarted means a new InitializeLoader is
    // needed before the loader can come back.
    State& s = S();
    s.running = false;
    s.loaderActive = false;
    s.initStarted = false;
    s.inputs.clear();
}

bool XR::subsystemsRunning() { return S().running; }
bool XR::displayRunning() { return S().running; }
std::string XR::loadedDeviceName() { return S().running ? S().simulation.deviceName : std::string(); }
// Gives the list itself, so changes made by the caller stay until the loader is shut down or
// simulated anew.
std::vector<InputSubsystem>& XR::inputSubsystems() { return S().inputs; }

// No flags are asked for, so this lists all devices as long as Has accepts None for each of them.
void XR::GetDevices(std::vector<InputDevice>& out) { GetDevicesWithCharacteristics(None, out); }

void XR::GetDevicesWithCharacteristics(std::uint32_t flags, std::vector<InputDevice>& out) {
    out.clear();
    for (const Connected& c : S().devices)
        if (c.device.Has(flags)) out.push_back(c.device);
}

// Devices are searched in the order they were connected. The pointer goes into the list, so use it
// before connecting or disconnecting anything.
const InputDevice* XR::FirstWith(std::uint32_t flags) {
    for (const Connected& c : S().devices)
        if (c.device.Has(flags)) return &c.device;
    return nullptr;
}

InputDevice XR::Connect(std::string name, std::uint32_t characteristics) {
    State& s = S();
    // Ids start at 1 and are not reused, so an old InputDevice cannot come to mean a newer device.
    InputDevice d{s.nextDeviceId++, std::move(name), characteristics};
    s.devices.push_back({d, {}});
    // The device is already in the list, so a handler can read it. The event gets the local copy,
    // because a handler that connects another device may move the list's elements.
    s.connected.Invoke(d);
    return d;
}

void XR::Disconnect(int id) {
    State& s = S();
    auto it = std::find_if(s.devices.begin(), s.devices.end(), [id](const Connected& c) { return c.device.id == id; });
    if (it == s.devices.end()) return;
    // Copied before the erase destroys the entry. Handlers run after the removal and no longer
    // find the device by its id.
    InputDevice d = it->device;
    s.devices.erase(it);
    s.disconnected.Invoke(d);
}

Event<InputDevice>& XR::deviceConnected() { return S().connected; }
Event<InputDevice>& XR::deviceDisconnected() { return S().disconnected; }

bool XR::TryGetFeatureValue(const InputDevice& device, BoolFeature f, bool& out) {
    // The true limits buttons, and likewise the floats and 2D vectors below, to controllers:
    // asking a device that is not one gives false.
    return ReadOne(device, &FeatureValues::bools, f, true, out);
}
bool XR::TryGetFeatureValue(const InputDevice& device, FloatFeature f, float& out) {
    return ReadOne(device, &FeatureValues::floats, f, true, out);
}
bool XR::TryGetFeatureValue(const InputDevice& device, Vector2Feature f, Vector2& out) {
    return ReadOne(device, &FeatureValues::vectors2, f, true, out);
}
bool XR::TryGetFeatureValue(const InputDevice& device, Vector3Feature f, Vector3& out) {
    // 3D vectors and rotations are given for devices of any kind, so a headset can be read too.
    return ReadOne(device, &FeatureValues::vectors3, f, false, out);
}
bool XR::TryGetFeatureValue(const InputDevice& device, QuaternionFeature f, Quaternion& out) {
    return ReadOne(device, &FeatureValues::rotations, f, false, out);
}

// Copies all values after a single lookup, so later SetFeature calls do not change the reading.
// For an unknown device the reading keeps its defaults.
DeviceReading XR::Read(const InputDevice& device) {
    DeviceReading r;
    if (const Connected* c = Find(device.id)) {
        r.connected_ = true;
        r.controller_ = IsController(c->device);
        r.values_ = c->values;
    }
    return r;
}

void XR::SetFeature(int id, BoolFeature f, bool value) { Write(id, &FeatureValues::bools, f, value); }
void XR::SetFeature(int id, FloatFeature f, float value) { Write(id, &FeatureValues::floats, f, value); }
void XR::SetFeature(int id, Vector2Feature f, Vector2 value) { Write(id, &FeatureValues::vectors2, f, value); }
void XR::SetFeature(int id, Vector3Feature f, Vector3 value) { Write(id, &FeatureValues::vectors3, f, value); }
void XR::SetFeature(int id, QuaternionFeature f, Quaternion value) { Write(id, &FeatureValues::rotations, f, value); }

Quaternion XR::headRotation() { return S().head; }
void XR::SetHeadRotation(Quaternion rotation) { S().head = rotation; }

float XR::eyeTextureResolutionScale() { return S().eyeTextureScale; }
void XR::SetEyeTextureResolutionScale(float scale) {
    // Zero, negative and NaN scales fail this test and leave the previous scale in place.
    if (scale > 0) S().eyeTextureScale = scale;
}

}  // namespace eng::xr
