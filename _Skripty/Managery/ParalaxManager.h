#pragma once
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace hra {

// Moves background layers against the driver's turn, for a parallax effect.
class ParalaxManager : public eng::Component {
public:
    struct PlochaNastaveni {
        std::string popis;
        float nasobicPosun = 1;
        eng::Ref<eng::Transform> plocha;
        eng::Vector3 Offset() const { return offset; }
        eng::Vector3 offset{0.f};
    };

    eng::Ref<eng::Transform> ridici;
    float maximalniUhel = 10;
    std::vector<PlochaNastaveni> plocha;

    void Start() override;
    void Update() override;

    // The driver's turn from the world's forward axis in degrees: sideways (negative to the
    // left) and up (negative down).
    static eng::Vector2 Uhly(eng::Vector3 dopredu);
};

}  // namespace hra
