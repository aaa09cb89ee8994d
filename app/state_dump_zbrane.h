#pragma once
// The dump keys of the current machine's abilities and gun, and of the achievements.
#include <nlohmann/json.hpp>

namespace app {

void DumpZbrane(nlohmann::json& state);

}  // namespace app
