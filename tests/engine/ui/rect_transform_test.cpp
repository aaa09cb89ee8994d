// Anchors, pivot, offsets and sizes of RectTransform, and how they follow parents and canvases.
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test.h"

namespace {

using eng::RectTransform;
using eng::Vector2;
using eng::Vector3;
using uitest::RectOf;

// Compares within a thousandth of a unit, as the values come out of float arithmetic. The text in
// what tells apart several checks made in one test.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// One placement described in two equivalent ways, by anchored position and size delta and by the
// two offsets, with the rectangle and local position that both must give. The rectangle is
// relative to the child's own pivot, the local position to the parent's. In the stretched case the
// size is 400 - 40 by 300 - 60, or 360 by 240, and the lower offset is -10 + 20 = 10 across and
// -10 + 30 = 20 up.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot;
    Vector2 anchoredPosition, sizeDelta;
    Vector2 offsetMin, offsetMax;
    eng::Rect rect;
    Vector2 localPosition;
};

// In a 400 x 300 parent with a centred pivot.
const AnchorCase kAnchorCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-40, -5}, {60, 45}, {-50, -25, 100, 50}, {10, 20}},
    {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {10, 20}, {-30, -40}, {-180, -120, 360, 240}, {-10, -10}},
    {"top left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 20}, {5, -25}, {55, -5}, {0, -20, 50, 20}, {-195, 145}},
    {"stretched across, pivot right bottom", {0, 0.5f}, {1, 0.5f}, {1, 0}, {0, 0}, {-20, 40}, {20, 0}, {0, 40}, {-380, 0, 380, 40}, {200, 0}},
};

class UiRectTransform : public ::testing::Test {
protected:
    RectTransform& Parent() {
        auto* p = eng::DefaultControls::CreateRect("Parent", nullptr, {400, 300});
        return *p;
    }
    // Sets just the anchors and the pivot of the case. Position, size and offsets are measured
    // from these, so each test sets them afterwards, in whichever form it is about.
    RectTransform& Child(RectTransform& parent, const AnchorCase& c) {
        RectTransform* rt = eng::DefaultControls::CreateRect("Child", &parent);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        return *rt;
    }
    test::TestWorld tw;
};

TEST_F(UiRectTransform, OffsetsFollowFromAnchoredPositionAndSize) {
    RectTransform& parent = Parent();
    for (const AnchorCase& c : kAnchorCases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = Child(parent, c);
        rt.SetAnchoredPosition(c.anchoredPosition);
        rt.SetSizeDelta(c.sizeDelta);
        ExpectNear(rt.offsetMin(), c.offsetMin, "offsetMin");
        ExpectNear(rt.offsetMax(), c.offsetMax, "offsetMax");
        EXPECT_EQ(rt.rect(), c.rect);
        ExpectNear(Vector2(rt.localPosition()), c.localPosition, "local position");
    }
}

TEST_F(UiRectTransform, AnchoredPositionAndSizeFollowFromOffsets) {
    RectTransform& parent = Parent();
    for (const AnchorCase& c : kAnchorCases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = Child(parent, c);
        // The two offsets are set one after the other, so each setter has to leave the opposite
        // corner where it is. If the second one moved the lower corner, both the size and the
        // position checked below would be wrong.
        rt.SetOffsetMin(c.offsetMin);
        rt.SetOffsetMax(c.offsetMax);
        ExpectNear(rt.anchoredPosition(), c.anchoredPosition, "anchoredPosition");
        ExpectNear(rt.sizeDelta(), c.sizeDelta, "sizeDelta");
        EXPECT_EQ(rt.rect(), c.rect);
        ExpectNear(Vector2(rt.localPosition()), c.localPosition, "local position");
    }
}

TEST_F(UiRectTransform, SizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
    RectTransform& parent = Parent();
    RectTransform& stretched = Child(parent, kAnchorCases[1]);
    // The size delta is the wanted size less the span of the anchors: 100 - 400 = -300 across and
    // 50 - 300 = -250 up.
    stretched.SetSizeWithCurrentAnchors(eng::RectAxis::Horizontal, 100);
    stretched.SetSizeWithCurrentAnchors(eng::RectAxis::Vertical, 50);
    ExpectNear(stretched.sizeDelta(), {-300, -250}, "sizeDelta");
    ExpectNear(stretched.rect().size(), {100, 50}, "size");
}

TEST_F(UiRectTransform, ChildrenFollowTheirParentsRectangle) {
    RectTransform& parent = Parent();
    RectTransform& stretched = Child(parent, kAnchorCases[1]);
    // Insets of 10 on each side make the child 20 smaller than its parent both ways, so a 600 by
    // 100 parent gives 580 by 80. The grandchild has a size delta of zero and takes that same
    // size.
    stretched.SetOffsetMin({10, 10});
    stretched.SetOffsetMax({-10, -10});
    RectTransform& corner = Child(parent, kAnchorCases[2]);
    corner.SetAnchoredPosition({5, -5});
    RectTransform& grandchild = Child(stretched, kAnchorCases[1]);
    grandchild.SetSizeDelta({0, 0});

    // The parent's top left corner is now at (-300, 50) from its pivot, and the corner child's (5,
    // -5) puts it at (-295, 45). Once the pivot moves to the lower left, that corner is at (0,
    // 100) and the child at (5, 95).
    parent.SetSizeDelta({600, 100});
    ExpectNear(stretched.rect().size(), {580, 80}, "stretched child resized");
    ExpectNear(grandchild.rect().size(), {580, 80}, "and its own stretched child");
    ExpectNear(corner.anchoredPosition(), {5, -5}, "the corner child keeps its anchored position");
    ExpectNear(Vector2(corner.localPosition()), {-295, 45}, "and moves with the corner");
    parent.SetPivot({0, 0});
    ExpectNear(Vector2(corner.localPosition()), {5, 95}, "a new parent pivot moves the parent's rectangle");
}

TEST_F(UiRectTransform, LocalAndWorldPositionsMoveTheAnchoredPosition) {
    RectTransform& parent = Parent();
    parent.SetPosition({1000, 0, 0});
    RectTransform& rt = Child(parent, kAnchorCases[2]);
    // The anchor is the parent's top left corner, at (-200, 150) from its centre, so a local
    // position of (-100, 100) lies (100, -50) from it. The depth of 3 is passed on to the anchored
    // position unchanged.
    rt.SetLocalPosition({-100, 100, 3});
    ExpectNear(rt.anchoredPosition(), {100, -50}, "from the local position");
    EXPECT_FLOAT_EQ(rt.anchoredPosition3D().z, 3);
    // This is the parent's own pivot, so the local position becomes zero and the anchored position
    // the full way from the corner, (200, -150).
    rt.SetPosition({1000, 0, 0});
    ExpectNear(rt.anchoredPosition(), {200, -150}, "from the world position");
    rt.Translate({10, 0, 0});
    ExpectNear(rt.anchoredPosition(), {210, -150}, "translated");
}

TEST_F(UiRectTransform, WorldCornersIncludeScaleAndRotation) {
    RectTransform& parent = Parent();
    parent.SetPosition({10, 20, 30});
    parent.SetLocalScale({2, 2, 2});
    parent.SetLocalEulerAngles({0, 0, 90});
    RectTransform& rt = Child(parent, kAnchorCases[0]);
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta({100, 50});
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    // Lower left (-50, -25) turned a quarter anticlockwise and doubled: (50, -100).
    EXPECT_NEAR(corners[0].x, 10 + 50, 1e-3f);
    EXPECT_NEAR(corners[0].y, 20 - 100, 1e-3f);
    // Corners run clockwise from the lower left, so index 2 is the upper right: (50, 25) turned
    // and doubled is (-50, 100). The turn is about the z axis, so the depth stays at the parent's
    // 30.
    EXPECT_NEAR(corners[2].x, 10 - 50, 1e-3f);
    EXPECT_NEAR(corners[2].y, 20 + 100, 1e-3f);
    EXPECT_NEAR(corners[1].z, 30, 1e-3f);
}

TEST_F(UiRectTransform, ReparentingKeepsTheAnchoredPlacementOrTheWorldCorners) {
    RectTransform& a = Parent();
    RectTransform& b = Parent();
    b.SetSizeDelta({200, 100});
    b.SetPosition({500, 0, 0});
    RectTransform& kept = Child(a, kAnchorCases[1]);
    kept.SetOffsetMin({10, 10});
    kept.SetOffsetMax({-10, -10});
    // With false the offsets are kept and the rectangle is worked out again: 200 - 20 by 100 - 20
    // is 180 by 80.
    kept.SetParent(&b, false);
    ExpectNear(kept.offsetMin(), {10, 10}, "offsets kept in the new parent");
    ExpectNear(kept.rect().size(), {180, 80}, "so the size follows the new parent");

    RectTransform& world = Child(a, kAnchorCases[1]);
    world.SetOffsetMin({10, 10});
    world.SetOffsetMax({-10, -10});
    Vector3 before[4], after[4];
    world.GetWorldCorners(before);
    // With true the corners must stay put. The rectangle is 380 by 280, larger than the new
    // parent, so the offsets have to give way this time.
    world.SetParent(&b, true);
    world.GetWorldCorners(after);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << i;
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << i;
    }
}

TEST_F(UiRectTransform, ACopyUnderAnotherParentKeepsItsAnchoredPlacement) {
    RectTransform& small = Parent();
    small.SetSizeDelta({100, 100});
    RectTransform& big = Parent();
    RectTransform& original = Child(small, kAnchorCases[2]);
    original.SetAnchoredPosition({5, -5});
    original.SetSizeDelta({50, 20});
    // The anchored placement must carry over, not the local position. Under the small parent the
    // original is at (-45, 45) from the centre, which would be well away from the corner of a 400
    // by 300 parent, where (-195, 145) is right.
    eng::GameObject* copy = eng::Instantiate(original.gameObject(), &big);
    RectTransform& rt = RectOf(*copy);
    ExpectNear(rt.anchoredPosition(), {5, -5}, "anchored position");
    ExpectNear(rt.sizeDelta(), {50, 20}, "size");
    ExpectNear(Vector2(rt.localPosition()), {-195, 145}, "at the top left of the new parent");
}

// The scaler's settings and a screen size, with the scale factor they must give the canvas. A
// match of 0 follows the width and 1 the height, with values between blending the two.
struct ScalerCase {
    const char* name;
    eng::ScaleMode mode;
    float constant;
    float match;
    int screenW, screenH;
    float scale;
};

// The reference resolution is left at 800 by 600. The blend is made on the ratios and not on their
// sum: half way between 2 and 0.5 is 1, where a plain average would give 1.25, and half way
// between 2 and 1 is the square root of 2.
const ScalerCase kScalerCases[] = {
    {"constant 1", eng::ScaleMode::ConstantPixelSize, 1, 0, 1280, 720, 1},
    {"constant 2", eng::ScaleMode::ConstantPixelSize, 2, 0, 1280, 720, 2},
    {"width, twice the reference", eng::ScaleMode::ScaleWithScreenSize, 1, 0, 1600, 600, 2},
    {"height, twice the width", eng::ScaleMode::ScaleWithScreenSize, 1, 1, 1600, 600, 1},
    {"half way between x2 and x0.5", eng::ScaleMode::ScaleWithScreenSize, 1, 0.5f, 1600, 300, 1},
    {"half way between x2 and x1", eng::ScaleMode::ScaleWithScreenSize, 1, 0.5f, 1600, 600, 1.41421356f},
};

TEST_F(UiRectTransform, AnOverlayCanvasCoversTheScreenAtItsScaleFactor) {
    for (const ScalerCase& c : kScalerCases) {
        SCOPED_TRACE(c.name);
        eng::Screen::SetSize(c.screenW, c.screenH);
        eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
        auto* scaler = canvas->GetComponent<eng::CanvasScaler>();
        scaler->SetUiScaleMode(c.mode);
        scaler->SetScaleFactor(c.constant);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        RectTransform& rt = RectOf(*canvas);
        // The canvas measures itself in its own units, so a 1600 by 600 screen at a scale of 2
        // gives 800 by 300. The world corners checked below are back in screen pixels.
        ExpectNear(rt.rect().size(), Vector2(float(c.screenW), float(c.screenH)) / c.scale, "canvas size");
        RectTransform* child = eng::DefaultControls::CreateRect("Full", &rt);
        eng::DefaultControls::Stretch(*child);
        Vector3 corners[4];
        child->GetWorldCorners(corners);
        ExpectNear(Vector2(corners[2]), {float(c.screenW), float(c.screenH)}, "a stretched child ends at the screen's corner");
        ExpectNear(Vector2(corners[0]), {0, 0}, "and starts at the origin");
        // The step lets the destruction take effect, so that this canvas is gone before the next
        // case changes the screen.
        eng::Destroy(&canvas->gameObject());
        tw.Step();
    }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    eng::Screen::SetSize(1280, 720);
}

TEST_F(UiRectTransform, AnOverlayCanvasFollowsAScreenResize) {
    eng::Screen::SetSize(800, 600);
    eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
    RectTransform* corner = eng::DefaultControls::CreateRect("Corner", &canvas->transform(), {10, 10});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    // The canvas exists before the screen changes here, so it has to be fitted again, and the step
    // gives it the frame to do so. The child is anchored to the upper right corner and must end up
    // at the new one.
    eng::Screen::SetSize(1000, 500);
    tw.Step();
    EXPECT_NEAR(corner->position().x, 1000, 1e-3f);
    EXPECT_NEAR(corner->position().y, 500, 1e-3f);
    eng::Screen::SetSize(1280, 720);
}

TEST_F(UiRectTransform, BadScalerSettingsAreRefusedWithAnError) {
    eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
    auto* scaler = canvas->GetComponent<eng::CanvasScaler>();
    // The canvas size is the screen's divided by the scale, so a factor of zero has no meaning,
    // and neither has a reference width of zero. Each setter must keep the earlier value and log
    // one error.
    scaler->SetScaleFactor(0);
    scaler->SetReferenceResolution({0, 600});
    EXPECT_FLOAT_EQ(scaler->scaleFactor(), 1);
    EXPECT_EQ(scaler->referenceResolution(), Vector2(800, 600));
    EXPECT_EQ(tw.log().Count(eng::LogLevel::Error), 2);
}

}  // namespace
