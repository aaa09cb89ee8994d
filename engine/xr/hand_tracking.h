#pragma once
// Marks a model driven by the headset runtime's hand tracking (a tracked hand, not a
// controller): the rig leaves such renderers alone when it shows or hides controller models.
#include "engine/core/component.h"

namespace eng::xr {

class TrackedHand : public Component {};

}  // namespace eng::xr
