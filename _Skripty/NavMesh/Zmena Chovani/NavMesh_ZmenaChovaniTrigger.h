#pragma once
// A change while a tagged collider is inside the switch's trigger volume.
#include <string>

#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovani.h"
#include "engine/physics/collider.h"

namespace hra {

class NavMesh_ZmenaChovaniTrigger : public NavMesh_ZmenaChovani {
public:
    struct Nastaveni {
        std::string tag = "Player";
    };

    Nastaveni nastaveni;

    void Start() override { Inicializace(); }
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace hra
