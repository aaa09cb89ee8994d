/*
 * Counts presses and, once enough have come, runs the events and the optional dialog, while a
 * timer sets the count back to 0.
 */
#include "_Skripty/GUI/Komponenty/GUITajneTlacitko.h"

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "engine/util/log.h"

namespace hra {

void GUITajneTlacitko::Proved() {
    ++pocetZmacknuti;
    if (pocetZmacknuti >= pocetPotrebnychZmacknuti) {
        // The count stays, so each further press within the window activates again.
        metody.Invoke();
        if (dialog.aktivni) DialogManager::Zobraz(dialog.text);
        eng::Log("GUITajneTlacitko: Aktivovano");
        return;
    }
    eng::Logf("GUITajneTlacitko: Pocet zmacknuti: {}", pocetZmacknuti);
    // One timer at a time: presses made while it runs don't prolong the window.
    if (!odpocetVolan) StartRoutine(Odpocet());
}

eng::Routine GUITajneTlacitko::Odpocet() {
    odpocetVolan = true;
    // The needed count doubles as the seconds, so 10 presses get 10 seconds.
    co_await eng::WaitRealSeconds(pocetPotrebnychZmacknuti);
    pocetZmacknuti = 0;
    eng::Log("GUITajneTlacitko: Nebylo stihnuto, resetuji");
    odpocetVolan = false;
}

}  // namespace hra
