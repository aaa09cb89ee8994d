#pragma once
// The shooting resources of the game scene. Least form: the explosion pools of the corridor's
// blocks, the enemies and the cannons, and the cannons' shell pool; the player's shots, guns
// and their pools come with the guns.
#include "_Skripty/Poll/PollManager.h"
#include "engine/core/world.h"

namespace hra {

class EngineStrileni : public eng::Component {
public:
    struct VybuchTyp {
        eng::Ref<eng::GameObject> player;
        eng::Ref<PollManager> enemyNarazPM;
        eng::Ref<PollManager> enemyStrelaPM;
        eng::Ref<PollManager> objektPM;
    };

    struct Strela {
        // The cannons' shells.
        eng::Ref<PollManager> deloPM;
    };

    VybuchTyp vybuch;
    Strela strela;

    // Shows or hides the fire control; it comes with the guns.
    void NastavStrileni(bool) {}

    static inline EngineStrileni* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
