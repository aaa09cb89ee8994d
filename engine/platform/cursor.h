#pragma once
// The mouse cursor's lock state and visibility; applied to the window when one is open.
namespace eng {

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
public:
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    static bool visible();
    static void SetVisible(bool visible);
};

}  // namespace eng
