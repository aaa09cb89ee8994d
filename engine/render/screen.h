#pragma once
// The screen (the window on a desktop) in pixels. Screen positions in the engine have their
// origin at the bottom left, y up.
namespace eng {

class Screen {
public:
    static int width();
    static int height();
    // Set by the window backend when the drawable size changes.
    static void SetSize(int width, int height);
    static float dpi();
};

}  // namespace eng
