#pragma once
// The set-up of an arcade or event run for the current mode: the spawner periods, the enemy
// period scaled by the difficulty, the environment look and the score ladder's start. Also the
// two return requests that make the next scene start show the garage or the menu.
#include "_Skripty/_Engine/Blok/ProstrediVzhled.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/core/world.h"

namespace hra {

class EngineArkady : public eng::Component {
public:
    struct ModyNastaveni {
        float enemakCekani = 1;
        float pastCekani = 0;
        float sbiraniCekani = 0;
        eng::Ref<ProstrediVzhled> prostredi;
    };

    ModyNastaveni explorer;
    ModyNastaveni madness;
    ModyNastaveni destroyer;
    ModyNastaveni attacker;
    ModyNastaveni cannoneer;
    ModyNastaveni defender;
    ModyNastaveni horizon;
    ModyNastaveni KOTH;
    ModyNastaveni MOS;

    static inline bool garaz = false;
    static inline bool menu = false;
    static inline EngineArkady* instance = nullptr;

    void SpustArkady();
    // The events keep their own enemy period and look: `muzuVlastniNastaveni` is false for them.
    void Nastav(float rychlostProgressu, const ModyNastaveni& nastaveni, bool muzuVlastniNastaveni);
    void NavratDoGaraze();
    void NavratDoMenu();

    ModyNastaveni& NastaveniModu(Engine::Mode mode);

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
