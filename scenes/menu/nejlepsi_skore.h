#pragma once
#include <string>

#include "_Skripty/_Engine/Engine/Engine.h"

namespace hra {
class Engine;
class PanelManager;
}  // namespace hra

namespace scenes {

// One best-score keeper per mode, each under "nejlepsiSkore_" and the mode's name, writing its
// label on its result panel.
void BuildNejlepsiSkore(hra::Engine* engine, hra::PanelManager* panels);

// The protected key of a mode's best: its keeper stores it and its leaderboard table publishes it.
inline std::string KlicNejlepsihoSkore(hra::Engine::Mode mode) {
    return std::string("nejlepsiSkore_") + hra::Engine::JmenoModu(mode);
}

}  // namespace scenes
