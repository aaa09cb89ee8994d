#pragma once
// The machine's turbo and slow motion. Least form: what the machine and the game over call;
// the abilities themselves come later.
#include "engine/core/world.h"

namespace hra {

class LitatkoSchopnosti : public eng::Component {
public:
    struct TurboNastaveni {
        bool aktivni = true;
        float zrychleni = 0.25f;
        float trvani = 0.15f;
        float zpomaleni = 0.5f;
        float nabijeni = 15;
    };

    TurboNastaveni turbo;

    // The turbo's whole length; the garage shows it.
    float TurboSoucet() const { return turbo.zrychleni + turbo.trvani + turbo.zpomaleni; }
    // The factor the machine's speed is read with; 1 while no turbo runs.
    float TurboNasobic() const { return 1; }
    void InitSchopnosti() {}
    // Ends slow motion when the run ends or pauses.
    void UkonciZpomaleniPauza() {}
};

}  // namespace hra
