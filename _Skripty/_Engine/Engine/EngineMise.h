#pragma once
// Missions played in the game scene. Least form: the static that survives the reload and
// the two operations the run controller calls; the mission set-up comes with the missions.
#include "_Skripty/MiseNastaveni.h"
#include "engine/core/world.h"

namespace hra {

class EngineMise : public eng::Component {
public:
    static inline bool hrajuMise = false;
    // The mission being played; none outside missions.
    eng::Ref<MiseNastaveni> soucasnaMise;
    static inline EngineMise* instance = nullptr;

    // Sets up the current level's mission and chooses its machine.
    void SpustMisi() {}
    // Flies the garage machines out of view (false) or back.
    void ZobrazLitatka(bool) {}
    // Shows the completed or failed screen at the end of a mission run.
    void LevelNesplnenTest() {}

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
