#pragma once
// The crew yard "Postavy": characters on a navigation mesh beside the hangar, reached from the
// main menu's "Crew yard" and left by its "Back".
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"

namespace hra {
class PanelManager;
}

namespace scenes {

void BuildPostavy();
// The main menu's "Crew yard" button.
void BuildVstupDoDvora(hra::PanelManager* panels);

namespace dvur {

// The yard's ground (40 x 30, top at y 0), its obstacles, the two raised decks (top at 1.5)
// and the links between them and the ground.
void VyrobDvur();
// The visitor tagged "Player", walked by the steering value, with a kinematic body for triggers
// and the place "Pohled" behind it where the headset rig rides.
eng::Transform& VyrobNavstevnika(eng::Vector3 kde);
// The crew: every character, its behaviours and switches.
void VyrobPosadku();

}  // namespace dvur

}  // namespace scenes
