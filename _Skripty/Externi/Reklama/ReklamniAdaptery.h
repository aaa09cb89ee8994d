#pragma once
// The advert networks' adapters. No network's library is connected: showing and preparing do
// nothing, and what is left is their settings and the reports a network would send back.
#include <functional>
#include <string>

#include "engine/core/world.h"

namespace hra {

class Chartboost_moje : public eng::Component {
public:
    void CacheReklamy() {}
    void ZobrazReklamu() {}
    void Awake() override { eng::DontDestroyOnLoad(&gameObject()); }
};

class ColorTV_moje : public eng::Component {
public:
    bool debug = false;
    std::string androidTvId = "-";
    std::string appleTvId = "-";
    std::string adPlacement = "StageFailed";

    static inline ColorTV_moje* instance = nullptr;

    void CacheReklamy() {}
    void ZobrazReklamu() {}
    void ZobrazRewardReklamu() {}
    // The network's report that an advert ran out: a rewarded one still grants its reward.
    void OnAdExpired(const std::string& placementId);
    void ResetParametru() { rewardReklama_ = cacheVolan_ = reklamaPripravena_ = false; }
    // Whether the advert under way is a rewarded one, as the network would have started it.
    void NastavRewardReklamu(bool reward) { rewardReklama_ = reward; }

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    bool rewardReklama_ = false;
    bool cacheVolan_ = false;
    bool reklamaPripravena_ = false;
};

class OzmoAds_moje : public eng::Component {
public:
    struct PlacementNastaveni {
        std::string rewarded = "Android_Rewarded";
        std::string interstitial = "Android_Interstitial";
        std::string banner = "Android_Banner";
    };
    struct Platforma {
        std::string ID;
        PlacementNastaveni placement;
    };

    bool testMode = false;
    Platforma android, iOS;

    static inline OzmoAds_moje* instance = nullptr;

    void CacheReklamy() {}
    void ZobrazReklamu() {}
    void ZobrazRewardReklamu() {}
    void ZobrazBanner() {}
    void SchovejBanner() {}
    // The ids of the running platform: Android's here, empty on a desktop build.
    std::string VratID() const;
    std::string VratRewardedID() const;
    std::string VratInterstitialID() const;
    std::string VratBannerID() const;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    const Platforma* Bezici() const;
};

// The VR advert network shows its adverts in a scene of its own and comes back afterwards.
class VirtualSky_moje : public eng::Component {
public:
    using MetodaNavrat = std::function<void()>;

    bool cachujPriStartu = true;
    bool cachujPriOpusteni = true;
    std::string VRScena = "VRAds";
    std::string loadingCanvas = "Canvas VirtualSky";
    std::string puvodniScena;
    MetodaNavrat metodaNavrat;

    static inline VirtualSky_moje* instance = nullptr;

    void CacheReklamy();
    void ZobrazReklamu() { Zobraz(false); }
    void ZobrazRewardReklamu() { Zobraz(true); }
    void NavratDoHry();
    void ProvedMetodaNavrat();
    // The network's reports.
    void AdStarted();
    void AdDestroyed();
    void AdError(int errorcode, const std::string& errorMsg);
    // The network's own steps in the advert scene: the loading screen goes after 2 s; after the
    // advert the reward (for a rewarded one) comes before the return callback.
    eng::Routine SchovejNacitani();
    eng::Routine PoReklame();
    bool RewardReklama() const { return rewardReklama_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void Zobraz(bool reward);
    eng::Routine ZalozniNavrat();
    eng::Routine Navrat();
    eng::Routine Priprav();

    bool cacheStartVolan_ = false;
    bool rewardReklama_ = false;
    bool muzuCachovat_ = true;
    eng::RoutineHandle zalozni_;
};

// The house network of the advert scene: it shows the game's own advert for a few seconds and
// reports to the adapter as a connected network would.
class DomaciReklama : public eng::Component {
public:
    float delkaReklamy = 5;
    eng::Ref<eng::GameObject> reklama;

    void Start() override;

private:
    eng::Routine Prehraj();
};

}  // namespace hra
