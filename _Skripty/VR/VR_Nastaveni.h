#pragma once
// Per-scene VR activation; for now it only remembers the canvas layout asked for.
#include <string>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace hra {

class VR_Nastaveni : public eng::Component {
public:
    static inline VR_Nastaveni* instance = nullptr;
    eng::Ref<eng::Canvas> canvas;
    std::string posledniGui;

    void NastavVRGui(const std::string& jmeno) { posledniGui = jmeno; }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
