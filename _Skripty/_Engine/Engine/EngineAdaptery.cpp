/*
 * Passes the moments of a run on to whichever service adapters have a live instance. A missing one
 * is skipped, so callers need no checks of their own.
 */
#include "_Skripty/_Engine/Engine/EngineAdaptery.h"

#include "_Skripty/Externi/Everyplay/EveryplayManager.h"
#include "_Skripty/Externi/IdNet/IdNetManager.h"

namespace hra::adaptery {

void PlayStisknuto() {
    if (IdNetManager::instance) IdNetManager::instance->SchovejGUI();
}

void RunStartuje() {
    if (EveryplayManager::instance) EveryplayManager::instance->Nahravej();
}

void SkoreArkady(int skore) {
    if (IdNetManager* portal = IdNetManager::instance) {
        portal->NastavSkore(skore, true, "Best score");
        portal->PosliSkore();
        portal->PosliSkoreZobrazTabulku();
    }
    if (KongregateManager::instance) KongregateManager::instance->PosliNaServer("Best score", skore);
}

void RunSkoncil(int skore) {
    if (EveryplayManager* nahravani = EveryplayManager::instance) {
        // The score is handed over before Stop, while the recording has not yet been ended.
        nahravani->NastavMetadata(skore);
        nahravani->Stop();
    }
}

}  // namespace hra::adaptery
