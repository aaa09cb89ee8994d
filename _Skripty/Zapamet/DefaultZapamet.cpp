/*
 * Brings stored settings up to the configured versions. Proved compares each record with the
 * marker kept under its key plus "_verze", then deletes the key or lets Zapis write the value.
 */
#include "_Skripty/Zapamet/DefaultZapamet.h"

#include "engine/store/prefs.h"
#include "engine/util/format.h"
#include "engine/util/log.h"

namespace hra {

void DefaultZapamet::Proved() {
    for (const PPNastaveni& z : zapamet) {
        std::string klicVerze = z.klic + "_verze";
        // Any difference triggers the record, a lower number too. A missing marker also does, so a
        // record at version 0 still runs once.
        if (eng::Prefs::HasKey(klicVerze) && eng::Prefs::GetInt(klicVerze) == z.verze) continue;
        eng::Prefs::SetInt(klicVerze, z.verze);
        if (z.smazPP) {
            eng::Prefs::DeleteKey(z.klic);
            eng::Logf("PP Mazu: {}", z.klic);
            continue;
        }
        Zapis(z);
    }
}

void DefaultZapamet::Zapis(const PPNastaveni& z) {
    using Typ = PPNastaveni::Typ;
    Typ typ = z.typ;
    // The first filled field wins: string, int, then float. A float of 0.005 counts as unset, so
    // storing zero or an empty string needs an explicit type.
    if (typ == Typ::Automaticky) {
        if (!z.stringHodnota.empty()) typ = Typ::String;
        else if (z.intHodnota != 0) typ = Typ::Int;
        else if (z.floatHodnota < -0.01f || z.floatHodnota > 0.01f) typ = Typ::Float;
        else return;
    }
    std::string hodnota;
    switch (typ) {
        case Typ::String:
            eng::Prefs::SetString(z.klic, z.stringHodnota);
            hodnota = z.stringHodnota;
            break;
        case Typ::Int:
            eng::Prefs::SetInt(z.klic, z.intHodnota);
            hodnota = eng::ToString(z.intHodnota);
            break;
        default:
            eng::Prefs::SetFloat(z.klic, z.floatHodnota);
            hodnota = eng::ToString(z.floatHodnota);
            break;
    }
    eng::Logf("PP Default: {} | {}", z.klic, hodnota);
}

}  // namespace hra
