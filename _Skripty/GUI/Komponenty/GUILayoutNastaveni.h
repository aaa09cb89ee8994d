#pragma once
// Gives a grid its cell size and column or row constraint for VR, landscape or portrait.
#include "engine/core/world.h"
#include "engine/ui/grid_layout_group.h"

namespace hra {

class GUILayoutNastaveni : public eng::Component {
public:
    struct GridLayoutNastaveni {
        struct Nastaveni {
            eng::Vector2 cellSize{0.f};
            eng::GridConstraint constraint = eng::GridConstraint::Flexible;
            int constraintCount = 1;
        };
        Nastaveni VR, landscape, portrait;
        eng::Ref<eng::GridLayoutGroup> layout;
    };

    GridLayoutNastaveni gridLayout;
    eng::Vector2 puvodniCellSize{0.f};

    void NastavGridLayout();
    // Outside VR: the record of the screen's orientation.
    void MobilniTestovani();

    void Awake() override;
    void OnEnable() override { NastavGridLayout(); }

private:
    void Pouzij(const GridLayoutNastaveni::Nastaveni& n);
};

}  // namespace hra
