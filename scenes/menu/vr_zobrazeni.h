#pragma once
// The headset's display settings in the "VR settings" panel's right column, and the mounting
// accessory's panel "Accessory" with its button on the main menu (shown on the Go headset
// only), the second accessory's connect buttons and battery text.
#include "scenes/menu/panels.h"

namespace scenes {

inline constexpr const char* kPrislusenstvi = "Accessory";

void BuildZobrazeniVR(eng::GameObject* panel);
void BuildPrislusenstvi(Stavitel& s, eng::GameObject* menu);

}  // namespace scenes
