#pragma once
// A trap: flown into, it switches on a random trap effect; shot, it explodes for bonus points.
// It bobs up and down, except in Horizon.
#include "_Skripty/_Engine/Bonusy/BonusPredmet.h"
#include "engine/physics/collider.h"

namespace hra {

class Past : public BonusPredmet {
public:
    eng::Ref<eng::BoxCollider> collider;
    float aplitudaAnimace = 0;

    void Awake() override;
    void Start() override;

protected:
    void Pohyb() override;
    void Sebrano() override;
    void Zasazeno() override;
};

}  // namespace hra
