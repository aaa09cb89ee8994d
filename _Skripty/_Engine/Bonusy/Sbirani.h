#pragma once
// A collectible: flown into, it gives bonus points; shot, it only explodes.
#include "_Skripty/_Engine/Bonusy/BonusPredmet.h"

namespace hra {

class Sbirani : public BonusPredmet {
protected:
    void Sebrano() override;
    void Zasazeno() override;
};

}  // namespace hra
