#pragma once
// A floating bonus-points text, lent from a pool. Least form: its text mesh; the float and
// fade come with the collectibles.
#include "engine/core/world.h"
#include "engine/render/text_mesh.h"

namespace hra {

class BonusBodyInstance : public eng::Component {
public:
    eng::Ref<eng::TextMesh> textMesh;

    void Awake() override {
        if (!textMesh) textMesh = GetComponentInChildren<eng::TextMesh>(true);
    }
};

}  // namespace hra
