/*
 * Picks a group by name, index or at random, and Zkus rolls its chance before handing over to its
 * Zvuk.
 */
#include "_Skripty/Zvuk/ZvukManager.h"

#include "engine/util/log.h"
#include "engine/util/random.h"

namespace hra {

bool ZvukManager::Zkus(const ZvukSkupina& skupina) {
    // A chance of 1 skips the roll; with 0.25, a roll of 0.3 plays nothing.
    if (skupina.sanceNaPrehrani != 1 && skupina.sanceNaPrehrani < eng::Random::value()) return false;
    if (skupina.zvuk) skupina.zvuk->Proved();
    return true;
}

bool ZvukManager::Proved(const std::string& nazev) {
    if (nazev.empty()) {
        if (zvuk.empty()) {
            eng::LogErrorf("<color=red>ZvukManager {}: zadna skupina k nahodnemu vyberu</color>", name());
            return false;
        }
        // Goes back through the name, so among groups sharing one the first is used.
        return Proved(zvuk[std::size_t(eng::Random::Range(0, int(zvuk.size())))].nazev);
    }
    for (const ZvukSkupina& s : zvuk)
        if (s.nazev == nazev) return Zkus(s);
    return false;
}

bool ZvukManager::Proved() { return Proved(std::string()); }

bool ZvukManager::Proved(int index) {
    if (index < 0 || index >= int(zvuk.size())) {
        eng::LogErrorf("<color=red>ZvukManager {}: skupina {} neexistuje</color>", name(), index);
        return false;
    }
    return Zkus(zvuk[std::size_t(index)]);
}

void ZvukManager::Start() {
    if (opakovani.aktivni) StartRoutine(Opakuj());
}

// Scaled time: a pause stops the repetition.
eng::Routine ZvukManager::Opakuj() {
    while (true) {
        // The interval is drawn anew each round, by default between 2 and 4 seconds.
        co_await eng::WaitSeconds(eng::Random::Range(opakovani.cas.x, opakovani.cas.y));
        Proved();
    }
}

}  // namespace hra
