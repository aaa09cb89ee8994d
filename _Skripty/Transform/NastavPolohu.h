#pragma once
// A world position or rotation written as the transform's own setters write it, except that a
// write leaving the local values as they are, to the bit, is left out: the transform and what
// hangs below it keep their poses as read, so nothing derived from them is made again. For
// a follower that writes every frame what mostly holds still and carries no bodies (the VR rig):
// physics reads a body's written pose as a move even when it is the same.
#include "engine/core/transform.h"

namespace hra {

void NastavPozici(eng::Transform& t, eng::Vector3 pozice);
void NastavRotaci(eng::Transform& t, eng::Quaternion rotace);

}  // namespace hra
