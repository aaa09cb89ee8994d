#pragma once
// A black loading cover (a mesh and/or a canvas) that fades in or out in real time.
#include <vector>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace hra {

class VR_Loading : public eng::Component {
public:
    struct AutoSchovejNastaveni {
        bool aktivni = false;
        float cekej = 3;
    };
    struct AutoZobrazNastaveni {
        bool aktivni = false;
        float cekej = 3;
    };
    struct KomponentyNastaveni {
        eng::Ref<eng::Canvas> canvas;
        eng::Ref<eng::Renderer> mesh;
    };

    AutoSchovejNastaveni autoSchovej;
    AutoZobrazNastaveni autoZobraz;
    float rychlost = 1;  // alpha per second
    KomponentyNastaveni komponenty;

    void ProvedLoadingZobraz() { ProvedLoadingZobraz(0); }
    void ProvedLoadingZobraz(float cekej) { ProvedLoading(true, cekej, true, true, 0); }
    void ProvedLoadingSchovej() { ProvedLoadingSchovej(0); }
    void ProvedLoadingSchovej(float cekej) { ProvedLoading(false, cekej, true, true, 0); }
    void ProvedLoading(bool zobrazLoading, float casCekani, bool mesh, bool canvas, float rychlostOverride);

    void Start() override;

private:
    eng::Routine Loading(bool zobrazLoading, float casCekani, bool mesh, bool canvas, float rychlostOverride);
    void NastavAlfu(float alfa, bool mesh, bool canvas);
    void Aktivuj(bool mesh, bool canvas, bool stav);

    // The cover canvas's graphics, reused from frame to frame.
    std::vector<eng::Graphic*> grafiky_;
};

}  // namespace hra
