#pragma once
// A change while a tagged target is nearer (or farther) than a random threshold.
#include <string>

#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovani.h"

namespace hra {

class NavMesh_ZmenaChovaniVzdalenost : public NavMesh_ZmenaChovani {
public:
    enum class PorovnaniVzdalenost { MensiNez = 0, VetsiNez = 1 };
    struct Nastaveni {
        std::string tag = "Player";
        float opakovaniTestu = 0.3f;
        PorovnaniVzdalenost porovnani = PorovnaniVzdalenost::MensiNez;
        eng::Vector2 vzdalenost{6, 8};
    };

    Nastaveni nastaveni;

    void Start() override;

private:
    eng::Routine Sledovani();
};

}  // namespace hra
