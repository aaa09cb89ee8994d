#pragma once
// The level menu manager's state that other parts read (the level flow comes with missions).
#include <optional>

#include "engine/core/world.h"

namespace hra {

class LevelManager : public eng::Component {
public:
    static inline LevelManager* instance = nullptr;
    bool init = false;
    bool vseSplneno = false;
    std::optional<bool> ZobrazujiGratulaci;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
