#pragma once
// The dump keys of the tutorials and show-once hints, the custom environment and the
// autopilot probes.
#include <nlohmann/json.hpp>

namespace app {

void DumpPruvodce(nlohmann::json& state);

}  // namespace app
