// What the canvas pass hands to the renderer (headless): quads in window pixels for overlay
// canvases and in world units for world-space ones, cut by scroll views, in drawing order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/font_texture.h"
#include "engine/render/render_server.h"
#include "engine/render/texture.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using eng::Color;
using eng::QuadVertex;
using eng::Rect;
using eng::Vector2;
using uitest::RectOf;

// The box around a quad's corners, and its uv box.
struct DrawnQuad {
    // y grows upwards, so y is the lower edge of the box.
    Rect box, uv;
    Color color;
    const eng::Texture2D* texture;
};

// Flattens the runs of a batch into one list in drawing order. Corners are reduced to their
// bounding box and the colour is read from the first corner, so slanted edges, corner order and
// colours that differ between corners are not visible in the result.
std::vector<DrawnQuad> Quads(const eng::QuadBatch& batch) {
    std::vector<DrawnQuad> out;
    for (const eng::QuadRun& run : batch.runs())
        for (int q = run.firstQuad; q < run.firstQuad + run.quadCount; ++q) {
            // The bounds start inside out, so the first corner replaces both of them.
            Vector2 lo(1e9f), hi(-1e9f), uvLo(1e9f), uvHi(-1e9f);
            for (int i = 0; i < 4; ++i) {
                // Quad q owns the four vertices from q * 4; firstQuad counts quads from the start
                // of the batch, not vertices.
                const QuadVertex& v = batch.vertices()[std::size_t(q) * 4 + i];
                lo = glm::min(lo, Vector2(v.position));
                hi = glm::max(hi, Vector2(v.position));
                uvLo = glm::min(uvLo, v.uv);
                uvHi = glm::max(uvHi, v.uv);
            }
            out.push_back({{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y},
                           {uvLo.x, uvLo.y, uvHi.x - uvLo.x, uvHi.y - uvLo.y},
                           batch.vertices()[std::size_t(q) * 4].color,
                           run.texture});
        }
    return out;
}

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

class UiDraw : public uitest::UiTest {
protected:
    // Steps first, so that changes made since the last step reach the frame that is read. Calling
    // it again after a change gives the new state.
    std::vector<DrawnQuad> Overlay() {
        tw.Step();
        return Quads(eng::RenderServer::Get().lastFrame().overlay);
    }
    // centre and size are in canvas units. Without a parent the box goes under root(); boxes given
    // the same parent become siblings in the order of the calls.
    eng::Image* Box(Vector2 centre, Vector2 size, Color color, eng::Transform* parent = nullptr) {
        eng::Image* i = eng::DefaultControls::CreateImage(parent ? parent : root(), "Box");
        uitest::Place(RectOf(*i), centre, size);
        i->SetColor(color);
        return i;
    }
};

TEST_F(UiDraw, AnImageCoversItsRectangleOnTheScreen) {
    eng::Image* image = Box({200, 150}, {100, 50}, Color::red());
    image->SetAlpha(0.5f);
    std::vector<DrawnQuad> quads = Overlay();
    ASSERT_EQ(quads.size(), 1u);
    // The centre less half the size: 200 - 50 = 150 and 150 - 25 = 125.
    ExpectRect(quads[0].box, {150, 125, 100, 50}, "pixels");
    ExpectRect(quads[0].uv, {0, 0, 1, 1}, "uv");
    EXPECT_EQ(quads[0].color, (Color{1, 0, 0, 0.5f})) << "the renderer's alpha multiplies the colour";
    EXPECT_EQ(quads[0].texture, nullptr) << "a plain colour";

    canvas->GetComponent<eng::CanvasScaler>()->SetScaleFactor(2);
    quads = Overlay();
    ASSERT_EQ(quads.size(), 1u);
    // The scale applies to the position as well as the size: 150, 125 becomes 300, 250.
    ExpectRect(quads[0].box, {300, 250, 200, 100}, "twice the size at scale 2");
}

// Three separate ways to hide a graphic: zero alpha, a disabled component and an inactive object.
// They must yield no quads at all, not transparent ones.
TEST_F(UiDraw, InvisibleAndDisabledGraphicsDrawNothing) {
    Box({100, 100}, {10, 10}, Color::white())->SetAlpha(0);
    Box({100, 100}, {10, 10}, Color::white())->SetEnabled(false);
    Box({100, 100}, {10, 10}, Color::white())->gameObject().SetActive(false);
    EXPECT_TRUE(Overlay().empty());
}

struct FillCase {
    const char* name;
    eng::FillMethod method;
    int origin;
    float amount;
    // Listed in drawing order; an empty list means that no quad is drawn.
    std::vector<Rect> boxes;  // in a 100 x 100 image at 0..100
};

TEST_F(UiDraw, FilledImagesDrawPartOfTheirRectangle) {
    using M = eng::FillMethod;
    // A radial fill draws one quad for each quarter it enters, going clockwise. From the bottom
    // that is lower left, upper left, upper right, lower right. An eighth is 45 degrees and
    // reaches the corner exactly, so its box is already the whole quarter. Three eighths from the
    // top fill the upper right quarter and go 45 degrees into the lower right one.
    const FillCase cases[] = {
        {"a quarter from the left", M::Horizontal, 0, 0.25f, {{0, 0, 25, 100}}},
        {"a quarter from the right", M::Horizontal, 1, 0.25f, {{75, 0, 25, 100}}},
        {"half from the top", M::Vertical, 1, 0.5f, {{0, 50, 100, 50}}},
        {"empty", M::Horizontal, 0, 0, {}},
        {"radial, an eighth clockwise from the bottom", M::Radial360, 0, 0.125f, {{0, 0, 50, 50}}},
        {"radial, a quarter from the right", M::Radial360, 1, 0.25f, {{50, 0, 50, 50}}},
        {"radial, three eighths from the top", M::Radial360, 2, 0.375f, {{50, 50, 50, 50}, {50, 0, 50, 50}}},
        {"radial, full", M::Radial360, 0, 1, {{0, 0, 50, 50}, {0, 50, 50, 50}, {50, 50, 50, 50}, {50, 0, 50, 50}}},
    };
    // One image serves all the cases, so each case sets method, origin and amount anew.
    eng::Image* image = Box({50, 50}, {100, 100}, Color::white());
    image->SetType(eng::ImageType::Filled);
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        std::vector<DrawnQuad> quads = Overlay();
        ASSERT_EQ(quads.size(), c.boxes.size());
        for (std::size_t i = 0; i < quads.size(); ++i) {
            ExpectRect(quads[i].box, c.boxes[i], "box");
            // The uvs are the box divided by 100: a fill shows part of the picture and does not
            // squeeze the whole into it. A quarter from the right has u from 0.75 to 1.
            ExpectRect(quads[i].uv, {c.boxes[i].x / 100, c.boxes[i].y / 100, c.boxes[i].width / 100, c.boxes[i].height / 100},
                       "uv");
        }
    }
}

TEST_F(UiDraw, ARadialFillCutsItsLastQuarterAtTheFillAngle) {
    // The method and the origin are left alone, so the expected points also rely on the defaults
    // being a radial fill that starts at the bottom.
    eng::Image* image = Box({50, 50}, {100, 100}, Color::white());
    image->SetType(eng::ImageType::Filled);
    image->SetFillAmount(0.0625f);  // 22.5 degrees clockwise from straight down
    tw.Step();
    // Reads the corners directly, because Quads would reduce the slanted cut to its bounding box.
    const auto& v = eng::RenderServer::Get().lastFrame().overlay.vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(Vector2(v[0].position), Vector2(50, 50)) << "the centre";
    EXPECT_EQ(Vector2(v[1].position), Vector2(50, 0)) << "the start, straight down";
    // tan(22.5°) is about 0.414, so the cut lies some 20.7 left of the middle, at x = 29.3.
    EXPECT_NEAR(v[2].position.x, 50 - 50 * std::tan(22.5f * eng::Deg2Rad), 1e-3f) << "the cut on the bottom edge";
    EXPECT_NEAR(v[2].position.y, 0, 1e-3f);
}

TEST_F(UiDraw, TextsAreDrawnFromTheGlyphAtlasInsideTheirRectangle) {
    eng::Text* text = eng::DefaultControls::CreateText(root(), "<color=#ff0000ff>A</color>bc", "Label", {200, 40});
    // Centred on 300, 200, the label spans 200 to 400 across and 180 to 220 up, the limits checked
    // below.
    uitest::Place(RectOf(*text), {300, 200}, {200, 40});
    text->SetFontSize(24);
    text->SetColor(Color::green());
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    std::vector<DrawnQuad> quads = Overlay();
    ASSERT_EQ(quads.size(), 3u) << "one quad per glyph; the tags draw nothing";
    for (const DrawnQuad& q : quads) {
        EXPECT_EQ(q.texture, eng::FontAtlasTexture());
        EXPECT_GE(q.box.xMin(), 200);
        EXPECT_LE(q.box.xMax(), 400);
        EXPECT_GE(q.box.yMin(), 180);
        EXPECT_LE(q.box.yMax(), 220);
        EXPECT_GT(q.box.height, 5);
    }
    EXPECT_EQ(quads[0].color, Color::red()) << "the colour tag";
    EXPECT_EQ(quads[1].color, Color::green()) << "the text's colour";
    float middle = (quads.front().box.xMin() + quads.back().box.xMax()) / 2;
    // The slack is for the blank space beside the outer glyphs, which their boxes leave out.
    EXPECT_NEAR(middle, 300, 3) << "centred";
    // Neighbouring glyph boxes may overlap by less than a pixel.
    EXPECT_LT(quads[0].box.xMax(), quads[1].box.xMin() + 1) << "left to right";
}

TEST_F(UiDraw, ScrollViewsCutTheirContentAndItsUvs) {
    eng::ScrollRect* scroll = eng::DefaultControls::CreateScrollView(root(), "List", {200, 200});
    uitest::Place(RectOf(*scroll), {400, 300}, {200, 200});
    // The view's own background would otherwise add a quad to the list.
    scroll->GetComponent<eng::Image>()->SetEnabled(false);
    // The content spans y 0..400 on the screen, the view 200..400: the box, 250..450, sticks out
    // of the view's top by 50.
    Box({100, 350}, {100, 200}, Color::blue(), scroll->content());
    std::vector<DrawnQuad> quads = Overlay();
    ASSERT_EQ(quads.size(), 1u);
    ExpectRect(quads[0].box, {350, 250, 100, 150}, "cut at the view's top");
    // The view's top is at 400, so 150 of the box's 200 units remain, which is 0.75 of the v range
    // counted from the bottom.
    ExpectRect(quads[0].uv, {0, 0, 1, 0.75f}, "the uvs follow the cut");
    // Moving the content up by 300 takes the box to 550..750, wholly above the view, so it is
    // dropped and not left as an empty quad.
    scroll->content()->SetAnchoredPosition({0, 300});
    EXPECT_TRUE(Overlay().empty()) << "scrolled out of the view";
}

// The three boxes cover the same spot, so their order alone decides which one is seen.
TEST_F(UiDraw, DrawingOrderFollowsCanvasesAndSiblings) {
    Box({100, 100}, {10, 10}, Color::red());
    Box({100, 100}, {10, 10}, Color::green());
    eng::Canvas* top = eng::DefaultControls::CreateCanvas("Top");
    top->SetSortingOrder(3);
    Box({100, 100}, {10, 10}, Color::blue(), &top->transform());
    std::vector<DrawnQuad> quads = Overlay();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, Color::red());
    EXPECT_EQ(quads[1].color, Color::green());
    EXPECT_EQ(quads[2].color, Color::blue()) << "the higher sorting order last, on top";
}

TEST_F(UiDraw, WorldCanvasesGoToTheCamerasThatSeeTheirLayer) {
    eng::GameObject* cam = eng::GameObject::Create("Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<eng::Camera>();
    eng::Canvas* world = eng::DefaultControls::CreateCanvas("World", eng::RenderMode::WorldSpace);
    RectOf(*world).SetSizeDelta({400, 300});
    // At 0.01 the canvas of 400 x 300 units measures 4 x 3 in the world.
    RectOf(*world).SetLocalScale(eng::Vector3(0.01f));
    RectOf(*world).SetPosition({1, 2, 3});
    eng::Image* image = eng::DefaultControls::CreateImage(&world->transform(), "Sign", {100, 50});
    tw.Step();
    const eng::FramePlan& frame = eng::RenderServer::Get().lastFrame();
    ASSERT_EQ(frame.worldQuads.size(), 1u);
    std::vector<DrawnQuad> quads = Quads(frame.worldQuads[0]);
    ASSERT_EQ(quads.size(), 1u);
    // The image is 1 x 0.5 world units around the canvas position 1, 2, so its lower left corner
    // is at 0.5, 1.75.
    ExpectRect(quads[0].box, {0.5f, 1.75f, 1, 0.5f}, "world units");
    EXPECT_NEAR(frame.worldQuads[0].vertices()[0].position.z, 3, 1e-5f);
    EXPECT_TRUE(frame.overlay.vertices().empty()) << "not on the overlay";

    // Layer 5 is the one the canvas is on; every other layer stays visible.
    camera->SetCullingMask(eng::LayerMask::kEverything & ~eng::LayerMask::Bit(5));
    tw.Step();
    // The camera keeps its entry in worldQuads and the entry is empty, so indexing it with 0 still
    // works.
    EXPECT_EQ(eng::RenderServer::Get().lastFrame().worldQuads[0].quadCount(), 0) << "the camera does not see the UI layer";
    (void)image;
}

TEST_F(UiDraw, UnchangedGraphicsKeepTheirGeometry) {
    eng::Text* text = eng::DefaultControls::CreateText(root(), "Score 10");
    tw.Step();
    // Read after a step, once the first geometry has been built; later values are compared with
    // it.
    std::uint32_t built = text->geometryVersion();
    // This change and the two after it share one step, so the single check below covers setting an
    // equal string, fading and moving.
    text->SetText("Score 10");
    text->SetAlpha(0.5f);
    RectOf(*text).SetAnchoredPosition({40, 40});
    tw.Step();
    EXPECT_EQ(text->geometryVersion(), built) << "same text, a fade and a move reuse the glyphs";
    text->SetText("Score 11");
    tw.Step();
    EXPECT_NE(text->geometryVersion(), built);
    // Takes a new starting point, so the next check sees the effect of the resize alone.
    built = text->geometryVersion();
    RectOf(*text).SetSizeDelta({300, 30});
    tw.Step();
    EXPECT_NE(text->geometryVersion(), built) << "a new width lays the text out again";
}

}  // namespace
