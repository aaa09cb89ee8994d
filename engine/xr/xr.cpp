#include "engine/xr/xr.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng::xr {
namespace {

struct State {
    Simulation simulation;
    bool initStarted = false;
    std::int64_t initDoneFrame = 0;
    bool loaderActive = false;
    bool running = false;
    std::vector<InputSubsystem> inputs;
    std::vector<InputDevice> devices;
    int nextDeviceId = 1;
    Event<InputDevice> connected;
    Event<InputDevice> disconnected;
};

State& S() {
    static State s;
    return s;
}

std::int64_t Frame() { return World::Exists() ? World::Current().time().frameCount : 0; }

}  // namespace

void XR::Simulate(const Simulation& simulation) {
    State& s = S();
    s.simulation = simulation;
    s.initStarted = false;
    s.loaderActive = false;
    s.running = false;
    s.inputs.clear();
    s.devices.clear();
}

void XR::InitializeLoader() {
    State& s = S();
    s.initStarted = true;
    s.initDoneFrame = Frame() + s.simulation.initFrames;
}

bool XR::isInitializationComplete() {
    State& s = S();
    if (!s.initStarted || Frame() < s.initDoneFrame) return false;
    if (s.simulation.headsetPresent && !s.loaderActive) {
        s.loaderActive = true;
        s.inputs.assign(1, InputSubsystem{s.simulation.loaderName + " input", 0});
    }
    return true;
}

const std::string* XR::activeLoader() { return S().loaderActive ? &S().simulation.loaderName : nullptr; }

void XR::StartSubsystems() { S().running = S().loaderActive; }
void XR::StopSubsystems() { S().running = false; }

void XR::DeinitializeLoader() {
    State& s = S();
    s.running = false;
    s.loaderActive = false;
    s.initStarted = false;
    s.inputs.clear();
}

bool XR::subsystemsRunning() { return S().running; }
bool XR::displayRunning() { return S().running; }
std::string XR::loadedDeviceName() { return S().running ? S().simulation.deviceName : std::string(); }
std::vector<InputSubsystem>& XR::inputSubsystems() { return S().inputs; }

void XR::GetDevices(std::vector<InputDevice>& out) {
    out.clear();
    out.insert(out.end(), S().devices.begin(), S().devices.end());
}

void XR::GetDevicesWithCharacteristics(std::uint32_t flags, std::vector<InputDevice>& out) {
    out.clear();
    for (const InputDevice& d : S().devices)
        if (d.Has(flags)) out.push_back(d);
}

InputDevice XR::Connect(std::string name, std::uint32_t characteristics) {
    State& s = S();
    InputDevice d{s.nextDeviceId++, std::move(name), characteristics};
    s.devices.push_back(d);
    s.connected.Invoke(d);
    return d;
}

void XR::Disconnect(int id) {
    State& s = S();
    auto it = std::find_if(s.devices.begin(), s.devices.end(), [id](const InputDevice& d) { return d.id == id; });
    if (it == s.devices.end()) return;
    InputDevice d = *it;
    s.devices.erase(it);
    s.disconnected.Invoke(d);
}

Event<InputDevice>& XR::deviceConnected() { return S().connected; }
Event<InputDevice>& XR::deviceDisconnected() { return S().disconnected; }

}  // namespace eng::xr
