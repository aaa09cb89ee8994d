#pragma once

namespace scenes {
// The achievement keeper with the flight game's achievements and its pop-up on the dialog
// canvas, also shown in a headset.
void BuildAchievementy();
}  // namespace scenes
