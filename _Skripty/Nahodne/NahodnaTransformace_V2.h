#pragma once
// One-time random position, rotation and size of transforms; additive parts accumulate.
#include <vector>

#include "_Skripty/Nahodne/NahodnaAkce.h"
#include "engine/ui/rect_transform.h"

namespace hra {

class NahodnaTransformace_V2 : public NahodnaAkce<NahodnaTransformace_V2> {
public:
    struct Rozsah3 {
        bool aktivni = false;
        bool aditivni = false;
        eng::Vector3 minimum{0};
        eng::Vector3 maximum{0};
    };
    struct Rozsah1 {
        bool aktivni = false;
        bool aditivni = false;
        float minimum = 0;
        float maximum = 0;
    };

    float sanceNaProvedeni = 1;
    Rozsah3 pozice;
    Rozsah3 rotace;
    Rozsah1 velikost;
    std::vector<eng::Ref<eng::Transform>> transform;

    void Proved();
    eng::Vector3 VratNahodnouPozici() const { return Nahodny(pozice); }
    eng::Vector3 VratNahodnouRotaci() const { return Nahodny(rotace); }
    eng::Vector3 VratNahodnouVelikost() const;

    static eng::Vector3 Nahodny(const Rozsah3& r);
    // The three parts on one transform, each with fresh values.
    static void Proved(eng::Transform& t, const Rozsah3& pozice, const Rozsah3& rotace, const Rozsah1& velikost);
};

// The older generation: a UI rectangle list for positions only, or the same as above.
class NahodnaTransformace : public NahodnaAkce<NahodnaTransformace> {
public:
    enum class TypPozice { UI = 0, Transform = 1 };
    struct PoziceNastaveni : NahodnaTransformace_V2::Rozsah3 {
        TypPozice typ = TypPozice::Transform;
    };

    float sanceNaProvedeni = 1;
    PoziceNastaveni pozice;
    NahodnaTransformace_V2::Rozsah3 rotace;
    NahodnaTransformace_V2::Rozsah1 velikost;
    std::vector<eng::Ref<eng::RectTransform>> rectTransform;
    std::vector<eng::Ref<eng::Transform>> transform;

    void Proved();
};

}  // namespace hra
