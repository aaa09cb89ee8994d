#include "bench/support/offscreen_gl.h"

#include <cstdlib>

#include "engine/render/gl_backend.h"
#include "engine/render/render_server.h"

namespace bench {

bool UseOffscreenGl(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto backend = eng::CreateGlBackend({});
    if (!backend) {
        state.SkipWithError("no GL window: SDL's offscreen driver did not start");
        return false;
    }
    eng::RenderServer::Get().UseBackend(std::move(backend));
    return true;
}

}  // namespace bench
