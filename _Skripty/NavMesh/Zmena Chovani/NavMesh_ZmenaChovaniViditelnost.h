#pragma once
// A change while the character sees or hears a tagged target; when it loses the target it
// searches the place of loss for a while before changing back.
#include <optional>
#include <string>

#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovani.h"
#include "engine/physics/physics.h"

namespace hra {

class NavMesh_ZmenaChovaniViditelnost : public NavMesh_ZmenaChovani {
public:
    struct HledaniNastaveni {
        eng::Vector2 vzdalenostOdMistaZtraty{1, 1};
        eng::Vector2 hledaniCas{3, 5};
    };
    struct OffsetNastaveni {
        eng::Vector3 agent{0.f};
        eng::Vector3 hledany{0.f};
    };
    struct RozhledNastaveni {
        bool aktivni = false;
        // Kept for the scene data: the front test is the half-space ahead.
        int uhel = 180;
    };
    struct DohledNastaveni {
        bool aktivni = false;
        float vzdalenost = 10;
    };
    struct SluchNastaveni {
        bool aktivni = false;
        float vzdalenost = 3;
    };
    struct Nastaveni {
        std::string tag = "Player";
        float opakovaniTestu = 0.3f;
        HledaniNastaveni hledani;
        OffsetNastaveni offset;
        RozhledNastaveni rozhled;
        DohledNastaveni dohled;
        SluchNastaveni sluch;
    };

    Nastaveni nastaveni;

    bool VidimHrace(float vzdalenost) const;
    bool Rozhled() const;
    bool Dohled(float vzdalenost) const;
    bool Sluch(float vzdalenost) const;
    // The sight line from the character to the target (with their offsets).
    bool VratLinecast(eng::RaycastHit& hit);

    void Start() override;

private:
    eng::Routine Sledovani();
    eng::Routine Hledani();
    bool Vidim();
    eng::Transform* Hledany();

    eng::Ref<eng::Transform> hledany;
    std::optional<bool> tam;
};

}  // namespace hra
