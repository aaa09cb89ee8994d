/*
 * Logs a warning half a second after enabling if volaniKlavesou.aktivni is set, keeping the handle
 * so OnDisable can stop it.
 */
#include "_Skripty/GUI/Komponenty/_OLD/GUIOnClickTlacitko.h"

#include "engine/util/log.h"

namespace hra {

void GUIOnClickTlacitko::OnEnable() {
    if (volaniKlavesou.aktivni) hlaseni_ = StartRoutine(Nahlas());
}

eng::Routine GUIOnClickTlacitko::Nahlas() {
    co_await eng::WaitRealSeconds(0.5);
    eng::Log("<color=red>GUIOnClick vola klavesu, nefunkcni metodou (NIS neni podporovan, pouzij V2)</color>");
}

}  // namespace hra
