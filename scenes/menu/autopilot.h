#pragma once
namespace eng {
class Transform;
}

namespace scenes {
// The autopilot probes around the flying body, on a kinematic body of their own that follows it.
// Returns the set's root.
eng::Transform& BuildAutopilot(eng::Transform& telo);
}  // namespace scenes
