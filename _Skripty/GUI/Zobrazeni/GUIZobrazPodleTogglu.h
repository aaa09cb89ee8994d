#pragma once
// Makes controls interactable or visible by the state of one toggle.
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"

namespace hra {

class GUIZobrazPodleTogglu : public eng::Component {
public:
    enum class Chovani { Deinteraktivuj = 0, Interaktivuj = 1, Schovej = 2, Zobraz = 3 };

    bool stavTogglu = false;
    Chovani chovani = Chovani::Deinteraktivuj;
    std::vector<eng::Ref<eng::Selectable>> selectable;
    eng::Ref<eng::Toggle> toggle;

    void Proved();
    // Scenes that set no toggle use the one on the same object.
    void Awake() override {
        if (!toggle) toggle = GetComponent<eng::Toggle>();
    }
    void OnEnable() override { Proved(); }
};

}  // namespace hra
