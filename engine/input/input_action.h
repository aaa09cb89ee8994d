#pragma once
// Input actions: a value read from bindings to several devices, so game code asks for "move"
// or "submit" instead of a key. Gamepad bindings read the current gamepad. An action is
// evaluated in the input poll while enabled and fires its events there (see input_system.h).
// A copy has the same bindings and listeners and starts disabled.
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/key.h"
#include "engine/math/math.h"
#include "engine/core/event.h"

namespace eng {

class InputSystem;

class InputAction {
public:
    InputAction() = default;
    InputAction(const InputAction&);
    InputAction& operator=(const InputAction&);
    virtual ~InputAction();

    // Enables in the current world's input.
    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }
    virtual int bindingCount() const = 0;

protected:
    virtual void Evaluate() = 0;
    // Forgets the previous frame's state, so an enabled action starts from rest.
    virtual void Reset() = 0;

private:
    friend class InputSystem;
    InputSystem* system_ = nullptr;
    bool enabled_ = false;
};

struct KeyComposite {
    Key up, down, left, right;
    static KeyComposite Arrows() { return {Key::Up, Key::Down, Key::Left, Key::Right}; }
    static KeyComposite Wasd() { return {Key::W, Key::S, Key::A, Key::D}; }
};

enum class Stick { Left, Right };

// A two-axis value: the sum of its bindings, limited to length 1. `performed` fires with the
// new value whenever it changes to a value other than zero, `canceled` when it returns to zero.
class InputAction2D : public InputAction {
public:
    InputAction2D& AddKeys(KeyComposite keys);
    InputAction2D& AddStick(Stick stick);
    InputAction2D& AddDpad();
    int bindingCount() const override { return int(bindings_.size()); }

    // Zero while disabled.
    Vector2 ReadValue() const;

    Event<Vector2> performed;
    Event<> canceled;

protected:
    void Evaluate() override;
    void Reset() override { last_ = Vector2(0.f); }

private:
    struct Binding {
        enum class Kind { Keys, LeftStick, RightStick, Dpad } kind;
        KeyComposite keys;
    };
    static Vector2 Read(const Binding& b);

    std::vector<Binding> bindings_;
    Vector2 last_{0.f};
};

// A button pressed through any of its bindings. `performed` fires in the frame the action goes
// from released to pressed.
class InputButtonAction : public InputAction {
public:
    InputButtonAction& AddKey(Key key);
    InputButtonAction& AddGamepadButton(GamepadButton button);
    int bindingCount() const override { return int(keys_.size() + buttons_.size()); }

    // As of this frame's poll; false while disabled. A press released before the poll still
    // counts as pressed for that one frame.
    bool IsPressed() const { return enabled() && pressed_; }
    bool WasPressedThisFrame() const { return enabled() && pressed_ && !wasPressed_; }
    bool WasReleasedThisFrame() const { return enabled() && !pressed_ && wasPressed_; }

    Event<> performed;

protected:
    void Evaluate() override;
    // A press already held when the action is enabled belongs to whoever heard it go down: the
    // action performs from the next press on.
    void Reset() override { pressed_ = wasPressed_ = AnyBindingPressed(); }

private:
    bool AnyBindingPressed() const;

    std::vector<Key> keys_;
    std::vector<GamepadButton> buttons_;
    bool pressed_ = false;
    bool wasPressed_ = false;
};

}  // namespace eng
