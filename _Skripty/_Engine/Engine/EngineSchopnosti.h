#pragma once
// The game scene's on-screen ability buttons and their held flags, and the shown state of the
// abilities: a button and the cockpit's ready lamp show while the ability can be started.
#include <optional>

#include "engine/core/world.h"

namespace hra {

class EngineSchopnosti : public eng::Component {
public:
    struct UINastaveni {
        eng::Ref<eng::GameObject> tlacitkoTurbo;
        eng::Ref<eng::GameObject> tlacitkoZpomaleni;
    };

    UINastaveni UI;
    bool zpomaleniTouch = false;
    bool turboTouch = false;

    static inline EngineSchopnosti* instance = nullptr;

    bool ZpomaleniTouchGetter() const { return zpomaleniTouch; }
    void SetZpomaleniTouchGetter(bool s) { zpomaleniTouch = s; }
    bool TurboTouchGetter() const { return turboTouch; }
    void SetTurboTouchGetter(bool s) { turboTouch = s; }

    // An ability given no value keeps its state; false also drops its held flag.
    void NastavSchopnosti(std::optional<bool> turbo, std::optional<bool> zpomaleni);
    void TurboTouch(bool stav) { turboTouch = stav; }
    void ZpomaleniTouch(bool stav) { zpomaleniTouch = stav; }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
