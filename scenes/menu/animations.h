#pragma once
// The game scene's animation controllers: the machines' lean, the camera's shake, the garage's
// departure, the dark screen edges and the fade bars.
#include "engine/anim/animator_controller.h"

namespace scenes {

// The largest lean of a machine's "Model", in degrees, at full steering.
inline constexpr float kNaklonStrana = 25;
inline constexpr float kNaklonVyska = 12;

eng::ControllerPtr MachineLean();
// On the camera below the rig: "Shake" plays "ShakeKamera" from any state; "FishEye" is there
// for the camera's lens effect.
eng::ControllerPtr CameraShake();
// "Odjezd": the garage gate rises out of the way.
eng::ControllerPtr GarageDeparture();
// "ZmizeniKraju": the edges fade out and slide off the screen.
eng::ControllerPtr DarkEdges();
// Starts closed; "Roztmivacka" opens the bars, "Zatmivacka" closes them.
eng::ControllerPtr FadeBars();

}  // namespace scenes
