#pragma once
// The cannon. While one exists the world origin stays where it is. Least form: its presence;
// the fight comes with the cannon.
#include "engine/core/world.h"

namespace hra {

class Delo : public eng::Component {
public:
    static inline Delo* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
