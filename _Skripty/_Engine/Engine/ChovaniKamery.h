#pragma once
// The game camera: outside VR a chase from behind and above with a smoothed sideways and
// vertical follow, in VR rigidly behind the machine; with the cockpit view inside the machine,
// optionally tilting with it. It shakes on crashes and near explosions and undoes the tilt at
// game over.
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni_V2.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/math/held_euler.h"
#include "engine/util/curve.h"

namespace hra {

class Litatko;

class ChovaniKamery : public eng::Component {
public:
    struct KomponentyNastaveni {
        // The camera's animation controller, triggers "Shake" and "FishEye".
        eng::Ref<eng::Animator> animator;
        // Turned after the turret's aim in the turret modes; reset at game over.
        eng::Ref<eng::Transform> offset;
        eng::Ref<GUIToggleNastaveni> toggleKabina;
        eng::Ref<GUIToggleNastaveni_V2> tiltHorizontal;
        eng::Ref<GUIToggleNastaveni_V2> tiltVertical;
        eng::Ref<GUIToggleNastaveni_V2> tiltNormal;
    };

    eng::Vector3 offsetZezadu{0, 4.52f, -5.6f};
    eng::Vector3 offsetRotace{22, 0, 0};
    eng::Vector3 offsetZezaduVR{0, 1.4f, -5.2f};
    eng::Vector3 offsetRotaceVR{22, 0, 0};
    // The VR shake of the machine over 0..1.
    eng::AnimationCurve shakeX;
    eng::AnimationCurve shakeY;
    KomponentyNastaveni komponenty;
    eng::Ref<eng::Transform> litatkoObjekt;
    eng::Vector3 offsetUvnitr{0};
    // Chase adjustments; their setters do nothing, so they stay 0.
    float nastavenaVyska = 0;
    float nastavenaBlizkost = 0;
    float nastavenaStrana = 0;
    bool tiltHorizontal = false;
    bool tiltVertical = false;
    bool tiltNormal = false;
    eng::Ref<eng::Transform> tr;
    eng::Ref<eng::Transform> engineTr;

    static inline ChovaniKamery* instance = nullptr;
    // The cockpit view is on for this run; cleared by every scene load and at game over.
    static inline bool kameraKabina = false;

    // The view of the run, chosen at the delayed start.
    void NastavPohledKamery(Litatko* l);
    // Crashes, destroyed blocks and near explosions: outside VR the camera's animation, in VR
    // a wobble of the machine.
    void ShakeKamery();
    // Detaches the camera from the cabin and levels the turned views.
    void KonecTilt();
    void NastavVysku() {}
    void NastavBlizkost() {}
    void NastavStranu() {}
    eng::Transform* LitatkoObjekt() const { return litatkoObjekt.get(); }
    eng::Transform* VratTransform() const { return tr.get(); }
    eng::Vector3 OffsetUvnitr() const { return offsetUvnitr; }
    void SetOffsetUvnitr(eng::Vector3 o) { offsetUvnitr = o; }
    int PocetShake() const { return pocetShake; }

    void Awake() override { instance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void Umisti();
    bool TiltPripad() const;
    void Tilt();
    void NaklonVR();
    void Zezadu();
    void Uvnitr();
    eng::Routine ShakeVR(eng::Transform* trepani);

    int pocetShake = 0;
    bool vKabine_ = false;
    int sceneLoaded_ = 0;
    eng::RoutineHandle shakeVR_;
    // The chase view's rotations, set once and asked every step.
    eng::HeldEuler rotaceVR_;
    eng::HeldEuler rotaceStrany_;
    eng::HeldEuler rotace_;
};

}  // namespace hra
