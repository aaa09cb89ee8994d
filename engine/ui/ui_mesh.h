#pragma once
// The geometry a graphic gives the canvas pass: quads in the graphic's own rectangle space.
#include "engine/math/math.h"

namespace eng {

struct UiVertex {
    Vector2 position{0};
    Vector2 uv{0};
};

// Corners lower left, upper left, upper right, lower right; any convex quad.
struct UiQuad {
    UiVertex corner[4];
    Color color;
};

}  // namespace eng
