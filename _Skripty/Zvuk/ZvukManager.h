#pragma once
// Named groups of sounds played by chance, and random groups repeated at random intervals of
// scaled time.
#include <string>
#include <vector>

#include "_Skripty/Zvuk/Zvuk.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace hra {

class ZvukManager : public eng::Component {
public:
    struct OpakovaniNastaveni {
        bool aktivni = false;
        eng::Vector2 cas{2, 4};
    };
    struct ZvukSkupina {
        std::string nazev;
        float sanceNaPrehrani = 1;
        eng::Ref<Zvuk> zvuk;
    };

    OpakovaniNastaveni opakovani;
    std::vector<ZvukSkupina> zvuk;

    // True when a sound was started. An empty name: a random group.
    bool Proved(const std::string& nazev);
    bool Proved();
    bool Proved(int index);
    void ProvedMetoda(const std::string& nazev) { Proved(nazev); }

    void Start() override;

private:
    bool Zkus(const ZvukSkupina& skupina);
    eng::Routine Opakuj();
};

}  // namespace hra
