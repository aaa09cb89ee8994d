#pragma once
// Keeps an element of a world-space canvas before the headset camera, facing it, while a VR mode
// is on: a canvas placed once in the world is left behind by a rig that flies on, so a pop-up
// kept at its place on it would stand out of view.
#include "engine/core/world.h"

namespace hra {

class VR_PredKamerou : public eng::Component {
public:
    // Metres before the camera and above its line of sight (below it: under a result panel's buttons).
    float vzdalenost = 0.55f;
    float vyska = -0.17f;

    void OnEnable() override { Umisti(); }
    void LateUpdate() override { Umisti(); }

private:
    void Umisti();
};

}  // namespace hra
