/*
 * Computes a grid's column and row counts, then writes anchors, size and position into each active
 * child. Setters only mark the group dirty and notify its RectTransform; LayOutIfChanged does the
 * work when that flag is set or a signature of the rectangle and children differs from the last
 * one.
 */
#include "engine/ui/grid_layout_group.h"

#include <cmath>
#include <cstdint>

#include "engine/core/gameobject.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"

namespace eng {
namespace {

// Rounds up for a non-negative a and a positive b: 7 over 3 gives 3, 6 over 3 gives 2.
int CeilDiv(int a, int b) { return a / b + (a % b > 0 ? 1 : 0); }

template <class F>
void ForEachActiveChild(const Transform& t, F&& f) {
    // Checks the child's own flag, so an inactive parent does not make the grid look empty.
    for (Transform* c : t.children())
        if (auto* r = dynamic_cast<RectTransform*>(c); r && r->gameObject().activeSelf()) f(*r);
}

void PlaceAlong(RectTransform& child, int axis, float offset, float size) {
    Vector2 anchor(0, 1);
    if (child.anchorMin() != anchor) child.SetAnchorMin(anchor);
    if (child.anchorMax() != anchor) child.SetAnchorMax(anchor);
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 position = child.anchoredPosition();
    // Offsets run right and down from the top left, while anchored y grows upwards. Offset 110,
    // size 100 and a centred pivot give x = 160 and y = -160.
    position[axis] = axis == 0 ? offset + size * child.pivot().x : -offset - size * (1 - child.pivot().y);
    child.SetAnchoredPosition(position);
}

}  // namespace

GridLayoutGroup::GridLayoutGroup(const GridLayoutGroup& o)
    : Component(o),
      cellSize_(o.cellSize_),
      spacing_(o.spacing_),
      constraint_(o.constraint_),
      constraintCount_(o.constraintCount_),
      alignment_(o.alignment_) {}

void GridLayoutGroup::Awake() {
    RectTransform* rt = RectOf(*this);
    if (!rt) {
        LogErrorf("GridLayoutGroup on \"{}\" needs a RectTransform; it lays out nothing", name());
        return;
    }
    rt->layoutGroup_ = this;
    rt->MarkChanged();
}

void GridLayoutGroup::OnDestroy() {
    RectTransform* rt = RectOf(*this);
    // Another group on the object may have registered since, and its entry must stay.
    if (rt && rt->layoutGroup_ == this) rt->layoutGroup_ = nullptr;
    if (rt) rt->MarkChanged();
}

void GridLayoutGroup::MarkDirty() {
    dirty_ = true;
    if (RectTransform* rt = RectOf(*this)) rt->MarkChanged();
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
    cellSize_ = size;
    MarkDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    spacing_ = spacing;
    MarkDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint c) {
    constraint_ = c;
    MarkDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // LayOut divides by this count, so zero must not get in.
    constraintCount_ = count < 1 ? 1 : count;
    MarkDirty();
}

void GridLayoutGroup::SetChildAlignment(TextAnchor a) {
    alignment_ = a;
    MarkDirty();
}

// Each step multiplies the running hash, so the order of the children matters, not just which they
// are. Their own sizes and positions are not mixed in.
std::uint64_t GridLayoutGroup::ChildrenSignature() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    if (RectTransform* rt = RectOf(*this)) mix(rt->geometryVersion());
    ForEachActiveChild(transform(), [&](RectTransform& c) { mix(std::uint64_t(reinterpret_cast<std::uintptr_t>(&c))); });
    return h;
}

void GridLayoutGroup::LayOutIfChanged() {
    std::uint64_t signature = ChildrenSignature();
    if (!dirty_ && signature == signature_) return;
    LayOut();
}

void GridLayoutGroup::LayOut() {
    RectTransform* rt = RectOf(*this);
    if (!rt) return;
    int count = 0;
    ForEachActiveChild(transform(), [&](RectTransform&) { ++count; });
    Vector2 size = rt->rect().size();
    auto fit = [&](int axis) {
        float step = cellSize_[axis] + spacing_[axis];
        // n cells have only n - 1 gaps, so one spacing is added: width 320, cell 100 and spacing
        // 10 give 330 / 110 = 3. The small addition absorbs rounding error, and a step of zero or
        // less puts all children in one line.
        return step <= 0 ? std::max(count, 1) : std::max(1, int(std::floor((size[axis] + spacing_[axis] + 0.001f) / step)));
    };
    int columns = 1, rows = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = std::max(1, CeilDiv(count, columns));
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
        columns = std::max(1, CeilDiv(count, rows));
    } else {
        columns = fit(0);
        rows = fit(1);
    }
    // Alignment uses only the occupied cells: two children in five columns are aligned as a block
    // two cells wide.
    int usedColumns = std::clamp(columns, 1, std::max(count, 1));
    int usedRows = std::clamp(rows, 1, std::max(1, CeilDiv(count, columns)));
    Vector2 required(usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x,
                     usedRows * cellSize_.y + (usedRows - 1) * spacing_.y);
    // The free space is split by the fraction: 80 spare units at 0.5 start the block at 40. A
    // block larger than the rectangle gives a negative value and sticks out.
    Vector2 start((size.x - required.x) * AnchorFractionX(alignment_), (size.y - required.y) * AnchorFractionY(alignment_));
    int i = 0;
    ForEachActiveChild(transform(), [&](RectTransform& c) {
        // Filled row by row under every constraint: with three columns, child 4 lands at column 1,
        // row 1.
        int x = i % columns, y = i / columns;
        PlaceAlong(c, 0, start.x + (cellSize_.x + spacing_.x) * float(x), cellSize_.x);
        PlaceAlong(c, 1, start.y + (cellSize_.y + spacing_.y) * float(y), cellSize_.y);
        ++i;
    });
    dirty_ = false;
    // Taken after placing, so changes made by the layout itself do not trigger another one.
    signature_ = ChildrenSignature();
}

}  // namespace eng
