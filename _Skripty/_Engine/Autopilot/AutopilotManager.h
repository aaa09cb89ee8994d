#pragma once
// While a corridor block stays inside its own trigger, takes the direction of the first free
// probe (in priority order) and holds it for 0.1 s of game time. Nothing else in the game reads
// the proposal; it is a development aid.
#include <vector>

#include "_Skripty/_Engine/Autopilot/AutopilotTest.h"
#include "engine/core/world.h"

namespace hra {

class AutopilotManager : public eng::Component {
public:
    static constexpr float kDrzeni = 0.1f;

    bool aktivni = true;
    eng::Vector2 vysledek{0, 0};
    std::vector<eng::Ref<AutopilotTest>> autopilottest;
    bool presouvam = false;

    static inline AutopilotManager* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void OnTriggerStay(eng::Collider& other) override;

private:
    eng::Routine Drzeni();

    eng::RoutineHandle drzeni_;
};

}  // namespace hra
