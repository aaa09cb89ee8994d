/*
 * The tagged object's first entry starts a delayed launch, and its exit stops that routine unless
 * spoustejPoOpusteni is set. The flags are never reset, so the zone works once: leaving early uses
 * it up.
 */
#include "_Skripty/Tutorial/Pomocne/TutorialSpust.h"

#include "engine/physics/collider.h"

namespace hra {

void TutorialSpust::OnTriggerEnter(eng::Collider& other) {
    if (volano || other.gameObject().tag() != tagHrace) return;
    volano = true;
    spusteni_ = StartRoutine(Spusteni());
}

void TutorialSpust::OnTriggerExit(eng::Collider& other) {
    if (spoustejPoOpusteni || !volano || opusteno || other.gameObject().tag() != tagHrace) return;
    opusteno = true;
    StopRoutine(spusteni_);
}

eng::Routine TutorialSpust::Spusteni() {
    co_await eng::WaitSeconds(cekani);
    if (tutorialManager) tutorialManager->SpustTutorial(0, vynutZobrazeni);
}

}  // namespace hra
