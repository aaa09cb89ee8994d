/*
 * Switches groups of objects on or off at random, once per call. The first class rolls a chance,
 * for the group or for each object, and gives the second list the opposite state. The second class
 * puts its listed objects in the state opposite to the target, then draws entries until the wanted
 * number is reached.
 */
#include "_Skripty/Nahodne/NahodnaZobrazeni.h"

#include "engine/util/log.h"
#include "engine/util/random.h"

namespace hra {

void NahodnaZobrazeni::Proved() {
    for (const Objekty& g : objekty) {
        bool zobraz = g.zobrazSchovej == ZobrazSchovej::Zobraz;
        // With one roll for the group, a failed roll leaves both lists as they are: at a chance of
        // 0.3, a roll of 0.5 skips the group.
        if (!g.sanceNaObjekt && eng::Random::value() > g.sanceProvedeni) continue;
        auto kostka = [&] { return !g.sanceNaObjekt || eng::Random::value() <= g.sanceProvedeni; };
        for (const auto& o : g.objekt)
            if (o && kostka()) o->SetActive(zobraz);
        for (const auto& o : g.objektPrehozeni)
            if (o && kostka()) o->SetActive(!zobraz);
    }
}

std::vector<eng::GameObject*> NahodnaZobrazeniPocet::Proved() {
    // Every group is reset before the first draw, so an object listed in two groups is not reset
    // after an earlier group has switched it.
    for (const Objekty& g : objekty)
        for (const auto& o : g.objekt)
            if (o) o->SetActive(g.zobrazSchovej != ZobrazSchovej::Zobraz);
    std::vector<eng::GameObject*> prepnute;
    for (const Objekty& g : objekty) {
        if (g.pocet > int(g.objekt.size())) {
            eng::LogError("<color=red>Nemuzu chtit provadet na vice objektech nez mam!</color>");
            continue;
        }
        // The list holds at least pocet entries here, so a positive count also means that Vyber
        // draws from a non-empty range.
        if (g.pocet > 0) Vyber(g, prepnute);
    }
    return prepnute;
}

// A pick of an object already switched picks again; a pick of an empty entry counts. The
// guard ends a group that cannot finish.
void NahodnaZobrazeniPocet::Vyber(const Objekty& g, std::vector<eng::GameObject*>& prepnute) {
    bool cil = g.zobrazSchovej == ZobrazSchovej::Zobraz;
    int napocitano = 0, vyberu = 0;
    while (napocitano < g.pocet) {
        eng::GameObject* o = g.objekt[std::size_t(eng::Random::Range(0, int(g.objekt.size())))].get();
        if (!o) {
            ++napocitano;
            continue;
        }
        // Draws of empty entries do not count towards the limit. Objects switched before it is
        // reached stay switched and stay in the result.
        if (++vyberu > 1000) {
            eng::LogError("<color=red>Ochrana pretekla!</color>");
            return;
        }
        if (o->activeSelf() == cil) continue;
        o->SetActive(cil);
        prepnute.push_back(o);
        ++napocitano;
    }
}

}  // namespace hra
