#pragma once
// The cockpit display of the current run. Least form: the instance whose presence tells the
// machine a display exists; the display comes later.
#include "engine/core/world.h"

namespace hra {

class EngineKokpit : public eng::Component {
public:
    static inline EngineKokpit* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
