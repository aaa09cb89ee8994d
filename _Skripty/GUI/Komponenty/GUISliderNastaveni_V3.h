#pragma once
// Sliders bound to one float key of the settings store, with separate values on a TV and in
// VR. Least form: the reading that the run start needs; the control binding, value texts and
// first-run default come with the settings controls.
#include <string>

#include "engine/core/world.h"

namespace hra {

class GUISliderNastaveni_V3 : public eng::Component {
public:
    struct DefaultniHodnota {
        bool aktivni = false;
        float hodnota = 1;
    };
    struct DefaultniNastaveni {
        DefaultniHodnota TV;
        DefaultniHodnota VR;
        DefaultniHodnota ostatni;
    };

    std::string klic = "<klic>";
    DefaultniNastaveni defaultni;

    // klic, with "_TV" on a TV or "_VR" in VR when that default is switched on.
    std::string VratKlic() const;
    // The saved value; 0 when absent.
    float VratHodnotu() const;
};

}  // namespace hra
