#pragma once
// The game camera's rig: follows the flying body from behind and above. Least form: a
// smoothed follow and the flight view the delayed start asks for; the view modes, cockpit and
// effects come with the game camera.
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni_V2.h"
#include "engine/core/world.h"

namespace hra {

class ChovaniKamery : public eng::Component {
public:
    struct KomponentyNastaveni {
        // The cockpit view's settings toggle.
        eng::Ref<GUIToggleNastaveni> toggleKabina;
        // The tilt choices, read when the cockpit tilt comes.
        eng::Ref<GUIToggleNastaveni_V2> tiltHorizontal;
        eng::Ref<GUIToggleNastaveni_V2> tiltVertical;
        eng::Ref<GUIToggleNastaveni_V2> tiltNormal;
    };

    KomponentyNastaveni komponenty;
    eng::Ref<eng::Transform> cil;
    eng::Vector3 odstup{0, 2.5f, -9};
    // Per second, toward the place behind the body.
    float rychlostSledovani = 8;
    float delkaShake = 0.4f;
    float silaShake = 0.35f;

    static inline ChovaniKamery* instance = nullptr;

    // Puts the rig behind the body at once.
    void NastavPohledKamery();
    // A short decaying wobble of the view; crashes, destroyed blocks and near explosions.
    void ShakeKamery();
    // The world shift moved the rig by `posun`: a shake's steady place moves with it.
    void PosunSvet(eng::Vector3 posun) { klidnaPozice += posun; }
    // Undoes the cockpit tilt at game over; the least form has no tilt to undo.
    void KonecTilt() {}
    int PocetShake() const { return pocetShake; }

    void Awake() override { instance = this; }
    void LateUpdate() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    float zbyvaShake = 0;
    eng::Vector3 klidnaPozice{0, 0, 0};
    int pocetShake = 0;
};

}  // namespace hra
