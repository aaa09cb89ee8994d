#pragma once
// An enemy's probe: a trigger ahead of it on a kinematic body of its own (else its owner would
// hear its contacts). An enemy ahead gives the owner its speed, so they fly in a column; any
// obstacle but the player and the speed gates makes the owner climb until the probe is clear.
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace hra {

class Enemy;

class EnemyTestNarazu : public eng::Component {
public:
    eng::Ref<Enemy> enemy;
    bool naraz = false;

    bool Naraz() const { return naraz; }
    void SetNaraz(bool n) { naraz = n; }

    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider&) override { naraz = false; }
};

}  // namespace hra
