#pragma once
// The touch joystick's published values (the stick itself comes with the touch controls).
#include "engine/core/world.h"

namespace hra {

class OvladaniJoystickTouch_V2 : public eng::Component {
public:
    struct Vysledek {
        eng::Vector2 raw{0, 0};
        eng::Vector2 lerp{0, 0};
    };
    Vysledek vysledek;
};

}  // namespace hra
