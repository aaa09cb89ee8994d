#pragma once
// Flight from a threat that comes within a distance.
#include <string>

#include "_Skripty/NavMesh/Chovani/NavMesh_Chovani.h"
#include "engine/core/event.h"

namespace hra {

class NavMesh_Postava_V2;

class NavMesh_ChovaniUtek : public NavMesh_Chovani {
public:
    struct ObjektNastaveni {
        std::string tag = "Player";
        eng::Ref<eng::Transform> objekt;
    };
    struct VzdalenostNastaveni {
        float opakovaniTestu = 1;
        float utek = 10;
        float cil = 2;
    };

    eng::Event<> init;
    bool autoZastav = true;
    ObjektNastaveni objekt;
    VzdalenostNastaveni vzdalenost;

    eng::Routine Beh(NavMesh_Postava_V2& postava);
    // Where to run from the threat at t for a character at p, given the previous destination.
    static eng::Vector3 CilUteku(eng::Vector3 t, eng::Vector3 p, eng::Vector3 predchozi);

    void Awake() override;

private:
    eng::Transform* Hrozba();
};

}  // namespace hra
