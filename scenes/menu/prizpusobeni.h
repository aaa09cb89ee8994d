#pragma once
namespace hra {
class PanelManager;
}  // namespace hra

namespace scenes {

// What adapts the menu scene to its device: the visibility rules ("VR settings" only in VR, the
// garage's key hint, the missions line from the third start), the VR places of the run's score
// and "Pause", the TV margins, the orientation settings, the headset store's port with its
// badge, the result panels' delayed selection of "Play again", the hidden "Logo" button, the
// machine's name under the garage title and the countdown of "Resume".
void BuildPrizpusobeni(hra::PanelManager* panels);

// The port store of "Init" with its badge texture; it lives for the process.
void BuildPortZasobnik();

}  // namespace scenes
