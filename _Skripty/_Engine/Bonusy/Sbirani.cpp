/*
 * Both endings shrink the object away first; only the one for flying in touches the statistics and
 * the score.
 */
#include "_Skripty/_Engine/Bonusy/Sbirani.h"

#include "_Skripty/_Engine/Engine/Engine.h"

namespace hra {

void Sbirani::Sebrano() {
    Seber();
    PrehrajZvuk();
    if (Engine* e = Engine::instance) {
        e->statistika.sbirani += 1;
        e->BonusoveBody(e->bonusBody.sbirani, transform().position());
    }
}

void Sbirani::Zasazeno() {
    Seber();
    Vybuch();
}

}  // namespace hra
