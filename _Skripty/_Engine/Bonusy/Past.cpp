/*
 * Gives a trap its own movement and its two endings on top of the shared spin and shrink. Both
 * endings count in the same statistic, but only a shot pays points, and only flying in sets off an
 * effect.
 */
#include "_Skripty/_Engine/Bonusy/Past.h"

#include <cmath>

#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Engine/EnginePast.h"
#include "engine/util/random.h"

namespace hra {

void Past::Awake() {
    BonusPredmet::Awake();
    if (!collider) collider = GetComponent<eng::BoxCollider>();
}

// A trap mission makes its traps easier to catch.
void Past::Start() {
    BonusPredmet::Start();
    aplitudaAnimace = eng::Random::Range(0.004f, 0.012f);
    const EngineMise* mise = EngineMise::instance;
    // Each pointer is tested before typ is read, so without a current mission the collider keeps
    // its own size.
    bool misePasti = EngineMise::hrajuMise && mise && mise->soucasnaMise && mise->soucasnaMise->typ == MiseNastaveni::Typ::Past;
    if (misePasti && collider) collider->SetSize({2, 2, 2});
}

void Past::Pohyb() {
    if (Engine::mode == Engine::Mode::Horizon) return;
    eng::Vector3 p = transform().localPosition();
    // The sine is a step added to the current height: with amplitude 0.01 and a sine of 1, the
    // trap rises 0.01 in that frame.
    transform().SetLocalPosition({p.x, p.y + aplitudaAnimace * std::sin(cas), p.z});
}

void Past::Sebrano() {
    Seber();
    PrehrajZvuk();
    if (Engine::instance) Engine::instance->statistika.past += 1;
    if (EnginePast::instance) EnginePast::instance->AktivujNahodnouPast(EnginePast::Typ::Vypnuto);
}

void Past::Zasazeno() {
    Seber();
    Vybuch();
    if (Engine* e = Engine::instance) {
        e->statistika.past += 1;
        e->BonusoveBody(e->bonusBody.past, transform().position());
    }
}

}  // namespace hra
