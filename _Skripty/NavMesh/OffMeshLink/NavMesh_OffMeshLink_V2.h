#pragma once
// Takes the crossing of off-mesh links away from a character's agent and moves the character
// itself: at once, in a straight line, along a parabolic jump or along a height curve.
#include <string>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/util/curve.h"

namespace hra {

class NavMesh_OffMeshLink_V2 : public eng::Component {
public:
    enum class MetodaPresunu { Teleport = 0, Linearni = 1, Parabola = 2, Krivka = 3 };
    struct LinearniNastaveni {
        float rychlost = 1;
    };
    struct ParabolaNastaveni {
        float vyska = 2;
        float trvani = 0.5f;
    };
    struct KrivkaNastaveni {
        eng::AnimationCurve prubeh;
        float trvani = 0.5f;
    };
    struct AnimaceNastaveni {
        bool aktivni = false;
        std::string trigger = "Skok";
        eng::Ref<eng::Animator> animator;
    };
    struct KomponentyNastaveni {
        eng::Ref<eng::NavMeshAgent> navMeshAgent;
    };

    MetodaPresunu typPrechodu = MetodaPresunu::Parabola;
    LinearniNastaveni linearni;
    ParabolaNastaveni parabola;
    KrivkaNastaveni krivka;
    AnimaceNastaveni animace;
    KomponentyNastaveni komponenty;

    void Start() override;

private:
    eng::Routine Linky();
    eng::Routine Primo(eng::Vector3 konec);
    eng::Routine Skok(eng::Vector3 konec);
    eng::Routine PoKrivce(eng::Vector3 konec);
    eng::Vector3 Konec(const eng::OffMeshLinkData& data) const;

    float puvodniParabolaVyska = 0;
    float puvodniParabolaDelkaTrvani = 0;
    eng::Ref<eng::Transform> trAgent;
};

}  // namespace hra
