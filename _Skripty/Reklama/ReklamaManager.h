#pragma once
// The advert switches. Adverts are switched off at every start, so no advert ever shows and a
// rewarded advert grants its reward at once through the callback the flight game installs.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"

namespace hra {

class ReklamaManager : public eng::Component {
public:
    enum class ReklamaTyp {
        AdBuddiz = 0, AppLovin = 100, ColorTV = 150, Chartboost = 200, Immersv = 300, Ogury = 400,
        OzmoAds = 500, VirtualSky = 600
    };
    enum class TypVylouceni { Vyloucene = 0, Zahrnute = 1 };
    struct ReklamaNastaveni {
        enum class DostupnostReklamy { Nezjisteno = 0, Nedostupna = 1, Dostupna = 2 };
        ReklamaTyp typReklamy = ReklamaTyp::AdBuddiz;
        DostupnostReklamy dostupnostReklamy = DostupnostReklamy::Nezjisteno;
    };

    std::vector<eng::SystemLanguage> deaktivujPodleJazyka;
    // Scheduling settings of a connected network; nothing here reads them.
    TypVylouceni typVylouceni = TypVylouceni::Vyloucene;
    std::vector<std::string> sceny{"Init"};
    std::vector<int> kdyZobrazit{3, 9};
    bool pokracujDalsiReklamou = true;
    bool reklamaPriVypnuti = true;
    std::vector<ReklamaTyp> reklama, reklamaTV, reklamaVR, reklamaAR;
    // The networks in use, with what they reported.
    std::vector<ReklamaNastaveni> reklamaPouzita;

    static inline ReklamaManager* instance = nullptr;

    // Stored in the protected store: 1 = adverts off.
    bool Deaktivace() const;
    void SetDeaktivace(bool stav);
    // The current interface language is one without adverts.
    bool JazykDeaktivace() const;
    void ZobrazReklamu() {}
    void ZobrazReklamu(float /*spozdeni*/) {}
    bool JeReklamaZobrazena() const { return false; }
    // A network reports that its advert started.
    void ReklamaZobrazena(ReklamaTyp reklamaTyp);
    bool MamNastavenouReklamu() const { return !reklamaPouzita.empty(); }
    bool ReklamaBylaZobrazena() const { return reklamaBylaZobrazena_; }
    bool ReklamaZobrazenaDrive() const { return reklamaZobrazenaDrive_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SetDeaktivace(true); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    bool reklamaBylaZobrazena_ = false;
    bool reklamaZobrazenaDriveCache_ = false;
    bool reklamaZobrazenaDrive_ = false;
    int sceneLoaded_ = 0;
};

class ReklamaRewardManager : public eng::Component {
public:
    enum class RewardReklama {
        AdColony = 0, Applovin = 1, Chartboost = 2, OzmoAds = 3, Vungle = 4, Immersv = 5, VirtualSky = 6, ColorTV = 7
    };
    using MetodaReward = std::function<void()>;

    std::vector<RewardReklama> rewardReklama, rewardReklamaTV, rewardReklamaVR, rewardReklamaAR;
    // False while the game scene shows its menus, true once a run started; unset before that.
    static inline std::optional<bool> ingameReward;
    // The level-unlock variant of the reward; nothing switches it on.
    bool rewardOdemykaLevel = false;
    MetodaReward metodaReward;
    eng::Event<> metodaRewardEvent;

    static inline ReklamaRewardManager* instance = nullptr;

    bool Deaktivace() const;
    void SetDeaktivace(bool stav);
    // With adverts off the reward is granted at once; else the networks in use are tried in turn.
    void ZobrazRewardReklamu();
    void ProvedReward();
    bool MamNastavenouReklamu() const { return !rewardReklamaPouzita_.empty(); }
    bool RewardZobrazen() const { return rewardZobrazen_; }
    // For scene-bound events around an advert: the music stops before and a collection starts after.
    void PredRewardem();
    void PoRewardu();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SetDeaktivace(true); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void VyberSeznam();
    void RewardNeniDostupny();
    static const char* Jmeno(RewardReklama r);

    int jakaRewardReklama_ = -1;
    bool rewardZobrazen_ = false;
    std::vector<RewardReklama> rewardReklamaPouzita_;
    int sceneLoaded_ = 0;
};

}  // namespace hra
