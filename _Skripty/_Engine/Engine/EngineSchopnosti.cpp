/*
 * Passes each ability's availability to its touch button and to the cockpit's lamp, skipping
 * whichever is absent, so the buttons still update while there is no cockpit.
 */
#include "_Skripty/_Engine/Engine/EngineSchopnosti.h"

#include "_Skripty/_Engine/Engine/EngineKokpit.h"

namespace hra {
namespace {

void Zobraz(eng::GameObject* go, bool stav) {
    if (go) go->SetActive(stav);
}

}  // namespace

void EngineSchopnosti::NastavSchopnosti(std::optional<bool> turbo, std::optional<bool> zpomaleni) {
    EngineKokpit* kokpit = EngineKokpit::instance;
    if (turbo) {
        // Showing the button again leaves the flag as it is; hiding it clears the flag.
        if (!*turbo) turboTouch = false;
        Zobraz(UI.tlacitkoTurbo.get(), *turbo);
        if (kokpit) Zobraz(kokpit->vlastnosti.kontrolkaTurbo.get(), *turbo);
    }
    if (zpomaleni) {
        if (!*zpomaleni) zpomaleniTouch = false;
        Zobraz(UI.tlacitkoZpomaleni.get(), *zpomaleni);
        if (kokpit) Zobraz(kokpit->vlastnosti.kontrolkaZpomaleni.get(), *zpomaleni);
    }
}

}  // namespace hra
