#pragma once
#include "_Skripty/_Engine/Engine/Engine.h"

namespace hra {
class Litatko;
class PanelManager;
}  // namespace hra

namespace eng {
class GameObject;
}

namespace scenes {
// The on-screen "Turbo", "Slow motion" and "Fire" buttons of the run's panel with their holders,
// the player's shot and its effects with their pools.
void BuildZbrane(hra::PanelManager* panels);
// Both abilities on every machine; two muzzles on the gun machines, with a turret on the two
// turret machines. The muzzles stand at `rozpeti` to either side.
void VyzbrojStroj(eng::GameObject* stroj, hra::Litatko* litatko, hra::Engine::Mode typ, float rozpeti);
}  // namespace scenes
