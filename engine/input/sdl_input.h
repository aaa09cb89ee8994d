#pragma once
// Keyboard, mouse, touch screen and gamepads from SDL.
//
// Events reach this backend through SdlEvents' listeners. A window backend pumps SDL's queue
// in its own poll hook; with no SDL video (no window) this backend pumps in its feed instead.
// Events only change the devices' raw state and the input poll latches it, so events pumped
// before the input poll show in that frame and events pumped after it in the next one;
// none is lost either way.
//
// Gamepads come through SDL's game controller API with hot-plug. Mouse events that SDL makes
// up from touches, and touches it makes up from the mouse, are left out: each device reports
// only itself. Losing the window focus releases every key and mouse button and cancels touches.
#include <vector>

#include "engine/input/input_system.h"

union SDL_Event;

namespace eng {

class SdlInput : public InputSource {
public:
    // Adds SDL's devices to the current world's input (installing the input poll). When SDL's
    // game controller subsystem cannot start, the reason is logged and there are no gamepads.
    static void Install();

    explicit SdlInput(InputSystem& input);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    void Feed() override;

private:
    struct Finger {
        long long touchDevice;
        long long sdlFinger;
        int id;
    };
    struct Pad {
        int instanceId;
        Gamepad* pad;
    };

    void OnEvent(const SDL_Event& e);
    void OnWindowEvent(const SDL_Event& e);
    void OnMouseEvent(const SDL_Event& e);
    void OnFingerEvent(const SDL_Event& e);
    void OnControllerEvent(const SDL_Event& e);
    void ConnectController(int deviceIndex);
    void DisconnectController(int instanceId);
    Gamepad* FindPad(int instanceId) const;
    int FingerId(long long touchDevice, long long sdlFinger, bool began);

    InputSystem& input_;
    int listenerId_ = 0;
    bool controllers_ = false;
    std::vector<Finger> fingers_;
    std::vector<Pad> pads_;
};

}  // namespace eng
