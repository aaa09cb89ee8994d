#pragma once
#include "_Skripty/Panely/PanelManager.h"

namespace scenes {

// The once-per-installation guidance of the menu scene: the panel "Tutorial" with a page per
// device, started by "Arcade" and followed by the garage, and the hint that holds the first run
// still until a press.
void BuildPruvodce(hra::PanelManager* panels);

}  // namespace scenes
