/*
 * Registers the shared instance, keeps it across scene loads and matches the device id against
 * lists of id fragments.
 */
#include "_Skripty/VR/Pimax/PimaxManager.h"

#include "engine/platform/device.h"

namespace hra {

void PimaxManager::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
    // Any debug type other than Vypnuto switches the platform off.
    if (debug.typ != Typ::Vypnuto) aktivni = false;
}

bool PimaxManager::MaId(const std::vector<std::string>& ids) {
    const std::string& zarizeni = eng::SystemInfo::deviceUniqueIdentifier();
    // An empty entry is skipped because find would match it in any id.
    for (const std::string& id : ids)
        if (!id.empty() && zarizeni.find(id) != std::string::npos) return true;
    return false;
}

}  // namespace hra
