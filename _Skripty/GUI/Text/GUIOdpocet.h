#pragma once
// A countdown in real time (it runs while the game is paused) whose events fire at zero.
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace hra {

class GUIOdpocet : public eng::Component {
public:
    enum class AutoProvadeni { Vypnuto = 0, Awake = 1, Start = 2 };

    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;
    float cas = 3;
    int pocetDesetinnychMist = 0;
    eng::Event<> metody;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::GameObject> pomocny;

    void Proved(float casOverride = 0);

    void Awake() override {
        if (autoProvadeni == AutoProvadeni::Awake) Proved();
    }
    void Start() override {
        if (autoProvadeni == AutoProvadeni::Start) Proved();
    }

private:
    eng::Routine Odpocet();
    void Zapis(float t);

    char buf_[32] = {};
};

}  // namespace hra
