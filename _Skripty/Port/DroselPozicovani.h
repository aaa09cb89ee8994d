#pragma once
// Partner billboards on a world object: only sides facing along the world's x axis show them,
// upright from either side, and not on thin objects.
#include <vector>

#include "engine/core/world.h"

namespace hra {

class DroselPozicovani : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> billboardy;

    void Start() override;
};

}  // namespace hra
