#pragma once
// The input devices of one world and their frame timing.
//
// Backends (SDL, scripted) are sources: they change the devices' raw state as their events
// come in. Once per frame, in the world's poll hook (step 1 of the frame), every source is fed,
// then the devices latch their raw state into what the frame reads, then enabled input
// actions are evaluated and fire their events. So an edge ("down this frame") lasts exactly
// one frame, and nothing that arrives between two polls is lost: an event shows in the first
// frame whose poll comes after it.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/sensors.h"
#include "engine/input/touch.h"

namespace eng {

class InputAction;

class InputSource {
public:
    virtual ~InputSource() = default;
    // Called at the start of every poll, before the devices latch.
    virtual void Feed() = 0;
};

class InputSystem : public Service {
public:
    InputSystem();
    ~InputSystem() override;

    // The current world's input; null when there is no world or it has no input yet.
    static InputSystem* Find();
    // The current world's input with its poll hook (added once, whoever asks first).
    static InputSystem& Install();
    // Removes the poll hook and every source (closing their devices); the devices' state stays.
    void Shutdown();
    void AddSource(std::unique_ptr<InputSource> source);
    World& world() { return *world_; }

    Keyboard& keyboard() { return keyboard_; }
    Mouse& mouse() { return mouse_; }
    Touchscreen& touchscreen() { return touchscreen_; }
    Accelerometer& accelerometer() { return accelerometer_; }
    AttitudeSensor& attitude() { return attitude_; }

    // A newly connected pad becomes the current one.
    Gamepad& AddGamepad(std::string name);
    void RemoveGamepad(const Gamepad* pad);
    Gamepad* currentGamepad() const { return currentGamepad_; }
    std::span<const std::unique_ptr<Gamepad>> gamepads() const { return gamepads_; }

    void Poll();

private:
    friend class InputAction;
    void Register(InputAction* action);
    void Unregister(InputAction* action);
    void LatchGamepads();
    void EvaluateActions();

    World* world_ = nullptr;
    int hookId_ = 0;
    std::vector<std::unique_ptr<InputSource>> sources_;
    Keyboard keyboard_;
    Mouse mouse_;
    Touchscreen touchscreen_;
    Accelerometer accelerometer_;
    AttitudeSensor attitude_;
    std::vector<std::unique_ptr<Gamepad>> gamepads_;
    Gamepad* currentGamepad_ = nullptr;
    unsigned long long useCounter_ = 0;
    std::vector<InputAction*> actions_;
    bool evaluatingActions_ = false;
};

// Removes the current world's input hook and sources (see InputSystem::Shutdown).
void ShutdownInput();

}  // namespace eng
