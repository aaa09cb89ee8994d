#pragma once
// The arcade modes' set-up and the two return requests that survive the reload. Least form:
// the set-up hands the mode to world generation; spawner periods and the score ladder come
// with the arcade modes.
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/core/world.h"

namespace hra {

class EngineArkady : public eng::Component {
public:
    static inline bool garaz = false;
    static inline bool menu = false;
    static inline EngineArkady* instance = nullptr;

    void SpustArkady() {
        if (Engine::prostredi.spustProstredi) Engine::prostredi.spustProstredi(Engine::mode);
    }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
