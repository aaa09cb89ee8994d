#pragma once
// The advert switches. Adverts are switched off at every start, so a rewarded advert grants
// its reward at once. Least form: the switch, the language rule and the reward callback; the
// advert scheduling comes with the advert flow.
#include <functional>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/device.h"

namespace hra {

class ReklamaManager : public eng::Component {
public:
    std::vector<eng::SystemLanguage> deaktivujPodleJazyka;
    bool reklamaPriVypnuti = true;

    static inline ReklamaManager* instance = nullptr;

    // Stored in the protected store: 1 = adverts off.
    bool Deaktivace() const;
    void SetDeaktivace(bool stav);
    // The current interface language is one without adverts.
    bool JazykDeaktivace() const;

    void Awake() override;
    void Start() override { SetDeaktivace(true); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

class ReklamaRewardManager : public eng::Component {
public:
    using MetodaReward = std::function<void()>;

    bool ingameReward = false;
    MetodaReward metodaReward;

    static inline ReklamaRewardManager* instance = nullptr;

    bool Deaktivace() const;
    void SetDeaktivace(bool stav);
    // With adverts off the reward is granted at once.
    void ZobrazRewardReklamu();

    void Awake() override;
    void Start() override { SetDeaktivace(true); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
