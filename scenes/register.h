#pragma once
#include "engine/core/scene.h"

namespace scenes {

// The game's build list: "Init" first, then "Menu", then the crew yard "Postavy".
void RegisterGameScenes(eng::SceneRegistry& registry);

}  // namespace scenes
