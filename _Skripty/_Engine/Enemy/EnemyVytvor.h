#pragma once
// The enemy spawner ahead of the flying body. Least form: the start the delayed start calls;
// the spawning comes with the enemies.
#include "engine/core/world.h"

namespace hra {

class EnemyVytvor : public eng::Component {
public:
    static inline EnemyVytvor* instance = nullptr;

    void VytvarejEnemy() {}

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
