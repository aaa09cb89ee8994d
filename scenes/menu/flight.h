#pragma once
namespace hra {
class Engine;
class PanelManager;
}

namespace scenes {
// The run controller, the flying body with its machines, the camera and what a run needs.
hra::Engine* BuildFlight(hra::PanelManager* panels);
}  // namespace scenes
