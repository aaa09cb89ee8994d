/*
 * Pairs each scene name with the function that builds that scene, so the engine can find a builder
 * by name; "Init" is registered first.
 */
#include "scenes/register.h"

#include "scenes/init.h"
#include "scenes/init_vr.h"
#include "scenes/menu/menu.h"
#include "scenes/vr_ads.h"
#include "scenes/postavy/postavy.h"

namespace scenes {

void RegisterGameScenes(eng::SceneRegistry& registry) {
    registry.Register("Init", BuildInit);
    registry.Register("Menu", BuildMenu);
    registry.Register("InitVR", BuildInitVR);
    registry.Register("VRAds", BuildVRAds);
    registry.Register("Postavy", BuildPostavy);
}

}  // namespace scenes
