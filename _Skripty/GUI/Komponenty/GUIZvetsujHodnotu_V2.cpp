/*
 * Counts a shown number toward cislo_ by a share of the remaining distance each frame, while the
 * fill follows at its own steady rate. The base class calls AktualizujHodnoty every frame; that
 * step moves both numbers, switches the sound and ends by writing the text.
 */
#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu_V2.h"

#include "engine/core/time.h"
#include "engine/math/math.h"

namespace hra {

void GUIZvetsujHodnotu_V2::OnEnable() {
    if (onEnableReset) ResetujPocitani();
    if (komponenty.GUILokalizaceText) maska.textCisla = komponenty.GUILokalizaceText->VratLokalizaci(maska.textCisla);
    casAnimace = 0;
    // The reset above may already have written the text from the old template, so the next write
    // is forced.
    napis.Zneplatni();
}

void GUIZvetsujHodnotu_V2::NastavPocatecniHodnotu(float pocatecniHodnota) {
    NastavPocatek(pocatecniHodnota);
    // With the target equal to the start, the update below finds nothing to count and leaves the
    // sound off.
    cislo_ = pocatecniHodnota;
    AktualizujHodnoty();
}

// The number eases toward the target; a count still running after the longest animation time
// jumps the rest of the way.
void GUIZvetsujHodnotu_V2::AktualizujHodnoty() {
    float dt = eng::Time::unscaledDeltaTime();
    if (cisloPocitadlo != cislo_ && casAnimace <= maximalniDobaAnimace) {
        NastavZvuk(true);
        // With a speed of 5 and a frame of 0.02 s the share is 0.1: from 0 toward 300 the number
        // goes to 30, then 57. The clamp to 1 keeps a long frame from passing the target.
        cisloPocitadlo += (cislo_ - cisloPocitadlo) * eng::Clamp01(dt * rychlost.cislo);
        casAnimace += dt;
    } else {
        NastavZvuk(false);
        // Cleared on arrival, so the next target gets the full animation time.
        casAnimace = 0;
        cisloPocitadlo = cislo_;
    }
    if (eng::Image* p = komponenty.progress.get()) {
        cisloAnimace = eng::MoveTowards(cisloAnimace, cislo_, dt * rychlost.progress);
        zvetsuj::NastavVypln(*p, cisloAnimace, rozsah.minimum, rozsah.maximum);
    }
    NastavText();
}

void GUIZvetsujHodnotu_V2::NastavText() {
    if (eng::Text* t = komponenty.text.get()) {
        napis.Zapis(*t, maska.textCisla, maska.maskaCisla, maska.maskaCislaMaximum, cisloPocitadlo, format,
                    rozsah.maximum);
    }
}

void GUIZvetsujHodnotu_V2::NastavZvuk(bool stav) {
    zvetsuj::NastavZvuk(zvuk.aktivace, zvuk.audioSource.get(), stav);
}

}  // namespace hra
