#pragma once
// A character on the navigation mesh: drives its agent through one movement behaviour at a
// time, varies its speed a little, feeds the walking speed to its animator, can turn itself,
// repairs a start off the mesh, finds random reachable points and ends its movement for good.
#include <string>
#include <vector>

#include "_Skripty/NavMesh/Chovani/NavMesh_Chovani.h"
#include "_Skripty/Zvuk/Zvuk.h"
#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"

namespace hra {

class NavMesh_ChovaniTrasa;
class NavMesh_ChovaniNahodneChozeni;
class NavMesh_ChovaniUtek;

class NavMesh_Postava_V2 : public eng::Component {
public:
    struct SpousteniNastaveni {
        bool automaticky = true;
        float cekani = 0;
        eng::Event<> metoda;
    };
    struct ChovaniNastaveni {
        struct HledaniNastaveni {
            enum class TypHledani { Vypnuto = 0, Tag = 1, Scena = 2, Parent = 3 };
            TypHledani typ = TypHledani::Vypnuto;
            std::string tag;
        };
        HledaniNastaveni hledani;
        eng::Ref<NavMesh_Chovani> chovani;
    };
    struct AgentNastaveni {
        eng::Vector2 rychlost{0.9f, 1.1f};
        eng::Ref<eng::NavMeshAgent> navMeshAgent;
    };
    struct AnimaceNastaveni {
        struct ParameterNastaveni {
            std::string floatParameter = "Idle Walk";
            bool normalizace = true;
        };
        struct RychlostNastaveni {
            bool rychlostAgenta = true;
            float nasobic = 1;
        };
        bool aktivni = false;
        ParameterNastaveni parameter;
        RychlostNastaveni rychlost;
        eng::Ref<eng::Animator> animator;
    };
    struct ManualniOtaceni {
        enum class OtaceniNastaveni { Vypnuto = 0, NaCil = 1, PodleSmeru = 2 };
        bool aktivni = false;
        OtaceniNastaveni otaceni = OtaceniNastaveni::Vypnuto;
        float rychlost = 15;
    };
    struct Ukonceni {
        struct TagNastaveni {
            bool aktivni = false;
            std::string tag = "Untagged";
        };
        struct AnimatorNastaveni {
            bool aktivni = false;
            std::string setTrigger = "Smrt";
        };
        TagNastaveni tag;
        AnimatorNastaveni animator;
        eng::Ref<Zvuk> zvuk;
        std::vector<eng::Ref<eng::Collider>> collider;
        eng::Event<> metoda;
    };

    SpousteniNastaveni spousteni;
    ChovaniNastaveni chovani;
    AgentNastaveni agent;
    AnimaceNastaveni animace;
    ManualniOtaceni manualniOtaceni;
    Ukonceni ukonceni;

    void NastavChovani();
    void NastavChovani(NavMesh_Chovani* noveChovani);
    void ZrusChovani();
    void DalsiCilManualni() { dalsiCilManualni = true; }
    void ZastavPohyb();
    void PokracujPohyb();
    void UkonciPohyb();
    eng::Transform* VratTransform() const { return tr.get(); }
    bool CilNastaven() const { return cilNastaven; }
    bool PohybUkoncen() const { return pohybUkoncen; }
    // The record whose runner was started last; null after ZrusChovani and the end of movement.
    NavMesh_Chovani* SoucasneChovani() const { return soucasne_.get(); }
    void SetPohybUkoncen(bool ukonceno) { pohybUkoncen = ukonceno; }

    // Used by the behaviour runners.
    void OpravaPozice();
    eng::Vector3 NahodnaPoloha(eng::Vector3 pozice, float rozsah);
    void NastavRychlost();
    // The agent when it is there and enabled, else null.
    eng::NavMeshAgent* AktivniAgent() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    friend class NavMesh_ChovaniTrasa;
    friend class NavMesh_ChovaniNahodneChozeni;
    friend class NavMesh_ChovaniUtek;

    void NajdiChovani();
    void Otaceni(eng::NavMeshAgent& a);
    void AnimaceChuze(const eng::NavMeshAgent& a);
    eng::Routine AutomatickySpusteni();

    bool dalsiCilManualni = false;
    bool pohybUkoncen = false;
    bool cilNastaven = false;
    eng::Vector3 predchoziCilovaPozice{0.f};
    eng::Vector3 prevLoc{0.f};
    bool prevLocNastaven_ = false;
    eng::Ref<eng::Transform> tr;
    eng::Vector3 predchoziPoint{0.f};
    int parametrHash_ = 0;
    eng::Ref<NavMesh_Chovani> soucasne_;
    // Reused by every reachability test.
    eng::NavMeshPath cesta_;
};

}  // namespace hra
