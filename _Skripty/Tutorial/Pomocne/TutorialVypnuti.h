#pragma once
// Leaves the older manager's tutorial on the first press after a minimum time, or by itself
// after a time; both counted in real seconds since the component was enabled.
#include "_Skripty/Tutorial/_OLD/TutorialManager.h"
#include "engine/core/world.h"

namespace hra {

class TutorialVypnuti : public eng::Component {
public:
    float minimalniCas = 2;
    TutorialManager::VypnutiNastaveni autoVypnuti;
    eng::Ref<TutorialManager> tutorialManager;

    // The manager's leave starts the count again.
    void Resetuj() {
        opusteno = false;
        pocitaniCasu = 0;
    }
    bool Opusteno() const { return opusteno; }

    void OnEnable() override { Resetuj(); }
    void Update() override;

private:
    void Opust();

    bool opusteno = false;
    float pocitaniCasu = 0;
};

}  // namespace hra
