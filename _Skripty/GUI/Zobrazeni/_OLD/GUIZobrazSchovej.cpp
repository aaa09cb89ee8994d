/*
 * Turns the load counter and the formula into one outcome and applies one of the two groups of six
 * lists.
 */
#include "_Skripty/GUI/Zobrazeni/_OLD/GUIZobrazSchovej.h"

namespace hra {

bool GUIZobrazSchovej::Proved() {
    bool muze = true;
    // Each run adds a load, even if the formula then fails; below pocetNacteni the formula is not
    // tested.
    if (testujNacteni) muze = zobraz::PocitadloDosazeno(zobraz::KlicPocitadla(gameObject().name(), zobraz, schovej), pocetNacteni);
    const bool splneno = muze && zobraz::Formule(podminky, [](int p) { return zobraz::TestPodminky(p, true); });
    if (splneno)
        zobraz::Aplikuj({zobraz, schovej, interaktivuj, deinteraktivuj, animatorAktivuj, animatorDeaktivuj});
    else
        zobraz::Aplikuj({zobrazNesplneno, schovejNesplneno, interaktivujNesplneno, deinteraktivujNesplneno,
                         animatorAktivujNesplneno, animatorDeaktivujNesplneno});
    return splneno;
}

}  // namespace hra
