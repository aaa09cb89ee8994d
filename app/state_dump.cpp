#include "app/state_dump.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/world.h"
#include "engine/util/log.h"

namespace app {

bool WriteStateDump(const std::string& path) {
    nlohmann::json state;
    state["activeScene"] = eng::SceneManager::GetActiveScene().name;
    state["frameCount"] = eng::Time::frameCount();
    std::ofstream out(path, std::ios::trunc);
    out << state.dump(2) << '\n';
    if (!out) {
        eng::LogErrorf("State dump \"{}\" cannot be written", path);
        return false;
    }
    return true;
}

}  // namespace app
