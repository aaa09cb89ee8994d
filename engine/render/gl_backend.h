#pragma once
// The OpenGL 3.3 backend in an SDL window (see gl/gl_window.h for how the window is opened).
#include <memory>

#include "engine/render/gl/gl_window.h"
#include "engine/render/render_server.h"

namespace eng {

struct GlBackendOptions {
    WindowOptions window;
    // Keeps a GPU copy of every frame so that WriteLastFrame works after the frame was shown.
    bool keepLastFrame = false;
};

// Null, with the reasons logged, when no window or context can be made.
std::unique_ptr<RenderBackend> CreateGlBackend(const GlBackendOptions& options);

}  // namespace eng
