#pragma once
// Sends a click event when its button runs it: the event's value name is the object's name,
// an int from the settings store or a text of its own, with the value "Kliknuto".
#include <string>

#include "engine/core/world.h"

namespace hra {

class OzmoAnalyticsTlacitko : public eng::Component {
public:
    enum class TypPolozky { JmenoObjektu = 0, PPInt = 1, Vlastni = 2 };

    struct NazevPolozky {
        TypPolozky typPolozky = TypPolozky::JmenoObjektu;
        std::string PPIntKlic;
        std::string vlastni;
    };

    std::string jmenoUdalosti = "OnClickTlacitko";
    NazevPolozky nazevPolozky;

    void Proved();

private:
    std::string Nazev() const;
};

}  // namespace hra
