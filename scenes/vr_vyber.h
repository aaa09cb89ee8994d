#pragma once
// The rig's pointing parts: controller models on the hand anchors, the pointer origins with
// their followers, the laser, the reticle "Reticle" with its ring "Progress", and the black
// loading cover; and the scene side: world-space canvases taking the rig's camera, the
// cover's fades on the result panels.
#include "engine/core/world.h"

namespace hra {
class PanelManager;
class VR_Kamera;
}  // namespace hra

namespace scenes {

void PridejVyber(hra::VR_Kamera& rig);
// Every world-space canvas of the scene and the dialog canvas take the rig's camera; the
// cover fades out once the scene is loaded and in on the result panels' "Play again" and "Menu".
void PridejVRVyberDoSceny(hra::PanelManager* panels);

}  // namespace scenes
