/*
 * Turns the probes' free flags into one short-lived direction.
 */
#include "_Skripty/_Engine/Autopilot/AutopilotManager.h"

namespace hra {

void AutopilotManager::OnTriggerStay(eng::Collider& other) {
    // While a direction is held, further contacts are ignored, so it can't change midway.
    if (!aktivni || presouvam || !other.gameObject().CompareTag(AutopilotTest::kTagBloku)) return;
    for (const eng::Ref<AutopilotTest>& test : autopilottest) {
        if (!test || !test->volno) continue;
        vysledek = test->vysledek;
        presouvam = true;
        StopRoutine(drzeni_);
        drzeni_ = StartRoutine(Drzeni());
        return;
    }
}

eng::Routine AutopilotManager::Drzeni() {
    co_await eng::WaitSeconds(kDrzeni);
    presouvam = false;
    // After the hold, zero again means no proposal.
    vysledek = {0, 0};
}

}  // namespace hra
