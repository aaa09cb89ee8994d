#pragma once
// Post-processing: a volume on a camera's object holds a profile, drawn over that camera's
// picture as one full-screen pass (a colour filter and a vignette) while the volume is enabled.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace eng {

struct PostProcessProfile {
    std::string name;
    // Multiplies the picture.
    Color colorFilter{1, 1, 1, 1};
    // 0 none .. 1 black corners.
    float vignette = 0;
};
using PostProcessProfilePtr = std::shared_ptr<const PostProcessProfile>;

class PostProcessVolume : public Component {
public:
    PostProcessProfilePtr profile;
};

// What a camera's pass draws after its world (see frame_plan.h).
struct PostPass {
    bool on = false;
    Color colorFilter{1, 1, 1, 1};
    float vignette = 0;
};

// The pass for a camera: on only with an enabled volume that has a profile.
PostPass PostPassOf(const Component& camera);

}  // namespace eng
