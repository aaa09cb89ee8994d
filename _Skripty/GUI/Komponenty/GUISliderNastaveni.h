#pragma once
// The oldest slider generation: one slider, one float key, its value text truncated to a whole
// number.
#include <string>

#include "_Skripty/GUI/Komponenty/GUINastaveniUloziste.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace hra {

class GUISliderNastaveni : public eng::Component {
public:
    using DebugNastaveni = nastaveni::DebugNastaveni;
    using DefaultniHodnota = nastaveni::DefaultniHodnota;
    struct DefaultniHodnotaOverride {
        DefaultniHodnota TV;
        DefaultniHodnota OculusRift;
        // Older fields, not read.
        bool TVAktivni = false;
        float TVHodnota = 1;
    };

    DebugNastaveni debug;
    bool nastavDefault = true;
    float defaultniHodnota = 1;
    DefaultniHodnotaOverride defaultniHodnotaOverride;
    std::string klic = "<klic>";
    eng::Ref<eng::Slider> slider;
    float textNasobic = 100;
    std::string textPostfix = "%";
    eng::Ref<eng::Text> text;

    float VratHodnotu() const;
    void Proved();
    void NactiGUI();

    void Awake() override;
    void OnEnable() override { NactiGUI(); }

private:
    void AktualizujText();
    bool provadej = false;
};

}  // namespace hra
