#pragma once
// Wandering: one random reachable point after another around a centre.
#include "_Skripty/NavMesh/Chovani/NavMesh_Chovani.h"
#include "engine/core/event.h"

namespace hra {

class NavMesh_Postava_V2;

class NavMesh_ChovaniNahodneChozeni : public NavMesh_Chovani {
public:
    enum class CilTypDalsi { Vzdalenost = 0, Cas = 1 };

    struct HledaniNastaveni {
        float rozsah = 10;
        // The search centre; the character itself when unset.
        eng::Ref<eng::Transform> pozice;
    };
    struct DalsiCilNastaveni {
        CilTypDalsi typ = CilTypDalsi::Vzdalenost;
        eng::Vector2 hodnota{2, 4};
        eng::Vector2 cekej{0, 0};
    };

    eng::Event<> init;
    HledaniNastaveni hledani;
    bool autoZastav = true;
    DalsiCilNastaveni dalsi;

    eng::Routine Beh(NavMesh_Postava_V2& postava);
};

}  // namespace hra
