#pragma once
// The dump keys of the scroll views, the countdowns and the distribution ports.
#include <nlohmann/json.hpp>

#include "_Skripty/Panely/PanelManager.h"

namespace app {

void DumpPrizpusobeni(nlohmann::json& state, hra::PanelManager::Panely* panel);

}  // namespace app
