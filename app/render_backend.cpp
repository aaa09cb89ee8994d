/*
 * Hands the render server a null backend for a headless run and an OpenGL one for a window run;
 * after the loop, FinishRender has the backend write its last frame if a screenshot was asked for.
 */
#include "app/backends.h"

#include "engine/render/gl_backend.h"
#include "engine/render/render_server.h"
#include "engine/util/log.h"

namespace app {

bool InstallRender(const Options& options) {
    eng::RenderServer& server = eng::RenderServer::Get();
    if (options.headless) {
        server.UseBackend(nullptr);
        return true;
    }
    eng::GlBackendOptions gl;
    // Must be decided now: the screenshot is written only after the last frame.
    gl.keepLastFrame = !options.screenshot.empty();
    auto backend = eng::CreateGlBackend(gl);
    if (!backend) {
        eng::LogError("The game needs a window; run with --headless to play without one");
        return false;
    }
    server.UseBackend(std::move(backend));
    return true;
}

void FinishRender(const Options& options) {
    if (options.screenshot.empty()) return;
    eng::RenderServer::Get().backend().WriteLastFrame(options.screenshot);
}

}  // namespace app
