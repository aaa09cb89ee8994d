#pragma once

namespace scenes {
// The menu and game scene: its canvas with the panels the flight game switches between.
void BuildMenu();
}  // namespace scenes
