#pragma once
// Selects the last playable level button for gamepad navigation each time it is enabled.
#include "engine/core/world.h"

namespace hra {

class LevelManager;

class LevelManagerVyberPosledni : public eng::Component {
public:
    eng::Ref<LevelManager> levelManager;

    void OnEnable() override { StartRoutine(Vyber()); }

private:
    eng::Routine Vyber();
};

}  // namespace hra
