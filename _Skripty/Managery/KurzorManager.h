#pragma once
// Holds whether the mouse cursor is managed; the panel manager switches it per panel.
#include "engine/core/world.h"

namespace hra {

class KurzorManager : public eng::Component {
public:
    bool autoSchovej = true;
    float casSchovani = 6;
    bool aktivni = true;

    static inline KurzorManager* instance = nullptr;

    bool Aktivace() const { return aktivni; }
    void SetAktivace(bool a) { aktivni = a; }

    void Awake() override {
        instance = this;
        eng::DontDestroyOnLoadWhenRoot(&gameObject());
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
