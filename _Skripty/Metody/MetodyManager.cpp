/*
 * Proved calls the list at once or through a delayed routine, and Zavolej applies the run limit in
 * both cases.
 */
#include "_Skripty/Metody/MetodyManager.h"

namespace hra {

void MetodyManager::Proved() {
    if (cekamNaProvedeni_) return;
    if (cekani.aktivni && gameObject().activeInHierarchy()) StartRoutine(Cekej());
    else Zavolej();
}

eng::Routine MetodyManager::Cekej() {
    cekamNaProvedeni_ = true;
    co_await eng::WaitRealSeconds(cekani.cas);
    // The waiting flag is still set here, so a Proved call from within the list is ignored.
    Zavolej();
    cekamNaProvedeni_ = false;
}

void MetodyManager::Zavolej() {
    if (pocetProvedeni.aktivni) {
        if (kolikratProvedeno_ >= pocetProvedeni.maximalni) return;
        ++kolikratProvedeno_;
    }
    metoda.Invoke();
}

}  // namespace hra
