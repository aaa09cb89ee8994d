#pragma once
// Swaps a gamepad picture and another one by the control scheme: the gamepad one while a
// classic gamepad is used in VR.
#include "engine/core/world.h"

namespace hra {

class TutorialPouzivamGamepad : public eng::Component {
public:
    eng::Ref<eng::GameObject> gamepad;
    eng::Ref<eng::GameObject> ostatni;

    void Update() override;
};

}  // namespace hra
