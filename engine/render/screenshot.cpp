#include "engine/render/screenshot.h"

#include "engine/core/world.h"
#include "engine/render/render_server.h"
#include "engine/util/log.h"

namespace eng {

bool RequestScreenshot(const std::string& path) {
    if (path.empty()) {
        LogWarning("Screenshot not written: no file name given");
        return false;
    }
    if (!World::Exists()) {
        LogWarningf("Screenshot \"{}\" not written: no world is running", path);
        return false;
    }
    return RenderServer::Get().backend().RequestScreenshot(path);
}

}  // namespace eng
