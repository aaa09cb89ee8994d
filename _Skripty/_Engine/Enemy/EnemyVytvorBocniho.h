#pragma once
// A spawner at one side of the corridor: once the run flies it sends a side enemy across the
// corridor at a period drawn once, from the left side when it stands left of the middle.
#include "engine/core/world.h"

namespace hra {

class EnemyVytvorBocniho : public eng::Component {
public:
    float perioda = 0;

    void Start() override;

private:
    eng::Routine Vytvarej();
    void PosliEnemaka();
};

}  // namespace hra
