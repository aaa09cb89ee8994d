#pragma once
namespace hra {
class Engine;
}

namespace scenes {
// The cockpit display's template, which the current machine copies in front of the camera.
// Least form: its trap panel with the effect's icon, the remaining time's fill and the skull.
void BuildCockpit(hra::Engine* engine);
}  // namespace scenes
