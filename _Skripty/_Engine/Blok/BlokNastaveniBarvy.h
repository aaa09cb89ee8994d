#pragma once
// Gives a block one of a few shared materials at random each time it is placed, so blocks vary
// in colour and still draw together.
#include <vector>

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace hra {

class BlokNastaveniBarvy : public eng::Component {
public:
    std::vector<eng::MaterialPtr> material;
    eng::Ref<eng::Renderer> render;

    void OnEnable() override;
};

}  // namespace hra
