/*
 * Turns a button press into one analytics event: Proved looks for the manager first, then has
 * Nazev work out the value name from the chosen source. Without a manager the click costs only a
 * warning.
 */
#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsTlacitko.h"

#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"
#include "engine/store/prefs.h"
#include "engine/util/format.h"
#include "engine/util/log.h"

namespace hra {

std::string OzmoAnalyticsTlacitko::Nazev() const {
    switch (nazevPolozky.typPolozky) {
        case TypPolozky::JmenoObjektu: return gameObject().name();
        case TypPolozky::PPInt: return eng::ToString(eng::Prefs::GetInt(nazevPolozky.PPIntKlic));
        case TypPolozky::Vlastni: return nazevPolozky.vlastni;
        // An unknown type gives an empty name, and the event is still sent.
        default: return {};
    }
}

void OzmoAnalyticsTlacitko::Proved() {
    if (!OzmoAnalyticsManager::instance) {
        eng::LogWarningf("OAT: {} nema OzmoAnalyticsManager, udalost {} neodeslana", gameObject().name(), jmenoUdalosti);
        return;
    }
    OzmoAnalyticsManager::instance->Udalost(jmenoUdalosti, Nazev(), "Kliknuto");
}

}  // namespace hra
