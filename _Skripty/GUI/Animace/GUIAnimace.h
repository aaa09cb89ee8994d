/*
 * Declares the animation component with its settings, the groups it plays and the state captured
 * for each item. Channel settings belong to the component and apply to every group; a group brings
 * its items, its stage delay and an event. autoProvadeni picks the lifecycle callback that calls
 * Proved, and Proved has to come before ProvedKonec, because final positions and rotations build
 * on the captured rest pose.
 */
#pragma once
// Curve animation of groups of interface items: after a delay each group shows or hides its
// items and runs them along the alpha, position, rotation and scale curves, one channel after
// another with the group's stage delay. Real time throughout, so it plays while a panel holds
// the time scale at 0.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/util/curve.h"

namespace eng {
class Graphic;
class RectTransform;
}  // namespace eng

namespace hra {

class GUIAnimace : public eng::Component {
public:
    // Vypnuto matches none of the callbacks, so the animation then plays on an explicit Proved
    // call.
    enum class AutoProvadeni { Vypnuto = 0, Awake = 1, Start = 2, OnEnable = 3 };
    enum class TypVelikost { JednaKrivka = 0, DveKrivky = 1 };

    struct Krivky {
        eng::AnimationCurve x, y, z;
    };
    struct ZobrazNastaveni {
        bool aktivni = false;
        // An extra wait on top of the group's stage delay, not a duration.
        float cas = 0;
    };
    struct SchovejNastaveni {
        bool aktivni = false;
        float cas = 0;
        eng::Event<> metody;
    };
    struct PruhlednostNastaveni {
        bool aktivni = false;
        eng::AnimationCurve krivka;
        // Curve time per real second: 2 plays a curve of length 1 in half a second.
        float rychlost = 1;
        bool cyklovani = false;
        bool nahodnyZacatek = false;
    };
    struct PoziceNastaveni {
        bool aktivni = false;
        Krivky krivky;
        float rychlost = 1;
        bool cyklovani = false;
    };
    using RotaceNastaveni = PoziceNastaveni;
    // Values are absolute scales, not factors of the item's own; typ decides whether krivka or
    // krivky is read.
    struct VelikostNastaveni {
        bool aktivni = false;
        TypVelikost typ = TypVelikost::JednaKrivka;
        eng::AnimationCurve krivka;
        struct {
            eng::AnimationCurve horizontalni, vertikalni;
        } krivky;
        float rychlost = 1;
        bool cyklovani = false;
    };
    struct GUINastaveni {
        struct Polozky {
            eng::Ref<eng::Transform> polozka;
            std::vector<eng::Ref<eng::Graphic>> canvasRenderer;
            eng::Vector3 puvodniPozice{0};
            eng::Vector3 puvodniRotace{0};
            // Null when the item is not a RectTransform; its local position is animated instead.
            eng::Ref<eng::RectTransform> rect;
            bool pripravena = false;

            const std::vector<eng::Ref<eng::Graphic>>& CanvasRenderer() const { return canvasRenderer; }
            eng::Vector3 PuvodniPozice() const { return puvodniPozice; }
            eng::Vector3 PuvodniRotace() const { return puvodniRotace; }
        };
        // Waited before each active channel, whereas the component's cas is waited once per group.
        float cas = 0;
        std::vector<Polozky> polozky;
        eng::Event<> metody;

        void Pridej(eng::Transform* polozka) {
            polozky.emplace_back();
            polozky.back().polozka = polozka;
        }
    };

    std::string popis;
    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;
    float cas = 0;
    std::vector<GUINastaveni> GUI;
    ZobrazNastaveni zobraz;
    SchovejNastaveni schovej;
    PruhlednostNastaveni pruhlednost;
    PoziceNastaveni pozice;
    RotaceNastaveni rotace;
    VelikostNastaveni velikost;

    void Proved();
    void ProvedKonec();

    void Awake() override { Auto(AutoProvadeni::Awake); }
    void Start() override { Auto(AutoProvadeni::Start); }
    void OnEnable() override { Auto(AutoProvadeni::OnEnable); }
    void OnDisable() override;

private:
    // The arrays of active flags in Skupina and ProvedKonec are cast to this by index, so
    // reordering must be done in all three.
    enum class Kanal { Pruhlednost, Pozice, Rotace, Velikost };

    void Auto(AutoProvadeni kdy) {
        if (autoProvadeni == kdy) Proved();
    }
    void Priprav(GUINastaveni::Polozky& p);
    // Routines hold a group index across their waits, so groups must not be removed or reordered
    // while they run.
    eng::Routine Skupina(int skupina);
    eng::Routine Viditelnost(int skupina, bool zobrazit);
    eng::Routine Krivka(int skupina, Kanal kanal);
    eng::Routine Konec(Kanal kanal);
    float Delka(Kanal kanal) const;
    float Rychlost(Kanal kanal) const;
    bool Cyklovani(Kanal kanal) const;
    // The channel's value at time t (or its final value) on one item.
    void Nastav(GUINastaveni::Polozky& p, Kanal kanal, float t, bool konec) const;
    void NastavViditelnost(const GUINastaveni& skupina, bool zobrazit);
};

}  // namespace hra
