// The dialog windows drawn by the GL backend under SDL's offscreen driver, over the renderer
// tests' corridor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "engine/render/gl_backend.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "scenes/init_dialogs.h"
#include "tests/engine/render/corridor_fixture.h"
#include "tests/support/test_world.h"
#include "tests/support/offscreen_gl.h"

namespace {

using eng::Color;
using eng::Texture2D;

// Both the camera background and the fog get this colour, see SetUp.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Compares red, green and blue one by one and ignores alpha. The default tolerance of 0.03 is
// between 7 and 8 steps of an 8-bit channel.
bool Near(Color a, Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

struct Box {
    int x0, y0, x1, y1;  // pixels, origin bottom left, end exclusive
};

// The box is cut to the image first, so a box that reaches past the edge counts only the pixels
// that exist.
int CountNear(const Texture2D& image, Box b, Color c, float tolerance = 0.03f) {
    int n = 0;
    for (int y = std::max(0, b.y0); y < std::min(image.height(), b.y1); ++y)
        for (int x = std::max(0, b.x0); x < std::min(image.width(), b.x1); ++x)
            n += Near(image.GetPixel(x, y), c, tolerance);
    return n;
}

// A pixel counts as white when its weakest channel is above 0.85, so the yellow button, with its
// low blue, is left out. Unlike CountNear this does not cut the box, which must lie inside the
// image.
int CountWhite(const Texture2D& image, Box b) {
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            Color c = image.GetPixel(x, y);
            n += std::min({c.r, c.g, c.b}) > 0.85f;
        }
    return n;
}

int Area(Box b) { return (b.x1 - b.x0) * (b.y1 - b.y0); }

// An overlay canvas's world units are screen pixels.
Box ScreenBox(eng::Transform& okno) {
    // The corners start at the bottom left and go round clockwise, so 0 and 2 are the opposite
    // ones that span the box.
    eng::Vector3 c[4];
    eng::RectOf(okno)->GetWorldCorners(c);
    return {int(std::lround(c[0].x)), int(std::lround(c[0].y)), int(std::lround(c[2].x)), int(std::lround(c[2].y))};
}

class DialogRender : public ::testing::Test {
protected:
    void SetUp() override {
        // The offscreen driver has to be chosen before the backend is created, since that is when
        // the video system starts.
        test::UseOffscreenGl();
        auto backend = eng::CreateGlBackend({});
        // The log lines are gathered beforehand because a backend that fails to start returns just
        // null; they give the failure message its reason.
        std::string log;
        for (const auto& line : tw.log().lines()) log += line.text + "\n";
        ASSERT_TRUE(backend) << "SDL's offscreen video driver (EGL with Mesa) did not start:\n" << log;
        eng::RenderServer::Get().UseBackend(std::move(backend));
        // The pixel sizes and margins in the tests count on this screen size, so another one stops
        // the test here.
        ASSERT_EQ(eng::Screen::width(), 1280);
        ASSERT_EQ(eng::Screen::height(), 720);
        // The corridor's far end in plain grey, so that nothing in the scene looks like a window.
        test::Corridor corridor = test::BuildCorridor();
        corridor.camera->SetBackgroundColor(kGrey);
        eng::RenderSettings::SetFogColor(kGrey);
        dm = scenes::BuildDialogManager();
    }
    void TearDown() override { eng::QualitySettings::SetQualityLevel(2); }

    // The request alone does not draw anything: the picture is written during the next frame, so
    // the file is read after the step. Callers check the result, which is null when no image could
    // be loaded.
    std::shared_ptr<Texture2D> Shoot(const std::string& name) {
        std::string path = tw.dataDir().File(name);
        EXPECT_TRUE(eng::RequestScreenshot(path));
        tw.Step();
        return Texture2D::FromFile(path);
    }

    test::TestWorld tw;
    hra::DialogManager* dm = nullptr;
};

TEST_F(DialogRender, TheWindowIsDrawnWhereItIsAndOnlyWhileItLives) {
    tw.Step(2);
    auto before = Shoot("before.png");
    ASSERT_TRUE(before);

    eng::Ref<eng::Transform> okno = dm->ZobrazDialog("HELLO", 1);
    // The window has finished growing by now, so its box has the full size.
    tw.StepSeconds(0.3);
    ASSERT_TRUE(okno);
    Box box = ScreenBox(*okno);
    EXPECT_EQ(box.x1 - box.x0, 900);
    EXPECT_EQ(box.y1 - box.y0, 300);
    auto shown = Shoot("shown.png");
    ASSERT_TRUE(shown);

    // The panel's own colour, read beside the text; the scene showed something else there.
    Color panel = shown->GetPixel(box.x0 + 10, box.y0 + 10);
    // The same pixel is compared in the earlier picture, so a window that was never drawn cannot
    // pass by matching the scene behind it.
    EXPECT_FALSE(Near(panel, before->GetPixel(box.x0 + 10, box.y0 + 10))) << "the window covers the scene";
    EXPECT_GT(panel.b, panel.r) << "the dark blue panel";
    int inside = CountNear(*shown, box, panel);
    // The box has 900 x 300 = 270000 pixels, and more than 243000 of them must have the panel's
    // colour. The remaining tenth leaves room for the text.
    EXPECT_GT(inside, Area(box) * 9 / 10) << "the window fills its rectangle";
    Box ring{box.x0 - 40, box.y0 - 40, box.x1 + 40, box.y1 + 40};
    // The ring reaches 40 pixels out on each side, 980 x 380 = 372400 pixels with the window
    // itself. Once the window's own pixels are taken off, fewer than 3724 may look like the panel.
    EXPECT_LT(CountNear(*shown, ring, panel) - inside, Area(ring) / 100) << "and nothing around it";
    Box middle{(box.x0 + box.x1) / 2 - 150, (box.y0 + box.y1) / 2 - 40, (box.x0 + box.x1) / 2 + 150,
               (box.y0 + box.y1) / 2 + 40};
    EXPECT_GT(CountWhite(*shown, middle), 300) << "the message's white text in the middle";
    EXPECT_LT(CountWhite(*shown, box) - CountWhite(*shown, middle), 30) << "and only there";

    // With the 0.3 s above this comes to just over 4.5 s, past the end at about 4 s.
    tw.StepSeconds(4.2);  // 1 s + 1 s shown, then the shrink and the 2 s destroy wait
    // The reference turns false when the object is destroyed, so this tells a destroyed window
    // from one merely shrunk to nothing.
    ASSERT_FALSE(okno);
    auto after = Shoot("after.png");
    ASSERT_TRUE(after);
    EXPECT_LT(CountNear(*after, box, panel), Area(box) / 100) << "the scene is back";
}

TEST_F(DialogRender, TheOKWindowShowsItsButtonAlongTheBottom) {
    eng::Ref<eng::Transform> okno = dm->ZobrazOkDialog("READY?");
    tw.StepSeconds(0.3);
    ASSERT_TRUE(okno);
    Box box = ScreenBox(*okno);
    eng::Transform* ok = okno->Find("OK");
    ASSERT_TRUE(ok);
    Box button = ScreenBox(*ok);
    EXPECT_EQ(button.y0, box.y0 + 30) << "a margin above the window's bottom edge";
    EXPECT_EQ((button.x0 + button.x1) / 2, (box.x0 + box.x1) / 2) << "centred";
    auto shown = Shoot("ok.png");
    ASSERT_TRUE(shown);
    // Taken 5 pixels in from the corner, on the button's face and away from the caption.
    Color yellow = shown->GetPixel(button.x0 + 5, button.y0 + 5);
    EXPECT_GT(yellow.r, 0.8f);
    EXPECT_GT(yellow.g, 0.6f);
    EXPECT_LT(yellow.b, 0.4f);
    EXPECT_GT(CountNear(*shown, button, yellow), Area(button) * 7 / 10) << "the button's face, less its caption";
    // Here the pixels that are not yellow are counted. The wider tolerance of 0.1 keeps slight
    // differences in the face from passing as caption.
    Box caption{button.x0 + 60, button.y0 + 10, button.x1 - 60, button.y1 - 10};
    EXPECT_GT(Area(caption) - CountNear(*shown, caption, yellow, 0.1f), 100) << "the dark OK caption on it";
    // Starts 30 pixels above the button, so the white counted here can only come from the message.
    Box above{box.x0 + 30, button.y1 + 30, box.x1 - 30, box.y1 - 30};
    EXPECT_GT(CountWhite(*shown, above), 300) << "the message above the button";
}

}  // namespace
