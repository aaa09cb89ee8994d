#pragma once
// The score ladder and the per-mode best scores. Least form: what the game over, the arcade
// set-up and the events call, the saving of the mode's best at the end of a run, and this
// process's best per mode, sent to the leaderboard when a run beats it; the ladder, the top
// lists, the best-players text and the record animations come with the score ladder.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace hra {

class EngineSkore : public eng::Component {
public:
    struct OstatniNastaveni {
        // Shown when a run sets a new best.
        eng::Ref<eng::GameObject> trysky;
    };

    OstatniNastaveni ostatni;

    static inline EngineSkore* instance = nullptr;
    // This process's best score per mode, indexed by the mode's value; survives scene reloads.
    static inline std::vector<int> skoreSpusteni;

    // Compares the run's score with its mode's best; a new best turns the result text red.
    void UlozNejlepsiSkoreKonec();
    // The best-players block of the result text; empty while there is no ladder.
    std::string NejlepsiHraciKonec();
    // A run better than this process's best for its mode is sent to that mode's leaderboard.
    void NastavSkoreSpusteni();
    void InitSkoreSpusteni();
    // Runs on the caller, with the mode's bar speed.
    eng::Routine NastavSoucasneNejlepsiSkoreStart(float) { co_return; }
    void VratTopSeznam(int) {}

    void Awake() override {
        instance = this;
        InitSkoreSpusteni();
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
