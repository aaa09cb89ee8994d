/*
 * Declares a settings slider whose defaults, value text and components sit in separate records,
 * and which reloads its value at each enable.
 */
#pragma once
// One slider bound to one float key; the default by TV, Quest-like headset or other device.
#include <string>

#include "_Skripty/GUI/Komponenty/GUINastaveniUloziste.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace hra {

class GUISliderNastaveni_V2 : public eng::Component {
public:
    using DebugNastaveni = nastaveni::DebugNastaveni;
    using DefaultniHodnota = nastaveni::DefaultniHodnota;
    struct DefaultniNastaveni {
        DefaultniHodnota TV;
        // Applies on headsets that count as Quest-like, provided the TV value was not chosen
        // first.
        DefaultniHodnota OculusRift;
        DefaultniHodnota ostatni;
    };
    struct HodnotaNastaveni {
        float nasobic = 100;
        // Values below 0 are treated as 0.
        int desetinnaMista = 0;
        std::string postfix = "%";
        eng::Ref<eng::Text> komponenta;
    };
    struct KomponentyNastaveni {
        eng::Ref<eng::Slider> slider;
    };

    DebugNastaveni debug;
    std::string klic = "<klic>";
    DefaultniNastaveni defaultni;
    HodnotaNastaveni hodnota;
    KomponentyNastaveni komponenty;

    float VratHodnotu() const;
    void Proved();
    void NactiGUI();

    void Awake() override;
    void OnEnable() override { NactiGUI(); }

private:
    void AktualizujText();
    // Starts false, so a change event before the first NactiGUI cannot overwrite the stored value.
    bool provadej = false;
};

}  // namespace hra
