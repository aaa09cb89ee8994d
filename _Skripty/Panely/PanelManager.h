#pragma once
// The per-scene panel switcher: one current panel chosen by name.
#include <string>

#include "engine/core/world.h"

namespace hra {

class PanelManager : public eng::Component {
public:
    static inline PanelManager* instance = nullptr;

    void ZobrazPanel(eng::GameObject* jakyPanel);

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
