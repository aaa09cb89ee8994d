#pragma once
// A block that shots break: after its last life it scores, is replaced by its broken version
// whose pieces are blown apart, and hides. Lent again from the pool it is whole, with all its
// lives.
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace hra {

class BlokZnicitelny final : public eng::Component {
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
    // Along z, times the size unit: a block broken this near the machine shakes the camera.
    static constexpr float blizkostOtresu = 20;

    // The broken version back to the pool; its segment does this as it goes.
    void VratRozbity();

    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter(const eng::Collision& kolize) override;
    // The broken version goes with the block, and so with its segment.
    void OnDestroy() override;

private:
    void Znic();
    void Rozbij();
    void RozhodKusy(eng::GameObject& rozbity);
    void ZatresKamerou();

    int zivotyPuvodni_ = 10;
};

}  // namespace hra
