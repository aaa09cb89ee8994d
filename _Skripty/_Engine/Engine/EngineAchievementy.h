#pragma once
// The game's achievement rules. Least form: the check the run start begins and the test at
// the end of a run; the rules come with the achievements.
#include "engine/core/world.h"

namespace hra {

class EngineAchievementy : public eng::Component {
public:
    // Watches an Explorer run at full difficulty for the "No move" achievement.
    void NoMoveKontrola() {}
    // Tests the end-of-run achievements of an Explorer run.
    void AchKonecLevelu() {}
};

}  // namespace hra
