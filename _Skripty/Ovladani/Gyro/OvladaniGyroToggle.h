#pragma once
// The settings switch of tilt steering, kept under "ovladanigyro".
#include "engine/core/world.h"
#include "engine/ui/toggle.h"

namespace hra {

class OvladaniGyro;

class OvladaniGyroToggle : public eng::Component {
public:
    bool defaultniHodnota = true;
    eng::Ref<eng::Toggle> toggle;
    eng::Ref<OvladaniGyro> ovladaniGyro;

    void Proved();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace hra
