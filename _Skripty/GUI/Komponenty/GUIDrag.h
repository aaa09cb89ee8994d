#pragma once
// Swipe and tap detector of an interface area; callers poll the result and reset it when
// they have acted. Least form: the result; the pointer handling comes with the swipe detector.
#include "engine/core/world.h"

namespace hra {

class GUIDrag : public eng::Component {
public:
    enum class VyslednaStrana { Zadna = 0, Leva = 1, Prava = 2, Nahoru = 3, Dolu = 4, Tap = 5 };

    VyslednaStrana vyslednaStrana = VyslednaStrana::Zadna;

    void ResetVysledku() { vyslednaStrana = VyslednaStrana::Zadna; }
};

}  // namespace hra
