#pragma once
// The VR steering sources' results (the controller steering itself comes with the VR input).
#include "engine/core/world.h"

namespace hra {

class VR_Ovladani : public eng::Component {
public:
    static inline VR_Ovladani* instance = nullptr;
    eng::Vector3 vysledekJoysticku{0, 0, 0};

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

class VR_OvladaniPozicovani : public eng::Component {
public:
    static inline VR_OvladaniPozicovani* instance = nullptr;
    eng::Vector3 vysledekJoysticku{0, 0, 0};

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
