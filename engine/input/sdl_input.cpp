/*
 * Turns SDL events into raw device state held by the InputSystem. OnEvent sorts each event by type
 * to a handler, and the handlers convert SDL's codes and coordinates with the free functions at
 * the top before writing to a device. Codes with no engine counterpart come back as nullopt and
 * are dropped. Two lists carry state between events: fingers_ ties SDL's finger ids to the
 * engine's small ids, and pads_ ties SDL controller instances to their Gamepad. The constructor
 * registers the listener last and the destructor removes it first, so events arrive only while the
 * rest is set up.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/platform/application.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/screen.h"
#include "engine/util/log.h"

namespace eng {
namespace {

// Room reserved up front, not a limit: the list still grows past it.
constexpr std::size_t kTypicalFingers = 16;
// Sticks at rest report a little noise; below this an axis reads 0, so a pad lying on the
// table neither steers nor becomes the current pad.
constexpr float kStickNoise = 0.08f;

// Scancodes name physical key positions, so the keyboard layout does not change the result. The
// range tests need both enums to run in the same unbroken order: SDL_SCANCODE_C lies 2 above
// SDL_SCANCODE_A and so becomes Key::A + 2.
std::optional<Key> KeyFromScancode(SDL_Scancode s) {
    auto in = [s](SDL_Scancode first, SDL_Scancode last) { return s >= first && s <= last; };
    auto offset = [s](Key first, SDL_Scancode base) { return Key(int(first) + (int(s) - int(base))); };
    if (in(SDL_SCANCODE_A, SDL_SCANCODE_Z)) return offset(Key::A, SDL_SCANCODE_A);
    // SDL places 0 after 9, on the main row and on the keypad alike, so both zeros are left to the
    // switch.
    if (in(SDL_SCANCODE_1, SDL_SCANCODE_9)) return offset(Key::Digit1, SDL_SCANCODE_1);
    if (in(SDL_SCANCODE_F1, SDL_SCANCODE_F12)) return offset(Key::F1, SDL_SCANCODE_F1);
    if (in(SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9)) return offset(Key::Keypad1, SDL_SCANCODE_KP_1);
    switch (s) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_KP_0: return Key::Keypad0;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_LSHIFT: return Key::LShift;
        case SDL_SCANCODE_RSHIFT: return Key::RShift;
        case SDL_SCANCODE_LCTRL: return Key::LCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RCtrl;
        case SDL_SCANCODE_LALT: return Key::LAlt;
        case SDL_SCANCODE_RALT: return Key::RAlt;
        case SDL_SCANCODE_EQUALS: return Key::Plus;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_KP_PLUS: return Key::KeypadPlus;
        case SDL_SCANCODE_KP_MINUS: return Key::KeypadMinus;
        case SDL_SCANCODE_KP_ENTER: return Key::KeypadEnter;
        default: return std::nullopt;
    }
}

// Side buttons have no counterpart here and give nullopt.
std::optional<MouseButton> MouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

// Face buttons map by position, which holds because the constructor turns SDL's label-based naming
// off before the subsystem starts.
std::optional<GamepadButton> PadButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStickPress;
        default: return std::nullopt;
    }
}

// SetPadAxis casts SDL's axis number straight to GamepadAxis, so the two enums must keep the same
// order. Adding or moving an engine axis without regard to SDL's breaks that cast.
static_assert(int(GamepadAxis::Count) == SDL_CONTROLLER_AXIS_MAX &&
              int(GamepadAxis::LeftTrigger) == SDL_CONTROLLER_AXIS_TRIGGERLEFT);

// SDL's sticks point y down and span -32768..32767; triggers span 0..32767.
void SetPadAxis(Gamepad& pad, Uint8 sdlAxis, Sint16 raw) {
    if (sdlAxis >= SDL_CONTROLLER_AXIS_MAX) return;
    const auto axis = GamepadAxis(sdlAxis);
    // The negative side is one step longer: -32768 / 32767 is just below -1, and the clamp brings
    // it back to -1.
    float value = std::clamp(float(raw) / 32767.f, -1.f, 1.f);
    // The engine's sticks point y up, so a stick pushed fully up, raw -32768, reads 1.
    if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) value = -value;
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // A raw 2621 gives 0.07999 and reads 0, while 2622 gives 0.08002 and passes unscaled. Triggers
    // skip this cut and keep their lightest pull.
    if (!trigger && std::fabs(value) < kStickNoise) value = 0.f;
    pad.SetAxis(axis, value);
}

// Window coordinates (origin top left, in the window's units) to screen pixels.
Vector2 WindowToScreen(Uint32 windowId, float x, float y) {
    // Stays 1 when the window is unknown or has no size, which also avoids a division by zero.
    Vector2 scale(1.f);
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    // A high-density display has more pixels than window units.
    if (w > 0 && h > 0) scale = {float(Screen::width()) / float(w), float(Screen::height()) / float(h)};
    // y is measured up from the bottom. With an 800x600 window on a 1600x1200 screen, the point
    // (100, 50) becomes (200, 1100).
    return {x * scale.x, float(Screen::height()) - y * scale.y};
}

// SDL gives touches as fractions of the window from its top left, so no window size is needed:
// (0.25, 0.25) on a 1000x800 screen becomes (250, 600).
Vector2 TouchToScreen(float x, float y) {
    return {x * float(Screen::width()), (1.f - y) * float(Screen::height())};
}

// Looks the controller up by instance id, so the pad list need not hold SDL's handle. Once the
// subsystem is down there is nothing left to look up.
void CloseController(int instanceId) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    if (SDL_GameController* gc = SDL_GameControllerFromInstanceID(instanceId)) SDL_GameControllerClose(gc);
}

}  // namespace

// The input takes ownership of the source, and the source keeps a reference back to it, so the
// input has to outlive it.
void SdlInput::Install() {
    InputSystem& input = InputSystem::Install();
    input.AddSource(std::make_unique<SdlInput>(input));
}

SdlInput::SdlInput(InputSystem& input) : input_(input) {
    fingers_.reserve(kTypicalFingers);
    input_.keyboard().SetPresent(true);
    input_.mouse().SetPresent(true);
    // A touch screen that SDL does not list yet is marked present by its first finger event
    // instead.
    if (SDL_GetNumTouchDevices() > 0) input_.touchscreen().SetPresent(true);
    // South is the bottom face button on every pad, whatever its label says.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Remembered so that the destructor gives back only a start that succeeded.
    controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllers_) LogWarningf("Gamepads are not available: {}", SDL_GetError());
    // The callback captures this, so the listener must not outlive the object.
    listenerId_ = SdlEvents::AddListener([this](const SDL_Event& e) { OnEvent(e); });
}

// With the listener gone first, no event can reach a pad that is being removed.
SdlInput::~SdlInput() {
    SdlEvents::RemoveListener(listenerId_);
    for (const Pad& p : pads_) {
        input_.RemoveGamepad(p.pad);
        CloseController(p.instanceId);
    }
    // SDL counts subsystem starts, so this ends only our own share. The second test covers SDL
    // having been shut down as a whole before this object.
    if (controllers_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Tested on each call, so pumping stops or starts here as SDL video comes and goes.
void SdlInput::Feed() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SdlEvents::Pump();
}

void SdlInput::OnEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat arrives as further SDL_KEYDOWN events, which just set the key down
            // again.
            if (const auto key = KeyFromScancode(e.key.keysym.scancode)) input_.keyboard().Set(*key, e.type == SDL_KEYDOWN);
            return;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: OnMouseEvent(e); return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFingerEvent(e); return;
        case SDL_WINDOWEVENT: OnWindowEvent(e); return;
        default:
            // The range takes in the remapping event too, which OnControllerEvent ignores.
            if (e.type >= SDL_CONTROLLERAXISMOTION && e.type <= SDL_CONTROLLERDEVICEREMAPPED) OnControllerEvent(e);
            return;
    }
}

// The window's focus stands for the headset's input and display focus.
void SdlInput::OnWindowEvent(const SDL_Event& e) {
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocused(true);
    // A focus gain also leaves here, as does every other window event: the resets below belong to
    // a loss only.
    if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    Application::SetFocused(false);
    // Releases that happen while another window has the focus never arrive.
    input_.keyboard().ReleaseAll();
    input_.mouse().ReleaseAll();
    input_.touchscreen().CancelAll();
    // A finger still on the glass now has no id, so its later motion and lift are dropped until it
    // touches down anew.
    fingers_.clear();
}

void SdlInput::OnMouseEvent(const SDL_Event& e) {
    Mouse& mouse = input_.mouse();
    if (e.type == SDL_MOUSEWHEEL) {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        // In flipped mode SDL reports the wheel with its signs reversed, and this turns them back.
        // The precise values keep fractions of a notch.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        mouse.Scroll(Vector2(e.wheel.preciseX, e.wheel.preciseY) * flip);
        return;
    }
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            mouse.MoveTo(WindowToScreen(e.motion.windowID, float(e.motion.x), float(e.motion.y)));
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID) return;
    // Moves first, so the press or release takes effect where it happened even if no motion event
    // came before it.
    mouse.MoveTo(WindowToScreen(e.button.windowID, float(e.button.x), float(e.button.y)));
    if (const auto button = MouseButtonFromSdl(e.button.button)) mouse.Set(*button, e.type == SDL_MOUSEBUTTONDOWN);
}

void SdlInput::OnFingerEvent(const SDL_Event& e) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    Touchscreen& screen = input_.touchscreen();
    screen.SetPresent(true);
    // Only a touch-down may claim a new id. Motion or a lift from an unknown finger gives -1 and
    // is ignored.
    const int id = FingerId(f.touchId, f.fingerId, e.type == SDL_FINGERDOWN);
    if (id < 0) return;
    const Vector2 position = TouchToScreen(f.x, f.y);
    if (e.type == SDL_FINGERDOWN) {
        screen.Begin(id, position);
    } else if (e.type == SDL_FINGERMOTION) {
        screen.Move(id, position);
    } else {
        screen.End(id, position);
        // The mapping goes at once, though the touch screen keeps the id until the end has been
        // reported.
        std::erase_if(fingers_, [id](const Finger& m) { return m.id == id; });
    }
}

// SDL's finger ids are large and device-bound; the engine's are the smallest free integers.
int SdlInput::FingerId(long long touchDevice, long long sdlFinger, bool began) {
    // A finger already listed keeps its id, even if a second touch-down arrives for it.
    for (const Finger& m : fingers_)
        if (m.touchDevice == touchDevice && m.sdlFinger == sdlFinger) return m.id;
    if (!began) return -1;
    int id = 0;
    // Both places are asked because a lifted finger leaves fingers_ before its end is latched.
    // With 0 and 1 down and 0 just lifted, a new finger gets 2; after the next latch, 0 is free
    // again.
    auto taken = [&](int candidate) {
        return input_.touchscreen().InUse(candidate) ||
               std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& m) { return m.id == candidate; });
    };
    while (taken(id)) ++id;
    fingers_.push_back({touchDevice, sdlFinger, id});
    return id;
}

// The which field means a device index when a controller is added, but an instance id in the other
// events handled here. The two numbers must not be mixed.
void SdlInput::OnControllerEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: ConnectController(e.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: DisconnectController(e.cdevice.which); return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Events from a controller that was never opened find no pad and are dropped.
            if (Gamepad* pad = FindPad(e.cbutton.which))
                if (const auto button = PadButtonFromSdl(e.cbutton.button))
                    pad->Set(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        case SDL_CONTROLLERAXISMOTION:
            if (Gamepad* pad = FindPad(e.caxis.which)) SetPadAxis(*pad, e.caxis.axis, e.caxis.value);
            return;
        default: return;
    }
}

void SdlInput::ConnectController(int deviceIndex) {
    // SDL announces the pads present at start-up too; one may already be open.
    if (FindPad(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    // An opened controller must be closed again, which DisconnectController and the destructor do
    // through its instance id.
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) {
        LogWarningf("Gamepad {} cannot be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(gc);
    Gamepad& pad = input_.AddGamepad(name ? name : "Gamepad");
    // Keeps a plain pointer to the input's pad, so that pad must stay at its address until
    // RemoveGamepad.
    pads_.push_back({SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc)), &pad});
    // Axes report only changes; a trigger held while plugging in must read held.
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        SetPadAxis(pad, Uint8(a), SDL_GameControllerGetAxis(gc, SDL_GameControllerAxis(a)));
    Logf("Gamepad connected: {}", pad.name());
}

// The name is logged while the pad still exists, and the entry is erased last because it supplies
// the pointer. An unknown id, such as a controller that failed to open, is ignored.
void SdlInput::DisconnectController(int instanceId) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instanceId == instanceId; });
    if (it == pads_.end()) return;
    Logf("Gamepad disconnected: {}", it->pad->name());
    input_.RemoveGamepad(it->pad);
    CloseController(instanceId);
    pads_.erase(it);
}

// The result is null for an unknown id, so callers test it before use.
Gamepad* SdlInput::FindPad(int instanceId) const {
    for (const Pad& p : pads_)
        if (p.instanceId == instanceId) return p.pad;
    return nullptr;
}

}  // namespace eng
