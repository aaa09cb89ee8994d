/*
 * Runs a per-frame clock that calls Zmena at one drawn time and ZmenaZpet at a later one, until
 * the character's movement ends.
 */
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovaniCas.h"

#include "engine/core/time.h"
#include "engine/util/random.h"

namespace hra {

void NavMesh_ZmenaChovaniCas::Start() {
    Inicializace();
    StartRoutine(Hodiny());
}

// Without a change back its time B stays unset, so the change comes once the clock reaches A.
eng::Routine NavMesh_ZmenaChovaniCas::Hodiny() {
    co_await eng::WaitUntil([this] { return Init(); });
    float hodiny = 0;
    float a = eng::Random::Range(nastaveni.aktivni.cas.x, nastaveni.aktivni.cas.y);
    float b = eng::Random::Range(nastaveni.neaktivni.cas.x, nastaveni.neaktivni.cas.y);
    bool zmeneno = false;
    while (!Ukonceno()) {
        hodiny += eng::Time::deltaTime();
        // With a = 2 and b = 5 the change comes at 2 and the return at 5; with b at or below a, no
        // change comes. Both times are drawn once, so repeated cycles reuse them.
        bool predB = !nastaveni.neaktivni.aktivni || hodiny < b;
        if (nastaveni.aktivni.aktivni && !zmeneno && a <= hodiny && predB) {
            zmeneno = true;
            Zmena();
        }
        if (nastaveni.neaktivni.aktivni && zmeneno && hodiny >= b) {
            zmeneno = false;
            ZmenaZpet();
            if (nastaveni.cykluj) hodiny = 0;
        }
        co_await eng::NextFrame();
    }
}

}  // namespace hra
