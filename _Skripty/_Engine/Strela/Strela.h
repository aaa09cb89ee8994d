#pragma once
// The player's pooled shot: launched along the current machine's gun, harmless to the machine
// and deadly to enemies by its tag "Strela"; its first contact shows an impact.
#include "_Skripty/Poll/PollObjekt.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail.h"

namespace hra {

class Strela : public eng::Component {
public:
    eng::Ref<eng::Rigidbody> rigidBody;
    eng::Ref<eng::GameObject> ohon;
    eng::Ref<eng::TrailRenderer> ohonTrail;
    eng::Ref<PollObjekt> pollObjekt;
    bool vybouchnute = false;

    static constexpr float rychlost = 160;

    void Vystrel();
    void ZPollu();

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const eng::Collision& kolize) override;
};

}  // namespace hra
