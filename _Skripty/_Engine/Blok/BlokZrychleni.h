#pragma once
// A speed gate: the machine flying through it multiplies its base speed.
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace hra {

class BlokZrychleni : public eng::Component {
public:
    float nasobic = 1.1f;

    static constexpr float maximalniRychlost = 600;

    // A gate lent again from the corridor's pool is a new gate.
    void OnEnable() override { projeto = false; }
    void OnTriggerEnter(eng::Collider& ostatni) override;

private:
    void ZapocitejPrujezd();

    // Entered by the flying body since it was placed.
    bool projeto = false;
};

}  // namespace hra
