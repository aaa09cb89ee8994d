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

    // Whether the display may dim and sleep: the system's own setting, or never.
    enum SleepTimeout { NeverSleep = -1, SystemSetting = -2 };
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    // 0..1; a desktop keeps what it is given.
    static float brightness();
    static void SetBrightness(float value);
};

}  // namespace eng
