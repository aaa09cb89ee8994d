#pragma once
// Places the active children of its object in a grid of equal cells, row by row from the top
// left, the block aligned in the rectangle by childAlignment. The children get top-left anchors
// and the cell size. Laid out again by the canvas pass whenever the children (which, their
// order, their active flags) or the rectangle changed.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/ui/text_anchor.h"

namespace eng {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public Component {
public:
    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& o);

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);
    GridConstraint constraint() const { return constraint_; }
    void SetConstraint(GridConstraint c);
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count);
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a);

    void LayOut();
    void LayOutIfChanged();

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override { MarkDirty(); }

private:
    std::uint64_t ChildrenSignature() const;
    // Lays out at the next canvas pass.
    void MarkDirty();

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool dirty_ = true;
    std::uint64_t signature_ = 0;
};

}  // namespace eng
