#pragma once
// The preview picture of a segment template, shown by the custom environment's slot panels.
#include "engine/core/world.h"
#include "engine/render/texture.h"

namespace hra {

class BlokNahled : public eng::Component {
public:
    eng::TexturePtr nahled;
};

}  // namespace hra
