/*
 * Passes a capture request to the render backend once it has a file name and a running world, and
 * offers the pixel enlargement as a separate function.
 */
#include "engine/render/screenshot.h"

#include "engine/core/world.h"
#include "engine/render/render_server.h"
#include "engine/util/log.h"

namespace eng {

bool RequestScreenshot(const std::string& path, int superSize) {
    if (path.empty()) {
        LogWarning("Screenshot not written: no file name given");
        return false;
    }
    if (!World::Exists()) {
        LogWarningf("Screenshot \"{}\" not written: no world is running", path);
        return false;
    }
    // A factor below 1 is raised to 1 here, so the backend gets at least 1.
    return RenderServer::Get().backend().RequestScreenshot(path, superSize < 1 ? 1 : superSize);
}

void ScaleUp(const std::vector<std::uint8_t>& rgba, int width, int height, int factor, std::vector<std::uint8_t>& out) {
    const std::size_t outWidth = std::size_t(width) * std::size_t(factor);
    out.resize(outWidth * std::size_t(height) * std::size_t(factor) * 4);
    // Dividing an output position by factor gives its source pixel: with factor 2, output (3, 1)
    // copies source (1, 0).
    for (int y = 0; y < height * factor; ++y)
        for (std::size_t x = 0; x < outWidth; ++x)
            for (int c = 0; c < 4; ++c)
                out[(std::size_t(y) * outWidth + x) * 4 + std::size_t(c)] =
                    rgba[(std::size_t(y / factor) * std::size_t(width) + x / std::size_t(factor)) * 4 + std::size_t(c)];
}

}  // namespace eng
