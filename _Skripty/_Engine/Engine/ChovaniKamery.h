#pragma once
// The game camera's rig: follows the flying body from behind and above. Least form: a
// smoothed follow, the flight view the delayed start asks for and the shake; the view modes,
// cockpit and effects come with the game camera.
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni_V2.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/util/curve.h"

namespace hra {

class ChovaniKamery : public eng::Component {
public:
    struct KomponentyNastaveni {
        // The camera's animation controller, triggers "Shake" and "FishEye".
        eng::Ref<eng::Animator> animator;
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
    // The VR shake of the machine over 0..1.
    eng::AnimationCurve shakeX;
    eng::AnimationCurve shakeY;

    static inline ChovaniKamery* instance = nullptr;

    // Puts the rig behind the body at once.
    void NastavPohledKamery();
    // Crashes, destroyed blocks and near explosions: outside VR the camera's animation, in VR
    // a wobble of the machine.
    void ShakeKamery();
    // Undoes the cockpit tilt at game over; the least form has no tilt to undo.
    void KonecTilt() {}
    int PocetShake() const { return pocetShake; }

    void Awake() override { instance = this; }
    void LateUpdate() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    eng::Routine ShakeVR(eng::Transform* trepani);

    int pocetShake = 0;
    eng::RoutineHandle shakeVR_;
};

}  // namespace hra
