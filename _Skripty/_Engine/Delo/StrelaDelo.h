#pragma once
// A cannon's shell: launched along the barrel, it goes back to its pool at its first collision
// with an explosion; one that the player's shot hits scores.
#include "_Skripty/Poll/PollObjekt.h"
#include "_Skripty/_Engine/Delo/Delo.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail.h"

namespace hra {

class StrelaDelo : public eng::Component {
public:
    eng::Ref<eng::Rigidbody> rigidBody;
    eng::Ref<eng::GameObject> ohon;
    eng::Ref<eng::TrailRenderer> ohonTrail;
    eng::Ref<PollObjekt> pollObjekt;
    eng::Ref<Delo> delo;

    static constexpr float rychlost = 30;

    Delo* DeloStrely() const { return delo.get(); }
    void SetDelo(Delo* d) { delo = d; }

    eng::Routine Vystrel();
    void ZPollu();

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const eng::Collision& kolize) override;
};

}  // namespace hra
