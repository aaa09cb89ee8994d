#pragma once
// An enemy: flies toward the player (or across the corridor), climbs over what its probe
// finds ahead, falls when it hits something, scores when shot or, in Destroyer, rammed, and
// comes back from its pool whole. The spawner moves every enemy in one loop.
#include <vector>

#include "_Skripty/Poll/PollObjekt.h"
#include "_Skripty/Zvuk/Zvuk.h"
#include "_Skripty/_Engine/Enemy/EnemyTestNarazu.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace hra {

class Enemy : public eng::Component {
public:
    enum class Smer { Zepredu = 0, Zleva = 1, Zprava = 2 };

    eng::Ref<Zvuk> zvukPadu;
    eng::Ref<eng::Rigidbody> rigidBody;
    std::vector<eng::Ref<eng::Collider>> collider;
    eng::Ref<EnemyTestNarazu> testNarazu;
    eng::Ref<PollObjekt> pollObjekt;
    Smer smer = Smer::Zepredu;
    float rychlost = 0;
    bool let = true;
    bool destroyZapocitano = false;

    Smer SmerNastaveni() const { return smer; }
    void SetSmerNastaveni(Smer s) { smer = s; }
    float Rychlost() const { return rychlost; }
    void SetRychlost(float r) { rychlost = r; }

    // One frame of flight: along its local -y, or up its local z while the probe is blocked.
    void Pohyb(float dt);
    void NastavRychlost();
    // It stops flying and falls as a solid body.
    void NarazEnemaka();
    // Scores once per use; `znic` blows it up, else it is thrown away from the machine.
    void ZlikvidujEnemaka(bool znic);
    void ZPollu();
    bool DoPolluPodminka() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    friend class EnemyVytvor;
    // Its place in the spawner's list (checked against the list: a copy carries its original's).
    int poradi_ = -1;

    void Efekt(PollManager* pool);
    void Pevny(bool pevny);
};

}  // namespace hra
