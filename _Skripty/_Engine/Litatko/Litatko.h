#pragma once
// One flying machine: its type and speeds, and whether it is the one flying. The machine
// does not move itself: the run controller reads RychlostLetu each physics step and drives
// the body the machine hangs under. Least form: hover, lean, cockpit, gun, abilities and the
// crash come with the full machine.
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/core/world.h"

namespace hra {

class Litatko : public eng::Component {
public:
    struct Rychlost {
        float let = 40;
        float zataceni = 40;
        float nabehAnimace = 2;
    };

    Engine::Mode typ = Engine::Mode::Explorer;
    Rychlost rychlost;
    bool aktivni = false;
    float rychlostLetu = 0;
    float rychlostLetuZakladni = 0;

    bool Aktivni() const { return aktivni; }
    void SetAktivni(bool stav) { aktivni = stav; }
    // The stored speed times the turbo factor; without abilities the factor is 1.
    float RychlostLetu() const { return rychlostLetu; }
    void SetRychlostLetu(float r) { rychlostLetu = r; }
    float RychlostLetuZakladni() const { return rychlostLetuZakladni; }
    void SetRychlostLetuZakladni(float r) { rychlostLetuZakladni = r; }
};

}  // namespace hra
