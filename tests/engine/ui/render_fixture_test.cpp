// The fixture panel rendered by the GL backend under SDL's offscreen driver, once on an overlay
// canvas and once on a world-space canvas seen by a perspective camera: the PNG shows each
// widget where its rectangle is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/render/camera.h"
#include "engine/render/gl_backend.h"
#include "engine/render/quality.h"
#include "engine/render/render_server.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/test_world.h"
#include "tests/support/offscreen_gl.h"

namespace {

using eng::Color;
using eng::Rect;
using eng::Vector2;
using eng::Vector3;
using uitest::Fixture;
using uitest::Rt;

// Alpha is ignored and each colour channel may be off by less than 0.15, which absorbs small
// rendering differences. The panel's {0.15, 0.15, 0.3} still differs from the list's {0.05, 0.05,
// 0.05} background, because blue is off by 0.25.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.15f && std::fabs(a.g - b.g) < 0.15f && std::fabs(a.b - b.b) < 0.15f;
}
// Used to find white letters. All three channels must pass, so none of the fixture's tint
// constants counts as bright.
bool Bright(Color c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }
// Matches black letters and the list's background. The panel colour is not dark by this test,
// since its blue is 0.3.
bool Dark(Color c) { return c.r < 0.25f && c.g < 0.25f && c.b < 0.25f; }

// Ties an image to the mapping from world positions to its pixels, so one set of checks serves
// both canvases. The image is held by reference and must outlive the Shot.
struct Shot {
    const eng::Texture2D& image;
    std::function<Vector2(Vector3)> toScreen;

    // The screen box of a part of a rectangle, given in fractions of it.
    Rect Part(const eng::RectTransform& rt, Rect f = {0, 0, 1, 1}) const {
        Rect r = rt.rect();
        // The limits start inverted so that the first corner replaces both.
        Vector2 lo(1e9f), hi(-1e9f);
        // All four corners are projected, not just two, because a camera can map a rectangle to a
        // shape whose extremes lie at any of them.
        for (Vector2 c : {Vector2(f.xMin(), f.yMin()), Vector2(f.xMax(), f.yMax()), Vector2(f.xMin(), f.yMax()), Vector2(f.xMax(), f.yMin())}) {
            Vector2 s = toScreen(rt.TransformPoint(Vector3(r.xMin() + r.width * c.x, r.yMin() + r.height * c.y, 0)));
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
        // The corner is rounded down and the size up. With x from 10.4 to 20.6 the box starts at
        // 10 and is 11 wide.
        return {std::floor(lo.x), std::floor(lo.y), std::ceil(hi.x - lo.x), std::ceil(hi.y - lo.y)};
    }
    // Returns the fraction of the box's pixels that pass the test.
    template <class Test>
    float Share(Rect box, Test&& test) const {
        int hits = 0, all = 0;
        // The loop bounds clip the box to the image, so GetPixel never gets a coordinate outside
        // it.
        for (int y = std::max(0, int(box.y)); y < std::min(image.height(), int(box.yMax())); ++y)
            for (int x = std::max(0, int(box.x)); x < std::min(image.width(), int(box.xMax())); ++x, ++all)
                if (test(image.GetPixel(x, y))) ++hits;
        // A box that misses the image yields 0 instead of a division by zero, and so fails lower
        // bounds such as the panel's 0.95.
        return all ? float(hits) / float(all) : 0.f;
    }
    float ShareOf(Rect box, Color c) const {
        return Share(box, [c](Color p) { return Near(p, c); });
    }
};

// Regions are fractions of each widget's own rectangle, so they hold at both scales. Solid areas
// must match over 95 percent of their pixels, while text only needs a few percent, since glyphs
// cover little of their box.
void CheckFixture(const Shot& shot, const Fixture& f, const char* where) {
    SCOPED_TRACE(where);
    auto part = [&](eng::Component& c, Rect r = {0, 0, 1, 1}) { return shot.Part(Rt(c), r); };
    // This strip runs from about 7 to 48 units above the panel's bottom, below the list, which
    // starts at 60, so nothing but the panel is drawn there.
    EXPECT_GT(shot.ShareOf(part(*f.panel, {0.05f, 0.01f, 0.9f, 0.06f}), uitest::kPanelColor), 0.95f) << "panel";
    EXPECT_GT(shot.Share(part(*f.title, {0.2f, 0.2f, 0.6f, 0.6f}), Bright), 0.05f) << "title text";

    // Stays near the left edge, clear of the middle half where the label is looked for.
    EXPECT_GT(shot.ShareOf(part(*f.button, {0.03f, 0.1f, 0.15f, 0.8f}), uitest::kButtonColor), 0.95f) << "button";
    float label = shot.Share(part(*f.button, {0.25f, 0.15f, 0.5f, 0.7f}), Bright);
    EXPECT_GT(label, 0.05f) << "button label";
    EXPECT_LT(label, 0.7f) << "button label is glyphs, not a block";

    EXPECT_GT(shot.ShareOf(part(*f.toggle->graphic(), {0.2f, 0.2f, 0.6f, 0.6f}), uitest::kCheckColor), 0.95f) << "check mark";
    EXPECT_GT(shot.ShareOf(part(*f.slider->fillRect(), {0.1f, 0.2f, 0.6f, 0.6f}), uitest::kFillColor), 0.95f) << "slider fill";
    EXPECT_GT(shot.ShareOf(part(*f.slider->handleRect(), {0.3f, 0.3f, 0.4f, 0.4f}), uitest::kHandleColor), 0.95f) << "handle";
    EXPECT_LT(shot.ShareOf(part(*f.slider, {0.75f, 0.3f, 0.2f, 0.4f}), uitest::kFillColor), 0.01f) << "no fill past the value";

    EXPECT_GT(shot.ShareOf(part(*f.dropdown, {0.6f, 0.1f, 0.25f, 0.8f}), uitest::kDropdownColor), 0.95f) << "dropdown";
    EXPECT_GT(shot.Share(part(*f.dropdown->captionText()), Dark), 0.05f) << "its caption";

    // The view is 260 high and the first item takes its top 80, which is the fraction 0.69 to 1.
    // The 20 unit gap below it spans 0.62 to 0.69, so 0.63 to 0.67 lies wholly inside it.
    EXPECT_GT(shot.ShareOf(part(*f.scroll, {0.1f, 0.75f, 0.8f, 0.2f}), uitest::kItemColor), 0.95f) << "first list item";
    EXPECT_GT(shot.Share(part(*f.scroll, {0.1f, 0.63f, 0.8f, 0.04f}), Dark), 0.95f) << "the gap between items";
    // Without clipping the third item would reach down to y 40 and the fourth would begin at y 20,
    // both within this strip under the list.
    EXPECT_LT(shot.ShareOf(part(*f.panel, {0.05f, 0.01f, 0.35f, 0.07f}), uitest::kItemColor), 0.01f)
        << "items below the view are cut off";

    // With a fill of 0.25 the lower left quadrant is painted and the opposite one must stay empty.
    EXPECT_GT(shot.ShareOf(part(*f.radial, {0.1f, 0.1f, 0.3f, 0.3f}), uitest::kRadialColor), 0.95f) << "radial fill";
    EXPECT_LT(shot.ShareOf(part(*f.radial, {0.6f, 0.6f, 0.3f, 0.3f}), uitest::kRadialColor), 0.01f) << "only a quarter";
}

class UiRenderGl : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before the test body creates the backend, so that the backend starts on the
        // offscreen driver.
        test::UseOffscreenGl();
    }
    // The level is set through a static call and outlasts the fixture, so it is put back to 2 for
    // the tests that follow.
    void TearDown() override { eng::QualitySettings::SetQualityLevel(2); }
    test::TestWorld tw;
};

TEST_F(UiRenderGl, TheFixtureShowsEveryWidgetWhereItIsOnOverlayAndWorldCanvases) {
    auto backend = eng::CreateGlBackend({});
    ASSERT_TRUE(backend) << "SDL's offscreen video driver (EGL with Mesa) did not start";
    // The server takes ownership of the backend, so the local pointer is empty from here on.
    eng::RenderServer::Get().UseBackend(std::move(backend));
    ASSERT_EQ(eng::Screen::width(), 1280);

    eng::GameObject* camObject = eng::GameObject::Create("Camera");
    camObject->transform().SetPosition({0, 0, -10});
    auto* camera = camObject->AddComponent<eng::Camera>();
    camera->SetClearFlags(eng::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());

    eng::Canvas* overlay = eng::DefaultControls::CreateCanvas("Overlay");
    Fixture flat = uitest::BuildFixture(overlay->transform(), {300, 360});
    eng::Canvas* world = eng::DefaultControls::CreateCanvas("World", eng::RenderMode::WorldSpace);
    // At a scale of 0.01 the 560 x 680 canvas is 5.6 x 6.8 world units. Centred at x 4 it spans
    // 1.2 to 6.8, to the right of the view's middle, while the overlay panel covers pixels 20 to
    // 580 on the left.
    Rt(*world).SetSizeDelta({560, 680});
    Rt(*world).SetLocalScale(Vector3(0.01f));
    Rt(*world).SetPosition({4, 0, 0});
    world->SetWorldCamera(camera);
    Fixture placed = uitest::BuildFixture(world->transform(), {280, 340});
    tw.Step(2);

    std::string path = tw.dataDir().File("ui_fixture.png");
    // The request only queues the shot. The file is read after the next step, which renders the
    // frame and writes it.
    ASSERT_TRUE(eng::RequestScreenshot(path));
    tw.Step();
    auto image = eng::Texture2D::FromFile(path);
    ASSERT_TRUE(image);
    // Setting this variable to a path keeps a copy of the image for viewing, replacing an earlier
    // one.
    if (const char* keep = std::getenv("LITATKO_KEEP_UI_FIXTURE")) std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);

    // World positions on an overlay canvas are already pixels, so dropping z is the whole mapping.
    // The other canvas has to go through the camera.
    CheckFixture({*image, [](Vector3 w) { return Vector2(w); }}, flat, "overlay");
    CheckFixture({*image, [camera](Vector3 w) { return Vector2(camera->WorldToScreenPoint(w)); }}, placed, "world space");
    Rect worldBox = Shot{*image, [camera](Vector3 w) { return Vector2(camera->WorldToScreenPoint(w)); }}.Part(Rt(*placed.panel));
    EXPECT_GT(worldBox.width, 250) << "the world canvas is seen in perspective at a readable size";
    EXPECT_LT(worldBox.xMax(), 1280);
}

}  // namespace
