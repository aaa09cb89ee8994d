#pragma once
#include <string>

#include "engine/ui/button.h"

namespace eng {
class Transform;
}  // namespace eng

namespace hra {
class PanelManager;
}

namespace scenes {

// The panel names the game switches between.
namespace panel {
inline constexpr const char* kMenu = "Mise nebo Arkady";
inline constexpr const char* kGaraz = "Garaz";
inline constexpr const char* kIngame = "Ingame";
inline constexpr const char* kPauza = "Pauza";
inline constexpr const char* kKonecHry = "Konec hry";
inline constexpr const char* kKonecHryMise = "Konec hry Mise";
inline constexpr const char* kKonecHryEvent = "Konec hry EVENT";
inline constexpr const char* kEventy = "Eventy";
inline constexpr const char* kMise = "Mise";
}  // namespace panel

// Builds the canvas, the event system and the panel manager with every panel; returns the manager.
hra::PanelManager* BuildMenuPanels();

// A button of a panel, found by its path below the canvas ("Garaz/Play").
eng::Button* MenuButton(const std::string& path);

// A child of a panel, found through the panel records: while the scene is built nothing in it
// is active yet. A missing one is logged.
eng::Transform* PanelChild(hra::PanelManager* panels, const char* panel, const char* child);
// The button of that child; a missing one is logged.
eng::Button* PanelButton(hra::PanelManager* panels, const char* panel, const char* child);

template <class C, class F>
void OnClick(eng::Button* button, C* target, F call) {
    if (button) button->onClick.AddSceneListener(target, call);
}

}  // namespace scenes
