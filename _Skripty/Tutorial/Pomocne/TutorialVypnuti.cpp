/*
 * Leaves the tutorial when the automatic time is up or on a press, whichever comes first. Neither
 * is tested before minimalniCas, so an automatic time of 1 with a minimum of 2 leaves at 2.
 */
#include "_Skripty/Tutorial/Pomocne/TutorialVypnuti.h"

#include "_Skripty/Tutorial/TutorialManager_V2.h"

namespace hra {

void TutorialVypnuti::Update() {
    pocitaniCasu += eng::Time::unscaledDeltaTime();
    if (pocitaniCasu < minimalniCas || opusteno) return;
    if (autoVypnuti.aktivni && pocitaniCasu >= autoVypnuti.cas) {
        if (tutorialManager) tutorialManager->OpustTutorial();
        opusteno = true;
        return;
    }
    if (TutorialStiskOpusteni()) Opust();
}

// Marked before the manager leaves, which resets every detector again.
void TutorialVypnuti::Opust() {
    opusteno = true;
    if (tutorialManager) tutorialManager->OpustTutorial();
}

}  // namespace hra
