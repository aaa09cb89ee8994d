#pragma once
// The movement behaviour a character holds: a route, wandering or flight. Characters and
// behaviour switches start the runner of the record's exact type.
#include "engine/core/world.h"

namespace hra {

class NavMesh_Chovani : public eng::Component {};

}  // namespace hra
