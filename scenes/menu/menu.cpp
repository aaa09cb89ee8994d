#include "scenes/menu/menu.h"

#include "scenes/menu/corridor.h"
#include "scenes/menu/flight.h"
#include "scenes/menu/panels.h"
#include "scenes/menu/quality.h"

#include "_Skripty/VR/VR_Kamera.h"
#include "engine/core/world.h"

namespace scenes {

void BuildMenu() {
    hra::PanelManager* panels = BuildMenuPanels();
    eng::GameObject::Create("VR_Kamera")->AddComponent<hra::VR_Kamera>();
    hra::Engine* engine = BuildFlight(panels);
    BuildCorridor();
    BuildQuality(engine);
}

}  // namespace scenes
