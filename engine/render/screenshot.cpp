#include "engine/render/screenshot.h"

#include "engine/util/log.h"

namespace eng {

bool RequestScreenshot(const std::string& path) {
    LogWarningf("Screenshot \"{}\" not written: no renderer captures frames", path);
    return false;
}

}  // namespace eng
