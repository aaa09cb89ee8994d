/*
 * Runs an advert as a trip to another scene and back, and answers expiry reports and id lookups
 * for other networks. Zobraz remembers the current scene and loads the VR one, where DomaciReklama
 * plays the house advert and reports to the adapter. AdDestroyed, AdError and the fallback timer
 * all meet in NavratDoHry, which loads the remembered scene. On this path PoReklame grants the
 * reward and runs the callback, while an error or a timeout just goes back.
 */
#include "_Skripty/Externi/Reklama/ReklamniAdaptery.h"

#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "_Skripty/Reklama/ReklamaManager.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/util/log.h"

namespace hra {

void ColorTV_moje::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
}

void ColorTV_moje::OnAdExpired(const std::string& placementId) {
    // Copied first because ResetParametru clears the flag; read afterwards, it would turn each
    // rewarded advert into a request for an ordinary one.
    const bool reward = rewardReklama_;
    ResetParametru();
    if (reward) {
        if (ReklamaRewardManager::instance) ReklamaRewardManager::instance->ProvedReward();
    } else if (ReklamaManager::instance) {
        ReklamaManager::instance->ZobrazReklamu();
    }
    eng::Logf("ColorTV: Ad has expired for placement: {}", placementId);
}

void OzmoAds_moje::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
}

const OzmoAds_moje::Platforma* OzmoAds_moje::Bezici() const {
    return eng::Application::platform() == eng::RuntimePlatform::Android ? &android : nullptr;
}

std::string OzmoAds_moje::VratID() const { return Bezici() ? Bezici()->ID : std::string(); }
std::string OzmoAds_moje::VratRewardedID() const { return Bezici() ? Bezici()->placement.rewarded : std::string(); }
std::string OzmoAds_moje::VratInterstitialID() const {
    return Bezici() ? Bezici()->placement.interstitial : std::string();
}
std::string OzmoAds_moje::VratBannerID() const { return Bezici() ? Bezici()->placement.banner : std::string(); }

void VirtualSky_moje::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
}

void VirtualSky_moje::Start() {
    if (!cachujPriStartu) return;
    cacheStartVolan_ = true;
    CacheReklamy();
}

void VirtualSky_moje::Zobraz(bool reward) {
    rewardReklama_ = reward;
    // Must be read before LoadScene, since this name is the only record of where to return.
    puvodniScena = eng::SceneManager::GetActiveScene().name;
    eng::Time::SetTimeScale(1);
    if (HudbaManager::instance) HudbaManager::instance->ZastavHudbu();
    // A timer left from an earlier advert would otherwise fire during this one and cut it short.
    StopRoutine(zalozni_);
    zalozni_ = StartRoutine(ZalozniNavrat());
    eng::SceneManager::LoadScene(VRScena);
}

// A network that never reports back still returns the player to the game.
eng::Routine VirtualSky_moje::ZalozniNavrat() {
    co_await eng::WaitRealSeconds(50);
    NavratDoHry();
}

void VirtualSky_moje::AdStarted() {
    if (!rewardReklama_ && ReklamaManager::instance)
        ReklamaManager::instance->ReklamaZobrazena(ReklamaManager::ReklamaTyp::VirtualSky);
    eng::Log("VirtualSky: AdStarted");
}

void VirtualSky_moje::AdDestroyed() {
    eng::Log("VirtualSky: AdDestroyed - Reklama dokoncena");
    NavratDoHry();
}

void VirtualSky_moje::AdError(int errorcode, const std::string& errorMsg) {
    eng::Logf("VirtualSky: AdError - Chyba {} {}", errorcode, eng::Excerpt(errorMsg));
    NavratDoHry();
}

void VirtualSky_moje::NavratDoHry() {
    // Once the advert has ended the fallback must not fire, or it would load the old scene again
    // later, over whatever the player is doing by then.
    StopRoutine(zalozni_);
    if (puvodniScena.empty()) {
        eng::Log("VirtualSky: Nebyl jsem ve VR scene, bez navratu");
        return;
    }
    StartRoutine(Navrat());
}

eng::Routine VirtualSky_moje::Navrat() {
    co_await eng::WaitRealSeconds(1);
    // Set before CacheReklamy, because Priprav gives up when the flag is false.
    muzuCachovat_ = true;
    if (cachujPriOpusteni) CacheReklamy();
    eng::SceneManager::LoadScene(puvodniScena);
}

void VirtualSky_moje::CacheReklamy() { StartRoutine(Priprav()); }

eng::Routine VirtualSky_moje::Priprav() {
    co_await eng::WaitRealSeconds(1);
    // One preparation serves one advert: the first call clears the flag, and further calls end
    // here until Navrat sets it again.
    if (!muzuCachovat_) co_return;
    muzuCachovat_ = false;
    co_await eng::WaitRealSeconds(2);
    eng::Log("VirtualSky: Inicializovano");
}

eng::Routine VirtualSky_moje::SchovejNacitani() {
    co_await eng::WaitRealSeconds(2);
    if (eng::GameObject* nacitani = eng::GameObject::Find(loadingCanvas)) nacitani->SetActive(false);
}

eng::Routine VirtualSky_moje::PoReklame() {
    // The wait lets AdDestroyed, called right after this routine starts, begin the return first;
    // the reward and callback then run about a second before the scene changes.
    co_await eng::EndOfFrame();
    if (rewardReklama_ && ReklamaRewardManager::instance) ReklamaRewardManager::instance->ProvedReward();
    ProvedMetodaNavrat();
}

void VirtualSky_moje::ProvedMetodaNavrat() {
    if (!metodaNavrat) return;
    // Moved out and cleared before the call, so it runs once and may itself store a new callback
    // without losing it.
    MetodaNavrat navrat = std::move(metodaNavrat);
    metodaNavrat = nullptr;
    navrat();
}

void DomaciReklama::Start() {
    if (!VirtualSky_moje::instance) {
        eng::LogWarning("VirtualSky: no adapter, the house advert does not play");
        return;
    }
    VirtualSky_moje::instance->StartRoutine(VirtualSky_moje::instance->SchovejNacitani());
    StartRoutine(Prehraj());
}

eng::Routine DomaciReklama::Prehraj() {
    co_await eng::WaitRealSeconds(2);
    if (reklama) reklama->SetActive(true);
    if (!VirtualSky_moje::instance) co_return;
    VirtualSky_moje::instance->AdStarted();
    // With the default 5 s the advert ends about 7 s after Start and Navrat adds 1 s, well within
    // the 50 s fallback.
    co_await eng::WaitRealSeconds(delkaReklamy);
    if (!VirtualSky_moje::instance) co_return;
    // Started on the adapter, which is kept across scene loads, and not on this object, which
    // belongs to the advert scene.
    VirtualSky_moje::instance->StartRoutine(VirtualSky_moje::instance->PoReklame());
    VirtualSky_moje::instance->AdDestroyed();
}

}  // namespace hra
