#pragma once
// Steering by tilting the phone in the menu scene: the sensor source with the object it turns,
// its switch "Tilt steering" in the settings and "Recentre" on the run's panel; and the AR
// cube: the manager with the cube target, a found marker and its pause panel.
#include "engine/core/world.h"

namespace hra {
class OvladaniJoystick;
class PanelManager;
}  // namespace hra

namespace scenes {

// Made first in the scene, so the support is decided before any switch wakes.
void BuildGyroSystem();
void BuildNaklon(hra::PanelManager* panels, hra::OvladaniJoystick* agg);
void BuildMergeCube(hra::PanelManager* panels);

inline constexpr const char* kPauzaMergeCube = "Pauza MergeCube";

}  // namespace scenes
