#pragma once
// The classic, device-by-device input calls. Without a device (or without any input installed)
// they read as nothing pressed, the mouse at the origin and no touches.
#include "engine/input/key.h"
#include "engine/input/touch.h"
#include "engine/math/math.h"

namespace eng {

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKey();
    static bool anyKeyDown();

    // Screen pixels, origin bottom left; z is 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // 0 left, 1 right, 2 middle; any other number reads as released.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool mousePresent();

    static bool touchSupported();
    static int touchCount();
    // An index outside 0..touchCount()-1 is logged and gives a touch with finger id -1.
    static Touch GetTouch(int index);
};

}  // namespace eng
