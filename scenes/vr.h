#pragma once
// The headset parts every VR scene carries: the rig template (made once, kept with the
// templates), the VR input facade with its two hand readers, and the VR steering.
#include "engine/core/world.h"

namespace hra {
class VR_Kontroler;
}

namespace scenes {

inline constexpr const char* kVRRig = "VR Rig";

// The rig template: root with `VR_Kamera`, the head "VR Camera" following the headset, the
// hand anchors "LeftHandAnchor" and "RightHandAnchor", and the phone viewers' eye cameras.
eng::GameObject& VRRigTemplate();
hra::VR_Kontroler* BuildVRKontroler();

}  // namespace scenes
