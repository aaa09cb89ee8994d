#pragma once
// On a link: the jump height and duration for crossing this link.
#include "engine/core/world.h"

namespace hra {

class NavMesh_OffMeshLinkOverride_V2 : public eng::Component {
public:
    struct ParabolaNastaveni {
        float vyska = 1;
        float trvani = 0.7f;
    };

    ParabolaNastaveni parabola;
};

}  // namespace hra
