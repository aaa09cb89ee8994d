#pragma once
// The game's missions, in level order: the level list of "Init" and the mission buttons of
// the menu read the same table.
#include <vector>

#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"

namespace scenes {

struct MiseData {
    hra::MiseNastaveni::Typ typ;
    int hodnota;
    hra::Engine::Mode litatko;
    const char* vzhled;
    float enemak, past, sbirani;
    // Seconds for one, two and three stars.
    float casy[3];
};

const std::vector<MiseData>& Mise();
// The goal kind's name: the level's type.
const char* JmenoTypu(hra::MiseNastaveni::Typ typ);

}  // namespace scenes
