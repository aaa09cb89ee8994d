#pragma once
// The player's own environment. Least form: whether it is on and its look, which the arcade
// modes and the run controller read; the slot panels come with the custom environment.
#include "_Skripty/_Engine/Blok/ProstrediVzhled.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/core/world.h"

namespace hra {

class EngineProstrediCustom : public eng::Component {
public:
    eng::Ref<ProstrediVzhled> prostredi;
    bool aktivni = false;

    static inline EngineProstrediCustom* instance = nullptr;

    void Awake() override {
        instance = this;
        Engine::prostredi.vlastniProstrediAktivni = [] { return instance && instance->aktivni; };
    }
    void OnDestroy() override {
        if (instance != this) return;
        instance = nullptr;
        Engine::prostredi.vlastniProstrediAktivni = nullptr;
    }
};

}  // namespace hra
