#pragma once
// Drawn checks run under SDL's offscreen driver (EGL with Mesa), without anti-aliasing and at
// full scale, so a pixel box means the same on every machine.
#include <cstdlib>

#include "engine/render/quality.h"

namespace test {

inline void UseOffscreenGl() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    eng::QualitySettings::SetAntiAliasing(0);
    eng::QualitySettings::SetRenderScale(1);
}

}  // namespace test
