#include "app/state_dump_reklamy.h"

#include "_Skripty/Externi/Everyplay/EveryplayManager.h"
#include "_Skripty/Frameworks/Selfpromo/SelfPromoManager.h"
#include "engine/platform/headset_platform.h"
#include "engine/platform/links.h"
#include "engine/store/protected_prefs.h"

namespace app {

void DumpReklamyASluzby(nlohmann::json& state) {
    state["reklamy"] = {{"inter", eng::ProtectedPrefs::GetInt("reklamaManagerInterDeaktivace")},
                        {"reward", eng::ProtectedPrefs::GetInt("reklamaRewardManagerDeaktivace")}};
    hra::EveryplayManager* nahravani = hra::EveryplayManager::instance;
    state["recordingMetadata"] = nahravani ? nahravani->MetadataHodnota() : std::string();
    state["openedUrls"] = eng::Links::openedUrls();
    state["launchedApps"] = eng::HeadsetPlatform::Current().launchedApps();
    state["selfpromo"] = hra::SelfPromoManager::VypsaneHry();
    const std::string& kampan = hra::SelfPromoManager::ZobrazenaKampan();
    state["kampan"] = kampan.empty() ? nlohmann::json() : nlohmann::json(kampan);
}

}  // namespace app
