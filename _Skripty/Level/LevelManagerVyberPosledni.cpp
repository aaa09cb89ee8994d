/*
 * Waits for the end of the frame, then selects every playable button in list order, so the last
 * one keeps the selection; without a menu or event system nothing happens.
 */
#include "_Skripty/Level/LevelManagerVyberPosledni.h"

#include "_Skripty/Level/LevelManager.h"
#include "engine/ui/event_system.h"

namespace hra {

eng::Routine LevelManagerVyberPosledni::Vyber() {
    co_await eng::EndOfFrame{};
    LevelManager* lm = levelManager.get();
    eng::EventSystem* es = eng::EventSystem::current();
    if (!lm || !es) co_return;
    for (const LevelManager::Level& l : lm->level) {
        LevelSpousteni_V2* b = l.levelSpousteni.get();
        if (b && (b->LevelOdemcen() || b->LevelSplnen())) es->SetSelectedGameObject(&b->gameObject());
    }
}

}  // namespace hra
