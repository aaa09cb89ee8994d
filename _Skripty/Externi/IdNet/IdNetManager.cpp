/*
 * Registers the two portal managers as persistent single instances and, on the IDNet platform
 * only, keeps a stored mark for each achievement reported.
 */
#include "_Skripty/Externi/IdNet/IdNetManager.h"

#include "_Skripty/System/PlatformyManager.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"

namespace hra {

void IdNetManager::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
}

void IdNetManager::PosliAchievementNaServer(const std::string& /*jmenoAchievementu*/, const std::string& klic) {
    if (!PlatformyManager::TestPlatformy(PlatformyManager::WebPlatforma::IDNet)) return;
    const bool drive = eng::ProtectedPrefs::GetInt(klic) == 1;
    // The stored 1 marks the key as reported, so a repeat call only adds "drive" to the log.
    if (!drive) eng::ProtectedPrefs::SetInt(klic, 1);
    eng::Logf("AM: Achievement {} poslan na server{}", klic, drive ? " drive" : "");
}

void KongregateManager::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
}

}  // namespace hra
