// Grid layout of a rectangle's active children.
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/ui_test.h"

namespace {

using eng::Vector2;
using uitest::RectOf;

// Child centres relative to the grid's top left corner, x right, y down.
std::vector<Vector2> Cells(eng::RectTransform& grid) {
    std::vector<Vector2> out;
    eng::Rect r = grid.rect();
    for (eng::Transform* c : grid.children()) {
        // Inactive children get no cell from the grid, so their old positions would only confuse
        // the result. The indices returned therefore count active children in sibling order.
        if (!c->gameObject().activeSelf()) continue;
        // The cast is unchecked, so each active child must be a RectTransform, as those made by
        // CreateRect are.
        auto& rt = static_cast<eng::RectTransform&>(*c);
        // The local position is that of the child's pivot, and the rectangle is relative to that
        // pivot, so the sum is the centre whatever the pivot. In a 300 by 200 grid with a centred
        // pivot, a centre at (-110, 80) comes out as (40, 20).
        Vector2 centre = Vector2(rt.localPosition()) + rt.rect().center();
        out.push_back({centre.x - r.xMin(), r.yMax() - centre.y});
    }
    return out;
}

class UiGrid : public uitest::UiTest {
protected:
    UiGrid() {
        rect = eng::DefaultControls::CreateRect("Grid", root(), {300, 200});
        grid = rect->gameObject().AddComponent<eng::GridLayoutGroup>();
        // With 10 between cells, three columns need 260 of the 300 units and four would need 350,
        // so a flexible grid gets three.
        grid->SetCellSize({80, 40});
        grid->SetSpacing({10, 10});
        for (int i = 0; i < 5; ++i) items.push_back(eng::DefaultControls::CreateRect("Item", rect));
    }
    std::vector<Vector2> LaidOut() {
        // The grid is laid out during the frame, so positions read without this step are still the
        // old ones.
        tw.Step();
        return Cells(*rect);
    }
    eng::RectTransform* rect;
    eng::GridLayoutGroup* grid;
    std::vector<eng::RectTransform*> items;
};

TEST_F(UiGrid, PlacesChildrenRowByRowByItsConstraint) {
    struct Case {
        const char* name;
        eng::GridConstraint constraint;
        int count;
        eng::TextAnchor align;
        std::vector<Vector2> centres;
    };
    using C = eng::GridConstraint;
    using A = eng::TextAnchor;
    // Centres start half a cell in, at (40, 20), and advance by cell plus spacing, 90 across and
    // 50 down. Aligning to the lower right adds the whole spare space of 130 and 60, so the first
    // centre is at (170, 80).
    const Case cases[] = {
        {"as many columns as fit: 3", C::Flexible, 0, A::UpperLeft, {{40, 20}, {130, 20}, {220, 20}, {40, 70}, {130, 70}}},
        {"two columns", C::FixedColumnCount, 2, A::UpperLeft, {{40, 20}, {130, 20}, {40, 70}, {130, 70}, {40, 120}}},
        {"two rows: three columns", C::FixedRowCount, 2, A::UpperLeft, {{40, 20}, {130, 20}, {220, 20}, {40, 70}, {130, 70}}},
        // Two columns take 170 of 300 and three rows 140 of 200: centred, 65 and 30 to spare.
        {"two columns centred", C::FixedColumnCount, 2, A::MiddleCenter, {{105, 50}, {195, 50}, {105, 100}, {195, 100}, {105, 150}}},
        {"two columns at the lower right", C::FixedColumnCount, 2, A::LowerRight, {{170, 80}, {260, 80}, {170, 130}, {260, 130}, {170, 180}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetConstraint(c.constraint);
        // A count of 0 stands for a constraint that takes no count, and the setter is then left
        // alone.
        if (c.count) grid->SetConstraintCount(c.count);
        grid->SetChildAlignment(c.align);
        std::vector<Vector2> centres = LaidOut();
        // Stops here on a mismatch, because the loop below indexes both lists by the same i.
        ASSERT_EQ(centres.size(), c.centres.size());
        for (std::size_t i = 0; i < centres.size(); ++i) {
            EXPECT_NEAR(centres[i].x, c.centres[i].x, 1e-3f) << i;
            EXPECT_NEAR(centres[i].y, c.centres[i].y, 1e-3f) << i;
        }
        EXPECT_EQ(items[0]->rect().size(), Vector2(80, 40)) << "children take the cell size";
    }
}

TEST_F(UiGrid, LaysOutAgainWhenChildrenOrTheRectangleChange) {
    grid->SetConstraint(eng::GridConstraint::Flexible);
    ASSERT_EQ(LaidOut()[3], Vector2(40, 70));
    items[1]->gameObject().SetActive(false);
    std::vector<Vector2> centres = LaidOut();
    ASSERT_EQ(centres.size(), 4u) << "inactive children take no cell";
    EXPECT_EQ(centres[1], Vector2(130, 20)) << "the third child moved up into the gap";
    // Cells follows sibling order, so index 0 is now this item. It was the fourth active child and
    // stays at (40, 70) until a pass runs.
    items[4]->SetAsFirstSibling();
    EXPECT_EQ(Cells(*rect)[0], Vector2(40, 70)) << "before the next pass it is where it was";
    EXPECT_EQ(LaidOut()[0], Vector2(40, 20)) << "and then first";
    // Two columns would need 170 units and just 100 are left, so the second child starts the
    // second row.
    rect->SetSizeDelta({100, 200});
    centres = LaidOut();
    EXPECT_EQ(centres[1], Vector2(40, 70)) << "a narrower grid has one column";
}

}  // namespace
