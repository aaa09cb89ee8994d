#pragma once
// An eraser volume: whatever touches its trigger is destroyed. A pooled object destroyed here
// simply drops out of its pool, whose lists skip dead entries.
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace hra {

class Mazani : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& ostatni) override { Smaz(ostatni); }
    void OnTriggerStay(eng::Collider& ostatni) override { Smaz(ostatni); }
    void OnTriggerExit(eng::Collider& ostatni) override { Smaz(ostatni); }

private:
    static void Smaz(eng::Collider& ostatni) { eng::Destroy(&ostatni.gameObject()); }
};

}  // namespace hra
