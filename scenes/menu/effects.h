#pragma once

namespace hra {
class Engine;
}

namespace scenes {

// The dark screen edges, the fade bars and the garage gate, each with its controller, handed
// to the run controller.
void BuildScreenEffects(hra::Engine* engine);

}  // namespace scenes
