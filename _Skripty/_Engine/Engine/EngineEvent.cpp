/*
 * Switches the game into one of two event modes and back. Entering one raises its flag, sets up
 * the garage and opens the shared event panel with the ranking of that mode. UkonciEventy takes
 * back the flags, the garage setup and the mode for both events at once, whichever was active.
 */
#include "_Skripty/_Engine/Engine/EngineEvent.h"

#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineGarage.h"
#include "_Skripty/_Engine/Engine/EngineSkore.h"
#include "engine/util/log.h"

namespace hra {
namespace {

void ZobrazEventy(Engine::Mode mode) {
    // Set before the panel opens, so code run by its opening already sees the event mode.
    Engine::mode = mode;
    if (PanelManager::instance) PanelManager::instance->ZobrazPanel(std::string("Eventy"));
    if (EngineSkore::instance) EngineSkore::instance->VratTopSeznam(int(mode));
}

}  // namespace

void EngineEvent::ProvedKOTH() {
    KOTHAktivni = true;
    if (EngineGarage::instance) EngineGarage::instance->ModeKingOfTheHill();
    ZobrazEventy(Engine::Mode::KOTH);
    eng::Log("<color=white>AKTIVUJI KOTH</color>");
}

void EngineEvent::ProvedMoS() {
    MoSAktivni = true;
    if (EngineGarage::instance) EngineGarage::instance->ModeMasterOfSpeed();
    ZobrazEventy(Engine::Mode::MOS);
    eng::Log("<color=white>AKTIVUJI MOS</color>");
}

void EngineEvent::UkonciEventy() {
    KOTHAktivni = false;
    MoSAktivni = false;
    if (EngineGarage::instance) EngineGarage::instance->ModeClassic();
    Engine::mode = Engine::Mode::Explorer;
    eng::Log("<color=white>DEAKTIVUJI EVENTY</color>");
}

void EngineEvent::UkonciKOTH() {
    eng::Log("<color=red>STARE</color>");
    UkonciEventy();
}

void EngineEvent::EventSkokDoMenu(eng::Button* button) {
    if (prvniSkokDoEventu) return;
    // Raised before the wait begins, so a second call during it is ignored too.
    prvniSkokDoEventu = true;
    StartRoutine(Stiskni(button));
}

eng::Routine EngineEvent::Stiskni(eng::Ref<eng::Button> button) {
    for (int i = 0; i < 3; ++i) co_await eng::EndOfFrame{};
    // Tested after the wait, because the button may have been destroyed in those three frames.
    if (button) button->onClick.Invoke();
}

}  // namespace hra
