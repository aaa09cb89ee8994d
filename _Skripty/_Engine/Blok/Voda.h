#pragma once
// A floating water surface: the vertices of its own mesh rise and fall in a sine wave with a
// drifting noise on top.
#include <vector>

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace hra {

class Voda : public eng::Component {
public:
    float scale = 0.1f;
    float speed = 1;
    float noiseStrength = 1;
    float noiseWalk = 1;
    eng::Ref<eng::MeshFilter> mesh;
    std::vector<eng::Vector3> baseHeight;
    std::vector<eng::Vector3> vertices;

    void Start() override;
    void Update() override;
};

}  // namespace hra
