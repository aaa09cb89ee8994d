#pragma once
// The AR cube's found state and its target. Least form: what the flight reads; the tracking
// itself comes with the AR cube mode.
#include "engine/core/world.h"
#include "engine/core/event.h"

namespace hra {

class MergeCubeManager : public eng::Component {
public:
    struct MultiTargetNastaveni {
        static inline eng::Ref<eng::Transform> instance;
    };

    bool nalezeno = false;
    // Run when the cube is found.
    eng::Event<> metodaNalezeni;

    static inline MergeCubeManager* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
