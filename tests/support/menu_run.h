#pragma once
// A run of the game's own menu scene, started as a player starts it: "Arcade", then the
// garage's "Play" with the machine the settings' "posunuto" parks, and the delayed start.
#include "tests/support/test_world.h"

namespace test {

// True once the run flies.
bool StartRunInMenu(TestWorld& tw);

}  // namespace test
