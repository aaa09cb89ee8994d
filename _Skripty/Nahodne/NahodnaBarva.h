#pragma once
// One-time random colour of renderers' own materials or of shared materials, at creation.
#include <vector>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace hra {

class NahodnaBarva : public eng::Component {
public:
    struct MeshRendererNastaveni {
        int indexMaterialu = 0;
        eng::Ref<eng::Renderer> meshRenderer;
    };
    struct MaterialBarva {
        std::vector<eng::Color> barva;
        bool zmenMeshRenderer = true;
        std::vector<MeshRendererNastaveni> meshRenderer;
        bool zmenMaterial = false;
        std::vector<eng::MaterialPtr> material;
    };

    bool aktivni = true;
    std::vector<MaterialBarva> materialBarva;

    void Awake() override;
};

}  // namespace hra
