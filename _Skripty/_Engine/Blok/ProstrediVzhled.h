#pragma once
// One environment look: the sequence of segment templates the corridor follows, the offsets
// between segments, the restart index, the night chance, the colours and the spawners' search
// spread. Chosen per run by the arcade modes, the missions or the custom environment.
#include <vector>

#include "_Skripty/_Engine/Blok/Blok.h"
#include "engine/core/world.h"

namespace hra {

class ProstrediVzhled : public eng::Component {
public:
    struct HledaniPoziceNastaveni {
        bool aktivni = false;
        eng::Vector2 nasobic{1, 1};
    };
    struct BarvyNastaveni {
        bool aktivni = false;
        eng::Color litatko;
        eng::Color prostredi;
    };
    // Ranges (min, max) of the sideways and vertical step to the next segment.
    struct OffsetNastaveni {
        bool aktivni = false;
        eng::Vector2 horizontalni{-2, 2};
        eng::Vector2 vertikalni{-1, 2};
    };
    // One entry of the sequence; without a template it is a gap.
    struct Prostredi {
        eng::Ref<Blok> blok;
        OffsetNastaveni offset;

        Prostredi() = default;
        Prostredi(Blok* sablona) : blok(sablona) {}
    };

    int startCyklovani = 0;
    float noc = 0;
    HledaniPoziceNastaveni hledaniPozice;
    BarvyNastaveni barvy;
    OffsetNastaveni offset;
    std::vector<Prostredi> prostredi;
};

}  // namespace hra
