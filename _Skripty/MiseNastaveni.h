#pragma once
// One mission's description beside its level button. Least form: the goal kind the traps ask
// for; the goal, periods, machine and look come with the missions.
#include "engine/core/world.h"

namespace hra {

class MiseNastaveni : public eng::Component {
public:
    enum class Typ { Body = 0, Objekty = 1, Enemak = 2, Past = 3, Sbirani = 4 };

    Typ typ = Typ::Body;
};

}  // namespace hra
