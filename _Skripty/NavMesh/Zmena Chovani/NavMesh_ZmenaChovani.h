#pragma once
// What a behaviour switch changes on its character when its condition starts (aktivni) and
// ends (neaktivni): the behaviour, the agent's speeds, an animation trigger and speed, a sound
// and a scene event. One change at a time; a later request waits for the one under way.
#include <string>

#include "_Skripty/NavMesh/Chovani/NavMesh_Chovani.h"
#include "_Skripty/Zvuk/Zvuk.h"
#include "engine/core/event.h"
#include "engine/nav/nav_mesh.h"

namespace hra {

class NavMesh_Postava_V2;

class NavMesh_ZmenaChovani : public eng::Component {
public:
    struct ZmenaNastaveni {
        struct ChovaniNastaveni {
            bool nemenit = false;
            bool aktivni = false;
            eng::Ref<NavMesh_Chovani> chovani;
        };
        struct RychlostNastaveni {
            bool nemenit = false;
            bool aktivni = false;
            eng::Vector2 nasobic{1.9f, 2.1f};
        };
        struct CasNastaveni {
            bool aktivni = false;
            eng::Vector2 aktivace{0, 0};
        };
        struct DosazitelnostNastaveni {
            struct HledejCil {
                bool aktivni = false;
                std::string tag = "Player";
            };
            bool aktivni = false;
            HledejCil hledejCil;
            eng::Ref<eng::Transform> cil;
        };
        struct AnimaceNastaveni {
            struct AnimatorNastaveni {
                struct Varianty {
                    bool aktivni = false;
                    int pocet = 2;
                    std::string intParameter = "Attack Sort";
                };
                bool aktivni = false;
                std::string trigger = "Attack";
                Varianty varianty;
            };
            struct RychlostNastaveni {
                bool nemenit = false;
                bool aktivni = false;
                float nasobic = 1;
            };
            AnimatorNastaveni animator;
            RychlostNastaveni rychlost;
        };
        struct ZvukNastaveni {
            bool aktivni = false;
            eng::Ref<Zvuk> zvuk;
        };

        ChovaniNastaveni chovani;
        RychlostNastaveni rychlost;
        CasNastaveni cas;
        DosazitelnostNastaveni dosazitelnost;
        AnimaceNastaveni animace;
        ZvukNastaveni zvuk;
        eng::Event<> metody;
    };
    struct KomponentyNastaveni {
        eng::Ref<NavMesh_Postava_V2> postava;
    };

    std::string popis;
    bool zapnuto = true;
    ZmenaNastaveni aktivni;
    ZmenaNastaveni neaktivni;
    KomponentyNastaveni komponenty;

    void Zmena();
    void ZmenaZpet();
    void Zapnuto(bool stav) { zapnuto = stav; }
    void Inicializace();
    bool Init() const { return init; }
    // A change is under way (waiting for its delay or for another change).
    bool MenimChovani() const { return !muzuZmenit; }

    void OnDisable() override;

protected:
    // The change routine: the record N of a change, or of a change back.
    eng::Routine ZmenaRutina(bool zpet);
    // The character's movement has ended for good (or it is gone).
    bool Ukonceno() const;
    eng::Transform* Postava() const;

private:
    eng::Routine HledejCil(ZmenaNastaveni* n);
    void Proved(ZmenaNastaveni& n, bool zpet);

    float puvodniAgentSpeed = 0;
    float puvodniAgentAngularSpeed = 0;
    float puvodniAgentAcceleration = 0;
    float puvodniAnimatorSpeed = 1;
    bool init = false;
    bool muzuZmenit = true;
    // Which change routine holds the mark (0: none).
    int drzitel_ = 0;
    int posledniId_ = 0;
    eng::NavMeshPath cesta_;
};

}  // namespace hra
