#pragma once
// A breakable object with a life counter: each shot takes a life, the last one makes explosions
// at its listed positions and hides it. It awards no points. Lent again from the pool it has all
// its lives back.
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"

namespace hra {

class Rozbitelne : public eng::Component {
public:
    int zivoty = 1;
    // Shows the lives left, when set.
    eng::Ref<eng::TextMesh> text;
    // Where the explosions appear; its own place when empty.
    std::vector<eng::Ref<eng::Transform>> poziceVybuchu;

    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter(const eng::Collision& kolize) override;

private:
    void UkazZivoty();
    void Vybuchni();

    int zivotyPuvodni_ = 1;
};

}  // namespace hra
