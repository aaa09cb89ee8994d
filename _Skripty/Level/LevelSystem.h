#pragma once
// The persistent list of levels. Least form: the return-to-menu flag with which a mission
// hands control back to the level menu; the levels themselves come with the missions.
#include <optional>

#include "engine/core/world.h"

namespace hra {

class LevelSystem : public eng::Component {
public:
    static inline LevelSystem* instance = nullptr;

    std::optional<bool> DoMenu() const { return doMenu_; }
    void SetDoMenu(bool stav) { doMenu_ = stav; }

    void Awake() override {
        instance = this;
        if (!transform().parent()) eng::DontDestroyOnLoad(&gameObject());
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    std::optional<bool> doMenu_ = false;
};

}  // namespace hra
