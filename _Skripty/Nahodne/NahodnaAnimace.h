#pragma once
// One-time random variation of placed objects: an animator's state, speed and start.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace hra {

class NahodnaAnimace : public eng::Component {
public:
    bool nahodnyZacatek = true;
    eng::Vector2 rychlost{1, 1};
    std::vector<std::string> animace;
    eng::Ref<eng::Animator> animator;

    void Start() override;
};

}  // namespace hra
