#pragma once

namespace hra {
class PanelManager;
}

namespace scenes {

// Props of the menu and the garage that vary once at every scene load: size, turn, colour,
// shader values, place, and which of them are there at all.
void BuildDecoration(hra::PanelManager* panels);

}  // namespace scenes
