#pragma once
// The game camera's rig: follows the flying body from behind and above. Least form: a
// smoothed follow and the flight view the delayed start asks for; the view modes, cockpit and
// effects come with the game camera.
#include "engine/core/world.h"

namespace hra {

class ChovaniKamery : public eng::Component {
public:
    eng::Ref<eng::Transform> cil;
    eng::Vector3 odstup{0, 2.5f, -9};
    // Per second, toward the place behind the body.
    float rychlostSledovani = 8;

    static inline ChovaniKamery* instance = nullptr;

    // Puts the rig behind the body at once.
    void NastavPohledKamery();

    void Awake() override { instance = this; }
    void LateUpdate() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
