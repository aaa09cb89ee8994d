#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/math.h"

namespace hra {

void GUIZvetsujHodnotu::OnEnable() {
    if (onEnableReset) ResetujPocitani();
    if (GUILokalizaceText) textCisla = GUILokalizaceText->VratLokalizaci(textCisla);
    napis.Zneplatni();
}

void GUIZvetsujHodnotu::NastavPocatecniHodnotu(float pocatecniHodnota) {
    NastavPocatek(pocatecniHodnota);
    cislo = pocatecniHodnota;
    AktualizujHodnoty();
}

// Far from the target (more than a tenth of the maximum) the number counts at a steady rate;
// near it, it jumps. A step that would pass the target stops on it, so a range whose maximum
// is 0 or below (no near band) still settles instead of swinging about the target, and once
// on it the number has arrived.
void GUIZvetsujHodnotu::AktualizujHodnoty() {
    float dt = eng::Time::unscaledDeltaTime();
    float pasmo = 0.1f * cisloMaximum;
    bool daleko = cislo != cisloPocitadlo && (cislo < cisloPocitadlo - pasmo || cislo > cisloPocitadlo + pasmo);
    NastavZvuk(daleko);
    cisloPocitadlo = daleko ? eng::MoveTowards(cisloPocitadlo, cislo, dt * rychlostCisla) : cislo;
    if (eng::Image* p = progress.get()) {
        cisloAnimace = eng::MoveTowards(cisloAnimace, cislo, dt * rychlostProgressu);
        zvetsuj::NastavVypln(*p, cisloAnimace, cisloMinimum, cisloMaximum);
    }
    NastavText();
}

void GUIZvetsujHodnotu::NastavText() {
    eng::Text* t = text.get();
    if (!t) return;
    float ukazane = celeCislo ? std::trunc(cisloPocitadlo) : cisloPocitadlo;
    napis.Zapis(*t, textCisla, maskaCisla, maskaCislaMaximum, ukazane, format, cisloMaximum);
}

void GUIZvetsujHodnotu::NastavZvuk(bool stav) { zvetsuj::NastavZvuk(zvuk, audioSource.get(), stav); }

}  // namespace hra
