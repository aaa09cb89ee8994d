/*
 * Answers static input queries from the current keyboard, mouse or touchscreen, which is looked up
 * again on each call and not kept. The helpers at the top hold the null checks for keys, mouse
 * buttons and touches, and the public methods pass them a small test that picks held, down or up.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"
#include "engine/util/log.h"

namespace eng {
namespace {

template <class F>
bool KeyTest(F test) {
    const Keyboard* k = Keyboard::current();
    return k && test(*k);
}

template <class F>
bool MouseButtonTest(int button, F test) {
    // The range test comes before the cast, so the mouse is not asked for a negative button or for
    // Count itself.
    const Mouse* m = Mouse::current();
    return m && button >= 0 && button < int(MouseButton::Count) && test(m->button(MouseButton(button)));
}

// An empty span stands in for a missing touchscreen, so touchCount gives 0 and GetTouch takes its
// logging path for any index.
std::span<const Touch> Touches() {
    const Touchscreen* t = Touchscreen::current();
    return t ? t->activeTouches() : std::span<const Touch>();
}

}  // namespace

bool Input::GetKey(Key key) { return KeyTest([key](const Keyboard& k) { return k.held(key); }); }
bool Input::GetKeyDown(Key key) { return KeyTest([key](const Keyboard& k) { return k.down(key); }); }
bool Input::GetKeyUp(Key key) { return KeyTest([key](const Keyboard& k) { return k.up(key); }); }
bool Input::anyKey() { return KeyTest([](const Keyboard& k) { return k.anyHeld(); }); }
bool Input::anyKeyDown() { return KeyTest([](const Keyboard& k) { return k.anyDown(); }); }

Vector3 Input::mousePosition() {
    const Mouse* m = Mouse::current();
    return m ? Vector3(m->position(), 0.f) : Vector3(0.f);
}

Vector2 Input::mouseScrollDelta() {
    const Mouse* m = Mouse::current();
    return m ? m->scroll() : Vector2(0.f);
}

bool Input::GetMouseButton(int b) { return MouseButtonTest(b, [](const ButtonState& s) { return s.held(); }); }
bool Input::GetMouseButtonDown(int b) { return MouseButtonTest(b, [](const ButtonState& s) { return s.down(); }); }
bool Input::GetMouseButtonUp(int b) { return MouseButtonTest(b, [](const ButtonState& s) { return s.up(); }); }
bool Input::mousePresent() { return Mouse::current() != nullptr; }

// Tells whether a touchscreen exists now, whether or not a finger is on it.
bool Input::touchSupported() { return Touchscreen::current() != nullptr; }
int Input::touchCount() { return int(Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto touches = Touches();
    if (index >= 0 && index < int(touches.size())) return touches[std::size_t(index)];
    LogErrorf("Input::GetTouch({}) asked with {} touches", index, touches.size());
    return {};
}

}  // namespace eng
