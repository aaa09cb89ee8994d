#include "app/state_dump.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/Panely/PanelManager.h"
#include "engine/core/world.h"
#include "engine/util/log.h"

namespace app {

bool WriteStateDump(const std::string& path) {
    nlohmann::json state;
    state["activeScene"] = eng::SceneManager::GetActiveScene().name;
    state["frameCount"] = eng::Time::frameCount();
    hra::PanelManager* pm = hra::PanelManager::instance;
    hra::PanelManager::Panely* panel = pm ? pm->SoucasnyPanel() : nullptr;
    state["panel"] = panel ? panel->JmenoPanelu() : std::string();
    state["timeScale"] = eng::Time::timeScale();
    state["dialogs"] = int(eng::FindObjectsOfType<hra::DialogOkno>().size());
    std::ofstream out(path, std::ios::trunc);
    out << state.dump(2) << '\n';
    if (!out) {
        eng::LogErrorf("State dump \"{}\" cannot be written", path);
        return false;
    }
    return true;
}

}  // namespace app
