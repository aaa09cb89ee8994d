#pragma once
// The scene's partner of the control-scheme holder: it removes the buttons' keyboard/gamepad
// highlight in the touch scheme, puts it back for keys and pads, and fires the scene's events
// of the scheme.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/ui/selectable.h"

namespace hra {

class KonfigurujJoysticky : public eng::Component {
public:
    struct MetodyNastaveni {
        eng::Event<> dotyk, tlacitka, VRKontroler, VRGamepad, zmena;
    };
    // The highlight look of one button as the scene made it. The engine's buttons have no
    // animation transition, so there are no trigger names to keep.
    struct UlozenyHighlightNastaveni {
        eng::Ref<eng::Selectable> selectable;
        eng::SpriteState spriteState;
        eng::ColorBlock colorBlock;
    };

    MetodyNastaveni metody;
    std::vector<UlozenyHighlightNastaveni> ulozenyHighlight;
    bool highlightZrusen = false;
    std::vector<eng::Ref<eng::GameObject>> dotykoveGUI, tlacitkoveGUI, touchGUI;

    static inline KonfigurujJoysticky* instance = nullptr;

    // Applies the scheme's highlight look, then fires the events.
    void NastavHighlight();
    // Fires the events of the scheme, then `zmena`.
    void Metody();
    const std::vector<UlozenyHighlightNastaveni>& UlozenyHighlight() const { return ulozenyHighlight; }
    void UlozenyHighlight(std::vector<UlozenyHighlightNastaveni> seznam) { ulozenyHighlight = std::move(seznam); }
    // Touch or undecided scheme outside VR.
    static bool MamZrusitHighlight();

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void ZrusHighlight();
    void VratHighlight();
};

}  // namespace hra
