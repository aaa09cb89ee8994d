#pragma once
// The VR steering settings panel "VR settings" and its button on the main menu.
#include "scenes/menu/panels.h"

namespace scenes {

inline constexpr const char* kVRNastaveni = "VR settings";

void BuildVRNastaveniPanel(Stavitel& s, eng::GameObject* menu);

}  // namespace scenes
