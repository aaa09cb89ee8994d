#pragma once
namespace hra {
class HudbaSpoustec;
class PanelManager;
}  // namespace hra

namespace scenes {
// The settings panel's music and sound volumes with mute, and its graphics controls: step
// buttons and slider, resolution and anti-aliasing. `hudba` is the trigger the music controls start.
void BuildSettingsAudioQuality(hra::PanelManager* panels, hra::HudbaSpoustec* hudba);
}  // namespace scenes
