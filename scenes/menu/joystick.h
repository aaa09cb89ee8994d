#pragma once
namespace eng {
class Transform;
}
namespace hra {
class OvladaniJoystick;
class PanelManager;
}

namespace scenes {
// The run panel's touch stick "Joystick" in the lower left, summed by the aggregator; hidden
// until the control scheme shows it.
void BuildTouchStick(eng::Transform* ingame, hra::OvladaniJoystick* agg);
// The scene's control-scheme partner: a touch shows the stick, keys, a pad or VR hide it.
void BuildKonfigurujJoysticky(hra::PanelManager* panels);
}  // namespace scenes
