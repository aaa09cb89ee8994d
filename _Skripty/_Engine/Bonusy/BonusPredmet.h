#pragma once
// What a trap and a collectible share: they spin (a part of them the other way), shrink away
// once taken, go back to their pool 40 units behind the body and are whole again when lent.
#include "_Skripty/Poll/PollObjekt.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/world.h"
#include "engine/math/held_euler.h"

namespace hra {

class BonusPredmet : public eng::Component {
public:
    eng::AudioClipPtr zvuk;
    eng::Ref<eng::AudioSource> audioSource;
    eng::Ref<eng::Transform> toceniProtismer;
    eng::Ref<PollObjekt> pollObjekt;
    bool zmensuj = false;
    bool sebran = false;
    float velikost = 1;
    float cas = 0;

    bool DoPolluPodminka() const;
    void ZPollu();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

protected:
    // Each frame of unpaused time, before the spin.
    virtual void Pohyb() {}
    virtual void Sebrano() = 0;
    virtual void Zasazeno() = 0;
    // Taken or shot: it shrinks away and counts no more.
    void Seber();
    void PrehrajZvuk();
    void Vybuch();

private:
    // Each frame turns by the same step while the frame time holds.
    eng::HeldEuler krok_;
    eng::HeldEuler krokProtismer_;
};

}  // namespace hra
