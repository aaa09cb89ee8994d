#include "scenes/register.h"

#include "scenes/init.h"
#include "scenes/menu/menu.h"
#include "scenes/vr_ads.h"

namespace scenes {

void RegisterGameScenes(eng::SceneRegistry& registry) {
    registry.Register("Init", BuildInit);
    registry.Register("Menu", BuildMenu);
    registry.Register("VRAds", BuildVRAds);
}

}  // namespace scenes
