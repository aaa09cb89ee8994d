#pragma once

namespace hra {
class PanelManager;
}

namespace scenes {

// The settings panel's tabs "Controls", "Audio", "Display" and "Language", each holding the
// controls built before it, with a row of tab buttons of the same names.
void BuildSettingsTabs(hra::PanelManager* panels);
// The garage's "Details" button: slides and fades the bars' panel out and in, with the key
// hint shown while the bars are hidden.
void BuildGarageDetails(hra::PanelManager* panels);

}  // namespace scenes
