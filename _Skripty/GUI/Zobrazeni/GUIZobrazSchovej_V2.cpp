/*
 * Proved fires init, checks the optional run counter, evaluates the formula and applies one of the
 * two sets of lists.
 */
#include "_Skripty/GUI/Zobrazeni/GUIZobrazSchovej_V2.h"

namespace hra {

namespace {
// The order must match zobraz::Seznamy; neighbouring lists share a type, so a swap would still
// compile.
zobraz::Seznamy Seznamy(const GUIZobrazSchovej_V2::SplnenoNesplnenoNastaveni& s) {
    return {s.zobraz, s.schovej, s.interaktivuj, s.deinteraktivuj, s.animatorAktivuj, s.animatorDeaktivuj};
}
}  // namespace

bool GUIZobrazSchovej_V2::Proved() {
    init.Invoke();
    bool muze = true;
    if (pocetNacteni.aktivni)
        muze = zobraz::PocitadloDosazeno(zobraz::KlicPocitadla(gameObject().name(), splneno.zobraz, splneno.schovej),
                                         pocetNacteni.pocet);
    // Below the required count the formula is not evaluated and nesplneno applies.
    const bool splnenoNyni = muze && zobraz::Formule(podminky, [](int p) { return zobraz::TestPodminky(p); });
    zobraz::Aplikuj(Seznamy(splnenoNyni ? splneno : nesplneno));
    return splnenoNyni;
}

}  // namespace hra
