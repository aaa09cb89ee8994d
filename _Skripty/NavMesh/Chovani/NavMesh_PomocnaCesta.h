#pragma once
// Auxiliary path geometry, seen only while building the scene: hidden at run time.
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace hra {

class NavMesh_PomocnaCesta : public eng::Component {
public:
    bool schovejPouzeMeshRenderer = false;
    eng::Ref<eng::MeshRenderer> meshRenderer;

    void Awake() override;
};

}  // namespace hra
