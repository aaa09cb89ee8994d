#pragma once
#include "_Skripty/Panely/PanelManager.h"

namespace scenes {

// "Custom track" on the menu and its panel: six slot panels choosing the segments of the
// player's own corridor, the on/off toggle and the texts that say which it is.
void BuildCustom(hra::PanelManager* panels);

}  // namespace scenes
