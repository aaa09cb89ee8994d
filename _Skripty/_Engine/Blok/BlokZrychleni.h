#pragma once
// A speed gate: the machine flying through it multiplies its base speed.
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace hra {

class BlokZrychleni : public eng::Component {
public:
    float nasobic = 1.1f;

    static constexpr float maximalniRychlost = 600;

    void OnTriggerEnter(eng::Collider& ostatni) override;
};

}  // namespace hra
