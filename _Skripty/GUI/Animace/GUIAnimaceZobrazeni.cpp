#include "_Skripty/GUI/Animace/GUIAnimaceZobrazeni.h"

namespace hra {

void GUIAnimaceZobrazeni::Proved() {
    for (int i = 0; i < int(GUIPrvky.size()); ++i) {
        if (GUIPrvky[i].zobraz) StartRoutine(Viditelnost(i, GUIPrvky[i].zobrazCas, true));
        if (GUIPrvky[i].schovej) StartRoutine(Viditelnost(i, GUIPrvky[i].schovejCas, false));
    }
}

void GUIAnimaceZobrazeni::ProvadeniNaKonec() {
    StopAllRoutines();
    for (const GUIPrvkyNastaveni& p : GUIPrvky) {
        if (p.zobraz && p.schovej) Nastav(p, p.zobrazCas > p.schovejCas);
        else if (p.zobraz || p.schovej) Nastav(p, p.zobraz);
    }
}

// The counter takes the starting frame too, so a delay of 0 acts at once.
eng::Routine GUIAnimaceZobrazeni::Viditelnost(int prvek, float cas, bool zobrazit) {
    for (float t = eng::Time::unscaledDeltaTime(); t < cas; t += eng::Time::unscaledDeltaTime())
        co_await eng::NextFrame{};
    Nastav(GUIPrvky[prvek], zobrazit);
}

void GUIAnimaceZobrazeni::Nastav(const GUIPrvkyNastaveni& prvek, bool zobrazit) {
    for (const auto& o : prvek.GUI)
        if (o) o->SetActive(zobrazit);
}

}  // namespace hra
