#pragma once
// Development aid for test scenes: runs the scene at normal speed.
#include <vector>

#include "engine/core/world.h"
#include "engine/render/material.h"

namespace hra {

class DebugBloky : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> blok;
    eng::Color barva;
    // Painted with barva only while editing, never in a running game.
    std::vector<eng::MaterialPtr> material;

    void Start() override { eng::Time::SetTimeScale(1); }
};

}  // namespace hra
