#pragma once
#include "engine/core/routine.h"

namespace eng {

// A routine handle a component keeps for itself: a copy of the component starts with none, so a
// clone never stops its original's routine.
struct OwnRoutine {
    RoutineHandle handle;
    OwnRoutine() = default;
    OwnRoutine(const OwnRoutine&) {}
    OwnRoutine& operator=(const OwnRoutine&) { return *this; }
};

}  // namespace eng
