#pragma once
// The mission hangar where a VR player centres the controller before the start. Least form:
// what the delayed start reads; the hangar comes with the missions.
#include "engine/core/world.h"

namespace hra {

class Hangar : public eng::Component {
public:
    struct ZarovaniNastaveni {
        eng::Ref<eng::GameObject> panel;
    };

    ZarovaniNastaveni zarovani;
    bool ovladacOdchylen = false;

    static inline Hangar* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
