#pragma once

namespace hra {
class PanelManager;
}

namespace scenes {

// The menu's quit question and "Quit", the panel switch sound, the garage's tips, the pause
// panel's "Screenshot", the rate prompt's counter, the hidden sharing, the "NEW" badge on
// "Missions", the parallax backdrop and the machine's crash explosion.
void BuildMenuExtras(hra::PanelManager* panels);

}  // namespace scenes
