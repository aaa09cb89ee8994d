#pragma once

namespace hra {
class PanelManager;
}

namespace scenes {

// The panels' show animations: the menu's buttons slide and fade in one after another, the
// titles arrive in stages (a press skips them), the garage's hint arrow bobs beside "Play",
// the events title pulses and the result score scales in.
void AnimatePanels(hra::PanelManager* panels);

}  // namespace scenes
