#pragma once
// Sliders bound to one float key of the settings store, with separate values on a TV and in
// VR: loaded on enabling, saved on every change, the device's default written on the first run.
#include <string>
#include <vector>

#include "_Skripty/GUI/Komponenty/GUINastaveniUloziste.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace hra {

class GUISliderNastaveni_V3 : public eng::Component {
public:
    using DebugNastaveni = nastaveni::DebugNastaveni;
    using DefaultniHodnota = nastaveni::DefaultniHodnota;
    struct DefaultniNastaveni {
        DefaultniHodnota TV;
        DefaultniHodnota VR;
        DefaultniHodnota ostatni;
    };
    struct HodnotaNastaveni {
        std::vector<eng::Ref<eng::Text>> texty;
        float nasobic = 100;
        int desetinnaMista = 0;
        std::string postfix = "%";
    };
    struct KomponentyNastaveni {
        std::vector<eng::Ref<eng::Slider>> slider;
    };

    DebugNastaveni debug;
    std::string klic = "<klic>";
    DefaultniNastaveni defaultni;
    HodnotaNastaveni hodnota;
    KomponentyNastaveni komponenty;

    // klic, with "_TV" on a TV or "_VR" in VR when that default is switched on.
    std::string VratKlic() const;
    // The saved value; 0 when absent.
    float VratHodnotu() const;
    float VratDefaultniHodnotu() const;
    // Saves the first slider's value.
    void Proved();
    // Saves the value of the slider that moved and brings the other sliders of the key to it.
    void Proved(eng::Slider* pohnuty);
    void NactiGUI();

    void Awake() override;
    void OnEnable() override { NactiGUI(); }

private:
    void AktualizujTexty();
    bool provadej = false;
};

}  // namespace hra
