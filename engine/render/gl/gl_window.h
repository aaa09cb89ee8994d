#pragma once
// The SDL window with its OpenGL 3.3 core context.
//
// Opening: with SDL_VIDEODRIVER set, only that driver is tried. Otherwise, without DISPLAY and
// WAYLAND_DISPLAY, the offscreen driver (EGL) is used at once; with a display the default
// driver is tried first and the offscreen one after it. When nothing works the reasons are
// logged and Open returns null.
//
// While open, the window pumps SDL's events in the world's poll phase (SdlEvents::Pump), quits
// the application on SDL_QUIT and keeps Screen's size at the drawable size.
#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

struct WindowOptions {
    std::string title = "Litatko";
    int width = 1280;
    int height = 720;
};

class GlWindow {
public:
    static std::unique_ptr<GlWindow> Open(const WindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    const std::string& driver() const { return driver_; }
    int drawableWidth() const { return width_; }
    int drawableHeight() const { return height_; }
    // Reads the drawable size again and passes it on to Screen.
    void RefreshSize();
    void SetSwapInterval(int interval);
    void Swap();

private:
    GlWindow() = default;
    // False with the reason in `why`.
    bool TryOpen(const WindowOptions& options, const char* driver, std::string& why);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoInitialised_ = false;
    std::string driver_;
    int width_ = 0, height_ = 0;
    int swapInterval_ = -1;
    int listenerId_ = 0;
    int pollHookId_ = 0;
};

}  // namespace eng
