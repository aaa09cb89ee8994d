#pragma once
// Holds the animators of several object groups frozen and releases each group after its own
// delay, so authored animations play in stages; a press or touch before the first release
// jumps them all to their ends. Real time.
#include <vector>

#include "_Skripty/GUI/Animace/GUIAnimaceZobrazeni.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace hra {

class GUIAnimator : public eng::Component {
public:
    struct InterakciNaKonec {
        bool aktivni = false;
        std::vector<eng::Ref<hra::GUIAnimaceZobrazeni>> GUIAnimaceZobrazeni;
    };
    struct GUICasyNastaveni {
        std::vector<eng::Ref<eng::GameObject>> GUI;
        float cas = 0;
        float rychlostAnimace = 1;
        std::vector<eng::Ref<eng::Animator>> animatory;
        const std::vector<eng::Ref<eng::Animator>>& Animatory() const { return animatory; }

        static GUICasyNastaveni Skupina(std::vector<eng::Ref<eng::GameObject>> objekty, float cas, float rychlost = 1) {
            GUICasyNastaveni g;
            g.GUI = std::move(objekty);
            g.cas = cas;
            g.rychlostAnimace = rychlost;
            return g;
        }
    };

    InterakciNaKonec interakciNaKonec;
    float casOffset = 0;
    std::vector<GUICasyNastaveni> GUICasy;

    void SkocNaKonec();
    void ZastavAnimaci();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine Uvolneni(int skupina);
    eng::Routine Hlidac();

    eng::RoutineHandle hlidac_;
};

}  // namespace hra
