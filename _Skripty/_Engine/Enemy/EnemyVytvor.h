#pragma once
// The enemy spawner ahead of the flying body. Least form: the start the delayed start calls and
// the search spread the environment look sets; the spawning comes with the enemies.
#include "engine/core/world.h"

namespace hra {

class EnemyVytvor : public eng::Component {
public:
    // Multiplies the sideways and vertical spread of the position search.
    eng::Vector2 hledaniPozice{1, 1};
    // Seconds between enemies, set per mode.
    struct Enemak {
        float cekani = 1;
    };
    Enemak enemak;

    static inline EnemyVytvor* instance = nullptr;

    void VytvarejEnemy() {}

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
