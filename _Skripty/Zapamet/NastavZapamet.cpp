/*
 * Applies the configured entries to the plain or protected store and logs each one. No marker of
 * earlier runs is kept, so every run overwrites what was stored since.
 */
#include "_Skripty/Zapamet/NastavZapamet.h"

#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"

namespace hra {

void NastavZapamet::Proved() {
    // Entries run in list order, so for a repeated key in the same store the last one decides.
    for (const UkladaneHodnoty& h : ukladaneHodnoty) Aplikuj(h);
}

void NastavZapamet::Aplikuj(const UkladaneHodnoty& h) {
    using Typ = UkladaneHodnoty::Typ;
    using eng::Prefs;
    using eng::ProtectedPrefs;
    // The type selects both the store and the operation: Delete removes the key through Prefs
    // only, EncryptedDelete through ProtectedPrefs only.
    switch (h.typ) {
        case Typ::String: Prefs::SetString(h.klic, h.stringHodnota); break;
        case Typ::Float: Prefs::SetFloat(h.klic, h.floatHodnota); break;
        case Typ::Int: Prefs::SetInt(h.klic, h.intHodnota); break;
        case Typ::Delete: Prefs::DeleteKey(h.klic); break;
        case Typ::EncryptedString: ProtectedPrefs::SetString(h.klic, h.stringHodnota); break;
        case Typ::EncryptedFloat: ProtectedPrefs::SetFloat(h.klic, h.floatHodnota); break;
        case Typ::EncryptedInt: ProtectedPrefs::SetInt(h.klic, h.intHodnota); break;
        case Typ::EncryptedDelete: ProtectedPrefs::DeleteKey(h.klic); break;
    }
    // Plain and protected variants share a message; the default branch serves the two deletes.
    switch (h.typ) {
        case Typ::String:
        case Typ::EncryptedString: eng::Logf("NastavZapamet: {} | {}", h.klic, h.stringHodnota); break;
        case Typ::Float:
        case Typ::EncryptedFloat: eng::Logf("NastavZapamet: {} | {}", h.klic, h.floatHodnota); break;
        case Typ::Int:
        case Typ::EncryptedInt: eng::Logf("NastavZapamet: {} | {}", h.klic, h.intHodnota); break;
        default: eng::Logf("NastavZapamet: smazano {}", h.klic); break;
    }
}

}  // namespace hra
