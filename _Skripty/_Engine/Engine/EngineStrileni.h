#pragma once
// The shooting resources of the game scene: the player's shots and their effects with their
// pools, the heat-coloured materials, the overheating smoke, the explosion pools of the machine,
// the enemies, the blocks and the cannons, and the on-screen fire button.
#include "_Skripty/Poll/PollManager.h"
#include "engine/core/world.h"
#include "engine/render/material.h"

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
        // Its colour shows the heat.
        eng::MaterialPtr strelaMaterial;
        // Its "_TintColor" shows the heat.
        eng::MaterialPtr strelaCancourMaterial;
        eng::Ref<eng::GameObject> dymPrehrati;
        eng::Ref<PollManager> strelaPM;
        eng::Ref<PollManager> playerStrelaHlavenPM;
        eng::Ref<PollManager> strelaDopadPM;
        // The cannons' shells.
        eng::Ref<PollManager> deloPM;
    };
    struct UINastaveni {
        eng::Ref<eng::GameObject> tlacitko;
    };

    VybuchTyp vybuch;
    Strela strela;
    UINastaveni UI;
    bool strileniTouch = false;

    static inline EngineStrileni* instance = nullptr;

    bool StrileniTouchGetter() const { return strileniTouch; }
    void SetStrileniTouchGetter(bool s) { strileniTouch = s; }

    // Shows or hides the fire button and the cockpit's shot sign; false also drops the held flag.
    void NastavStrileni(bool stav);
    void StrileniTouch(bool stav) { strileniTouch = stav; }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
