// A run through the corridor drawn by the GL backend under SDL's offscreen driver: the picture
// shows the coloured cubes of the walls, floor and ceiling ahead, drawn in a few instanced groups.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/gl_backend.h"
#include "engine/render/quality.h"
#include "engine/render/render_server.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "tests/_Skripty/_Engine/Blok/beh_fixture.h"
#include "tests/support/offscreen_gl.h"

namespace {

struct Pixely {
    int barvaVzhledu = 0;  // the look's blue, lit or darkened
    int bloky = 0;         // anything clearly not fog: the blue, greys, the red and orange specials
};

// The Explorer look paints its blocks blue; the fog is a pale grey-blue.
void Zarad(eng::Color c, Pixely& p) {
    constexpr eng::Color kMlha{0.78f, 0.86f, 0.95f, 1};
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    if (c.b == hi && hi > 0.2f && hi - lo > 0.3f * hi) ++p.barvaVzhledu;
    float odMlhy = std::fabs(c.r - kMlha.r) + std::fabs(c.g - kMlha.g) + std::fabs(c.b - kMlha.b);
    if (odMlhy > 0.25f) ++p.bloky;
}

Pixely V(const eng::Texture2D& obraz, int x0, int y0, int w, int h) {
    Pixely p;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) Zarad(obraz.GetPixel(x, y), p);
    return p;
}

class ProstrediObraz : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseOffscreenGl();
    }
    test::TestWorld tw;
};

TEST_F(ProstrediObraz, ARunShowsTheCorridorOfColouredCubesAheadOfTheMachine) {
    auto backend = eng::CreateGlBackend({});
    ASSERT_TRUE(backend) << "no GL backend under SDL's offscreen driver (EGL with Mesa)";
    eng::RenderServer::Get().UseBackend(std::move(backend));
    test::Let let = test::NactiLet(tw);
    let.Start(hra::Engine::Mode::Explorer);
    tw.StepSeconds(3);
    std::string soubor = tw.dataDir().File("koridor.png");
    ASSERT_TRUE(eng::RequestScreenshot(soubor));
    tw.Step();
    auto obraz = eng::Texture2D::FromFile(soubor);
    ASSERT_TRUE(obraz);
    ASSERT_EQ(obraz->width(), 1280);
    ASSERT_EQ(obraz->height(), 720);

    const eng::RenderStats& s = eng::RenderServer::Get().stats();
    EXPECT_GT(s.visibleRenderers, 60) << "a corridor of blocks in view";
    EXPECT_LE(s.instanceGroups, 6) << "drawn in a few instanced groups, not one draw a block";

    Pixely vse = V(*obraz, 0, 0, 1280, 720);
    EXPECT_GT(vse.barvaVzhledu, 1280 * 720 / 10) << "the look's colour on many blocks";
    // Walls left and right, floor at the bottom, ceiling at the top (y up from the bottom).
    EXPECT_GT(V(*obraz, 0, 160, 260, 400).bloky, 260 * 400 / 3) << "left wall";
    EXPECT_GT(V(*obraz, 1020, 160, 260, 400).bloky, 260 * 400 / 3) << "right wall";
    EXPECT_GT(V(*obraz, 300, 0, 680, 140).bloky, 680 * 140 / 3) << "floor";
    EXPECT_GT(V(*obraz, 300, 600, 680, 120).bloky, 680 * 120 / 3) << "ceiling";
    EXPECT_LT(V(*obraz, 560, 300, 160, 120).bloky, V(*obraz, 0, 160, 260, 400).bloky) << "the way ahead is open";
}

}  // namespace
