#pragma once
// The score ladder and the per-mode best scores. Least form: what the game over, the arcade
// set-up and the events call; the ladder, the top lists and the best scores come with the
// score ladder.
#include <string>

#include "engine/core/world.h"

namespace hra {

class EngineSkore : public eng::Component {
public:
    static inline EngineSkore* instance = nullptr;

    void UlozNejlepsiSkoreKonec() {}
    // The best-players block of the result text; empty while there is no ladder.
    std::string NejlepsiHraciKonec() { return {}; }
    // Runs on the caller, with the mode's bar speed.
    eng::Routine NastavSoucasneNejlepsiSkoreStart(float) { co_return; }
    void VratTopSeznam(int) {}

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
