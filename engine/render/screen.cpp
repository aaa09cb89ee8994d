/*
 * Holds the screen's size, sleep setting and brightness in file-level variables shared by the
 * static getters and setters.
 */
#include "engine/render/screen.h"

namespace eng {
namespace {
int screenWidth = 1280;
int screenHeight = 720;
int sleep = Screen::SystemSetting;
float jas = 1;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
float Screen::dpi() { return 96; }
int Screen::sleepTimeout() { return sleep; }
void Screen::SetSleepTimeout(int timeout) { sleep = timeout; }
float Screen::brightness() { return jas; }
void Screen::SetBrightness(float value) { jas = value < 0 ? 0 : value > 1 ? 1 : value; }

// A dimension of 0 or less keeps its old value, each independently: SetSize(0, 600) changes only
// the height.
void Screen::SetSize(int width, int height) {
    if (width > 0) screenWidth = width;
    if (height > 0) screenHeight = height;
}

}  // namespace eng
