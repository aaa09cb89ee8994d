#pragma once
// One probe of the autopilot: a trigger volume beside the flying body that is free while no
// corridor block ("Untagged") stays inside it, and the direction it proposes when free.
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace hra {

class AutopilotTest : public eng::Component {
public:
    static constexpr const char* kTagBloku = "Untagged";

    eng::Vector2 vysledek{0, 0};
    bool volno = true;

    void OnTriggerStay(eng::Collider& other) override {
        if (other.gameObject().CompareTag(kTagBloku)) volno = false;
    }
    void OnTriggerExit(eng::Collider& other) override {
        if (other.gameObject().CompareTag(kTagBloku)) volno = true;
    }
};

}  // namespace hra
