#pragma once
// The achievement keeper. Least form: it records each name unlocked in this process, once;
// storing, announcing and the achievements screen come with the achievements.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/util/log.h"

namespace hra {

class AchievementyManager_V2 : public eng::Component {
public:
    static inline AchievementyManager_V2* instance = nullptr;

    void AchievementSplnen(const std::string& nazev) {
        if (std::find(splnene_.begin(), splnene_.end(), nazev) != splnene_.end()) return;
        splnene_.push_back(nazev);
        eng::Logf("AchievementyManager: {}", nazev);
    }
    const std::vector<std::string>& Splnene() const { return splnene_; }

    void Awake() override {
        instance = this;
        if (!transform().parent()) eng::DontDestroyOnLoad(&gameObject());
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    std::vector<std::string> splnene_;
};

}  // namespace hra
