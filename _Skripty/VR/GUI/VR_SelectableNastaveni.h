#pragma once
// Per-control settings of gaze and pointer selection, read by the VR rig.
#include <string>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace hra {

class VR_SelectableNastaveni : public eng::Component {
public:
    struct BezTlacitek {
        bool vynut = false;      // dwell selection even in a mode with buttons
        bool deaktivuj = false;  // no dwell selection for this control
    };
    struct Cas {
        float odlozeni = 0;      // real seconds before the dwell starts
        float autoAktivace = 0;  // dwell seconds; 0 is the rig's own
    };
    struct MetodyNastaveni {
        eng::Event<> vyber;
        eng::Event<> vyberKonec;
    };

    bool opakuj = false;
    BezTlacitek bezTlacitek;
    Cas cas;
    MetodyNastaveni metody;
    eng::Event<> metodaVybrani;
    std::string metodaConverted;

    void Start() override;
};

}  // namespace hra
