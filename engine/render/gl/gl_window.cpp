/*
 * Opens an SDL window with a GL context, trying video drivers in turn, and ties it to the event
 * pump and to Screen. Open picks the drivers and hands each attempt to TryOpen, which either
 * completes the whole setup or undoes it and reports why. Once open, a poll hook pumps SDL's
 * events, and the listener added here reacts to quitting and resizing. Close undoes the setup in
 * reverse and serves both failed attempts and the destructor.
 */
#include "engine/render/gl/gl_window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/screen.h"
#include "engine/util/log.h"

namespace eng {
namespace {

// A variable set to an empty string counts as unset.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Mesa's drivers keep global state they never free. Unloaded when the last window closes, that
// memory reads as leaked, and every later window loads the driver again; so once loaded, a
// driver stays for the rest of the process.
void KeepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            // RTLD_NOLOAD loads nothing new: it finds the library already in memory, and
            // RTLD_NODELETE then marks it to stay there. This has to run after the context is
            // made, when the driver has been loaded.
            if (path.ends_with("_dri.so")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const WindowOptions& options) {
    std::unique_ptr<GlWindow> w(new GlWindow());
    std::string why;
    // SDL lets this environment variable outrank a hint of normal priority, so trying the
    // offscreen driver through the hint would not help here.
    if (EnvSet("SDL_VIDEODRIVER")) {
        if (w->TryOpen(options, nullptr, why)) return w;
        LogErrorf("No window can be opened with SDL_VIDEODRIVER={}: {}", std::getenv("SDL_VIDEODRIVER"), why);
        return nullptr;
    }
    if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) {
        Log("No display (DISPLAY and WAYLAND_DISPLAY are unset): drawing with the offscreen driver");
        if (w->TryOpen(options, "offscreen", why)) return w;
        LogErrorf("No window can be opened: there is no display, and the offscreen driver (EGL) failed: {}. "
                  "Run on a desktop, under xvfb-run, or install EGL and Mesa (scripts/setup).", why);
        return nullptr;
    }
    if (w->TryOpen(options, nullptr, why)) return w;
    LogWarningf("The window cannot be opened on the display ({}); trying the offscreen driver", why);
    // Kept apart from the first reason so that the final error can give both.
    std::string offscreenWhy;
    if (w->TryOpen(options, "offscreen", offscreenWhy)) return w;
    LogErrorf("No window can be opened: the display failed ({}) and the offscreen driver failed ({})", why,
              offscreenWhy);
    return nullptr;
}

bool GlWindow::TryOpen(const WindowOptions& options, const char* driver, std::string& why) {
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint matters during initialisation alone; clearing it leaves a later attempt with a null
    // driver to SDL's own choice.
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    if (!ok) {
        why = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    videoInitialised_ = true;
    // The attributes have to be set before the window is created, because SDL picks the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!window_ || !context_) {
        // The message is put together before Close, which clears window_ and makes further SDL
        // calls that could replace the error text.
        why = std::string(window_ ? "OpenGL 3.3 core context: " : "window: ") + SDL_GetError();
        Close();
        return false;
    }
    // epoxy reports 10 * major + minor, so 3.3 is 33. It asks the current context, which
    // SDL_GL_CreateContext has just made current.
    if (epoxy_gl_version() < 33) {
        why = "OpenGL " + std::to_string(epoxy_gl_version()) + " is older than 3.3";
        Close();
        return false;
    }
    KeepGlDriverLoaded();
    driver_ = SDL_GetCurrentVideoDriver();
    RefreshSize();
    // The listener captures this, so Close must remove it before the object goes away.
    listenerId_ = SdlEvents::AddListener([this](const SDL_Event& e) {
        if (e.type == SDL_QUIT) Application::Quit();
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSize();
    });
    pollHookId_ = World::Current().AddHook(HookPhase::Poll, [] { SdlEvents::Pump(); });
    return true;
}

void GlWindow::Close() {
    // Each step checks its own handle, so a half-opened window can be closed too, and the reset
    // below makes a second Close harmless. The world may already be gone at shutdown, hence the
    // Exists test. The context goes before its window, and the video subsystem last.
    if (pollHookId_ && World::Exists()) World::Current().RemoveHook(pollHookId_);
    if (listenerId_) SdlEvents::RemoveListener(listenerId_);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    pollHookId_ = listenerId_ = 0;
    context_ = nullptr;
    window_ = nullptr;
    videoInitialised_ = false;
}

GlWindow::~GlWindow() { Close(); }

void GlWindow::RefreshSize() {
    // The drawable size is in pixels and can exceed the window's size on a high-DPI display.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    Screen::SetSize(width_, height_);
}

void GlWindow::SetSwapInterval(int interval) {
    if (interval == swapInterval_) return;
    // Stored before the call, so an interval the driver refuses is logged once and not again on
    // repeated requests.
    swapInterval_ = interval;
    if (SDL_GL_SetSwapInterval(interval) != 0) Logf("Swap interval {} not available: {}", interval, SDL_GetError());
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace eng
