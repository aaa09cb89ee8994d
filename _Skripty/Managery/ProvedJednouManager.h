/*
 * Declares a component that calls Proved from Start when autoProved is set, and otherwise leaves
 * the call to others.
 */
#pragma once
// Runs its buttons' actions, shows a panel and objects, once per installation and object name.
#include <string>
#include <vector>

#include "_Skripty/Panely/PanelManager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace hra {

class ProvedJednouManager : public eng::Component {
public:
    struct PanelManagerNastaveni {
        eng::Ref<eng::GameObject> panel;
        eng::Ref<PanelManager> komponenta;
    };

    std::string popis;
    bool autoProved = true;
    std::vector<eng::Ref<eng::Button>> tlacitka;
    PanelManagerNastaveni panelManager;
    std::vector<eng::Ref<eng::GameObject>> zobraz;
    eng::Event<> metody;

    // Holds the instance that woke last, as each Awake overwrites it.
    static inline ProvedJednouManager* instance = nullptr;
    static constexpr const char* kKlic = "ProvedJednouManager_";

    void Proved();

    void Awake() override { instance = this; }
    void Start() override {
        if (autoProved) Proved();
    }
    void OnDestroy() override {
        // A later instance may have taken over the pointer, so it is cleared only by its current
        // holder.
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
