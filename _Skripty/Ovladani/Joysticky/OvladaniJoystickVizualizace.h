#pragma once
// A marker that shows the steering aggregator's final value.
#include "engine/core/world.h"

namespace eng {
class RectTransform;
}

namespace hra {

class OvladaniJoystickVizualizace : public eng::Component {
public:
    float rozsah = 280;
    bool invertniY = false;
    eng::Ref<eng::RectTransform> ukazatel;

    void Update() override;
};

}  // namespace hra
