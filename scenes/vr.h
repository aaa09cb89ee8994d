#pragma once
// The headset parts every VR scene carries: the rig template (made once, kept with the
// templates), the per-scene activation, the VR input facade with its two hand readers, and
// the VR steering.
#include <vector>

#include "_Skripty/VR/VR_Nastaveni.h"
#include "engine/core/world.h"

namespace hra {
class PanelManager;
class VR_Kontroler;
}  // namespace hra

namespace scenes {

inline constexpr const char* kVRRig = "VR Rig";

// The rig template: root with `VR_Kamera` and `VR_DontDestroy`, the head "VR Camera"
// following the headset inside the first child "TrackingSpace" (the accessory's camera
// pitch), the hand anchors "LeftHandAnchor" and "RightHandAnchor", and the phone viewers' eye
// cameras.
eng::GameObject& VRRigTemplate();
hra::VR_Kontroler* BuildVRKontroler();
hra::VR_Ovladani* BuildVROvladani();

// Made first in a scene, so its first frame (the rig) comes before any panel's; the scene's
// parts are given once they exist.
hra::VR_Nastaveni* BuildVRNastaveni();

struct VRScena {
    eng::Canvas* canvas = nullptr;
    eng::GameObject* eventSystem = nullptr;
    eng::GameObject* kamera = nullptr;
    eng::Transform* sledovany = nullptr;  // what the rig follows, position and rotation
    std::vector<hra::VR_Nastaveni::GUITransformaceTyp> rozlozeni;
};
void NastavVRScenu(hra::VR_Nastaveni& nastaveni, VRScena scena);

// The menu scene's layouts, named by the panels: "Menu" before the rig where each panel
// opens, filling the view as the window does, and "Ingame" under the rig, so the run's
// panel travels along; the rig looks down by `sklon` degrees. The run's panel names
// "Ingame", every other "Menu".
std::vector<hra::VR_Nastaveni::GUITransformaceTyp> MenuRozlozeni(float sklon);
void PojmenujRozlozeni(hra::PanelManager& panely);

}  // namespace scenes
