#pragma once
// The VR rig's reticle, selection and press tests that menus use (the rig itself comes with
// the VR scene set-up).
#include "engine/core/world.h"

namespace hra {

class VR_Kamera : public eng::Component {
public:
    enum class TypStisknuti { Dolu = 0, Nahoru = 1, Drzeni = 2 };

    static inline VR_Kamera* instance = nullptr;
    bool kurzorZobrazen = true;

    void ZobrazKurzor(bool zobraz) { kurzorZobrazen = zobraz; }
    void ZrusSelectableVybrane() {}
    bool StisknutiVRTlacitkaDolu() const { return false; }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
