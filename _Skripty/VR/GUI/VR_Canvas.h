#pragma once
// Gives a world-space canvas the rig's headset camera as its event camera once the rig exists.
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace hra {

class VR_Canvas : public eng::Component {
public:
    // Empty means the canvas on this object.
    eng::Ref<eng::Canvas> canvas;

    void OnEnable() override;

private:
    eng::Routine NastavKameru();
    eng::RoutineHandle rutina_;
};

}  // namespace hra
