#pragma once
// A trigger zone that starts the older manager's tutorial a while after the player enters it,
// unless the player leaves first.
#include <string>

#include "_Skripty/Tutorial/_OLD/TutorialManager.h"
#include "engine/core/world.h"

namespace hra {

class TutorialSpust : public eng::Component {
public:
    float cekani = 10;  // scaled seconds
    bool spoustejPoOpusteni = false;
    std::string tagHrace = "Player";
    bool vynutZobrazeni = true;
    eng::Ref<TutorialManager> tutorialManager;

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    eng::Routine Spusteni();

    eng::RoutineHandle spusteni_;
    bool volano = false;
    bool opusteno = false;
};

}  // namespace hra
