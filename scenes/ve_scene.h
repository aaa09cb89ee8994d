#pragma once
// Lookups into the scene a builder is making, whose components have not woken yet.
#include <vector>

#include "engine/core/world.h"

namespace scenes {

// The first component of type T in the scene being built.
template <class T>
T* VeScene() {
    std::vector<T*> nalezene;
    for (eng::GameObject* koren : eng::World::Current().scenes().Target().roots) {
        koren->GetComponentsInChildren(nalezene, true);
        if (!nalezene.empty()) return nalezene.front();
    }
    return nullptr;
}

}  // namespace scenes
