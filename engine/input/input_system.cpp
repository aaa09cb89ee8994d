/*
 * Runs each frame's input for one world and owns the sources, devices and gamepads behind it. Poll
 * fixes the order: sources write raw state, devices latch it, and only then are actions evaluated,
 * so listeners see one settled frame. A running use counter stamps gamepads to decide which is
 * current. Actions are held as plain pointers that they register and unregister themselves.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/input/input_action.h"

namespace eng {

InputSystem::InputSystem() { actions_.reserve(64); }

InputSystem::~InputSystem() {
    Shutdown();
    // The list does not own its actions, so an action that outlives this object must not keep a
    // pointer to it.
    for (InputAction* a : actions_)
        if (a) a->system_ = nullptr;
}

InputSystem* InputSystem::Find() { return World::Exists() ? World::Current().Find<InputSystem>() : nullptr; }

InputSystem& InputSystem::Install() {
    World& world = World::Current();
    InputSystem& input = world.Get<InputSystem>();
    input.world_ = &world;
    // The hook captures the service by reference and therefore must go before the service does;
    // the destructor sees to that through Shutdown.
    if (!input.hookId_) input.hookId_ = world.AddHook(HookPhase::Poll, [&input] { input.Poll(); });
    return input;
}

void InputSystem::Shutdown() {
    // Sources go first: closing their devices may remove gamepads.
    sources_.clear();
    if (hookId_ && world_) world_->RemoveHook(hookId_);
    hookId_ = 0;
}

void InputSystem::AddSource(std::unique_ptr<InputSource> source) { sources_.push_back(std::move(source)); }

Gamepad& InputSystem::AddGamepad(std::string name) {
    gamepads_.push_back(std::make_unique<Gamepad>(std::move(name)));
    currentGamepad_ = gamepads_.back().get();
    currentGamepad_->lastUse_ = ++useCounter_;
    return *currentGamepad_;
}

// If the current pad goes, the most recently used one left takes over: with stamps 2, 7 and 4,
// removing 7 selects 4. With none left the pointer stays null.
void InputSystem::RemoveGamepad(const Gamepad* pad) {
    std::erase_if(gamepads_, [pad](const std::unique_ptr<Gamepad>& p) { return p.get() == pad; });
    if (currentGamepad_ != pad) return;
    currentGamepad_ = nullptr;
    for (auto& p : gamepads_)
        if (!currentGamepad_ || p->lastUse_ > currentGamepad_->lastUse_) currentGamepad_ = p.get();
}

void InputSystem::Poll() {
    for (auto& s : sources_) s->Feed();
    keyboard_.Latch();
    mouse_.Latch();
    touchscreen_.Latch();
    accelerometer_.Latch();
    attitude_.Latch();
    LatchGamepads();
    EvaluateActions();
}

void InputSystem::LatchGamepads() {
    for (auto& p : gamepads_) {
        if (!p->Latch()) continue;
        p->lastUse_ = ++useCounter_;
        currentGamepad_ = p.get();
    }
}

// ---- actions ----

void InputSystem::Register(InputAction* action) { actions_.push_back(action); }

void InputSystem::Unregister(InputAction* action) {
    auto it = std::find(actions_.begin(), actions_.end(), action);
    if (it == actions_.end()) return;
    // Listeners may disable actions while they are being evaluated; the slot is dropped after.
    if (evaluatingActions_)
        *it = nullptr;
    else
        actions_.erase(it);
}

void InputSystem::EvaluateActions() {
    evaluatingActions_ = true;
    // Indexing survives a listener registering an action, which may reallocate the vector; the new
    // action is evaluated in this same pass.
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i]) actions_[i]->Evaluate();
    evaluatingActions_ = false;
    std::erase(actions_, nullptr);
}

void ShutdownInput() {
    if (InputSystem* input = InputSystem::Find()) input->Shutdown();
}

}  // namespace eng
