#pragma once
namespace hra {
class Engine;
}

namespace scenes {
// The menu scene's quality manager with a record per graphics step, and the quality objects
// on its decoration.
void BuildQuality(hra::Engine* engine);
}  // namespace scenes
