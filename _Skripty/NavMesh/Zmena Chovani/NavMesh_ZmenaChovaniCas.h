#pragma once
// A change after a random time A and a change back at a random time B, optionally repeating.
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovani.h"

namespace hra {

class NavMesh_ZmenaChovaniCas : public NavMesh_ZmenaChovani {
public:
    struct Okamzik {
        bool aktivni = false;
        eng::Vector2 cas{0, 0};
    };
    struct Nastaveni {
        bool cykluj = false;
        Okamzik aktivni;
        Okamzik neaktivni;
    };

    Nastaveni nastaveni;

    void Start() override;

private:
    eng::Routine Hodiny();
};

}  // namespace hra
