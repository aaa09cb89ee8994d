#pragma once
namespace hra {
class PanelManager;
}

namespace scenes {
// The run controller, the flying body with its machines, the camera and what a run needs.
void BuildFlight(hra::PanelManager* panels);
}  // namespace scenes
