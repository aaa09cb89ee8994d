#pragma once
// A block that shots break: after its last life it scores, is replaced by its broken version
// whose pieces are blown apart, and hides.
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace hra {

class BlokZnicitelny : public eng::Component {
public:
    // Built of pieces with rigid bodies.
    eng::Ref<eng::GameObject> novyObjekt;
    // Chance per piece of an explosion effect.
    float partiklyPomer = 0.2f;
    eng::Ref<eng::MeshRenderer> mesh;
    eng::Ref<eng::Transform> bonusBodyPozice;
    bool znicen = false;
    int zivoty = 10;
    eng::Ref<eng::GameObject> instNovy;

    static constexpr float silaVybuchu = 20000;
    static constexpr float polomerVybuchu = 50;

    void Awake() override;
    void OnCollisionEnter(const eng::Collision& kolize) override;
    // The broken version goes with the block, and so with its segment.
    void OnDestroy() override;

private:
    void Znic();
    void Rozbij();
    void RozhodKusy(eng::GameObject& rozbity);
};

}  // namespace hra
