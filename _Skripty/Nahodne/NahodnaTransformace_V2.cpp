/*
 * Rolls a chance, then gives the listed transforms random values drawn separately for each one.
 * Both classes share the static Proved for full transforms, while the UI branch of the older one
 * sets anchored positions only.
 */
#include "_Skripty/Nahodne/NahodnaTransformace_V2.h"

#include "engine/ui/rect_transform.h"
#include "engine/util/random.h"

namespace hra {

// A chance of 0 therefore acts every time. With 0.25, a roll of 0.2 acts and 0.3 does not.
bool SanceVyjde(float sance) { return sance <= 0 || sance >= 1 || eng::Random::value() <= sance; }

eng::Vector3 NahodnaTransformace_V2::Nahodny(const Rozsah3& r) {
    return {eng::Random::Range(r.minimum.x, r.maximum.x), eng::Random::Range(r.minimum.y, r.maximum.y),
            eng::Random::Range(r.minimum.z, r.maximum.z)};
}

eng::Vector3 NahodnaTransformace_V2::VratNahodnouVelikost() const {
    return eng::Vector3(eng::Random::Range(velikost.minimum, velikost.maximum));
}

void NahodnaTransformace_V2::Proved(eng::Transform& t, const Rozsah3& pozice, const Rozsah3& rotace, const Rozsah1& velikost) {
    if (pozice.aktivni) {
        eng::Vector3 p = Nahodny(pozice);
        t.SetLocalPosition(pozice.aditivni ? t.localPosition() + p : p);
    }
    if (rotace.aktivni) {
        eng::Quaternion q = eng::Euler(Nahodny(rotace));
        // Multiplying on the right turns the object about its own axes, on top of its present
        // rotation.
        t.SetLocalRotation(rotace.aditivni ? t.localRotation() * q : q);
    }
    if (velikost.aktivni) {
        // One value serves all three axes. In additive mode it is a sum, not a factor: scale 2
        // with a drawn 0.5 becomes 2.5.
        eng::Vector3 s(eng::Random::Range(velikost.minimum, velikost.maximum));
        t.SetLocalScale(velikost.aditivni ? t.localScale() + s : s);
    }
}

void NahodnaTransformace_V2::Proved() {
    if (!SanceVyjde(sanceNaProvedeni)) return;
    // The object's own transform stands in for an empty list and stays in it for later runs.
    if (transform.empty()) transform.emplace_back(&eng::Component::transform());
    for (const auto& t : transform)
        if (t) Proved(*t, pozice, rotace, velikost);
}

void NahodnaTransformace::Proved() {
    if (!SanceVyjde(sanceNaProvedeni)) return;
    if (pozice.typ == TypPozice::Transform) {
        if (transform.empty()) transform.emplace_back(&eng::Component::transform());
        for (const auto& t : transform)
            if (t) NahodnaTransformace_V2::Proved(*t, pozice, rotace, velikost);
        return;
    }
    // The cast yields null when the object has no UI rectangle; the list then stays empty and
    // nothing moves.
    if (rectTransform.empty())
        if (auto* vlastni = dynamic_cast<eng::RectTransform*>(&eng::Component::transform())) rectTransform.emplace_back(vlastni);
    if (!pozice.aktivni) return;
    for (const auto& r : rectTransform)
        if (r) r->SetAnchoredPosition3D(NahodnaTransformace_V2::Nahodny(pozice));
}

}  // namespace hra
