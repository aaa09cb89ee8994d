#pragma once
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "engine/ui/image.h"

namespace hra {
class Engine;
class PanelManager;
}  // namespace hra

namespace scenes {
// Small white pixel-art icons; the image's colour tints them.
eng::Sprite IkonaZamku();
eng::Sprite IkonaStopek();
hra::EngineMise::Grafika IkonyCilu();
// The cockpit's mission part: its goal, icon and progress, and the goal display of stars;
// added to the cockpit template, which is made here when the scene has none yet.
void BuildKokpitMise(hra::Engine* engine);
// The hangar around the parked machine: walls, doors that open at take-off, and its panel on
// "Ingame" with the goal icon, "#n", the mode icon and the centring marker.
// Returns its object, inactive outside missions.
eng::GameObject* BuildHangar(hra::PanelManager* panels);
}  // namespace scenes
