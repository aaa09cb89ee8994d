#pragma once

namespace hra {
class EngineEvent;
class PanelManager;
}  // namespace hra

namespace scenes {

// The "Leaderboards" panel: one page per table with its view, filled each time the panel opens.
void BuildLeaderboards(hra::PanelManager* panels);
// A launch from the "king_of_the_hill" deep link opens the events once per process.
void BuildDeeplink(hra::PanelManager* panels, hra::EngineEvent* event);

}  // namespace scenes
