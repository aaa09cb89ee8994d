// The GL backend under SDL's offscreen driver (EGL on Mesa): the fixture corridor in a PNG,
// the same engine state as the headless backend, cameras, overlays, anti-aliasing and scale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/render/gl_backend.h"
#include "engine/render/line_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "tests/engine/render/corridor_fixture.h"
#include "tests/support/test_world.h"
#include "tests/support/offscreen_gl.h"

namespace {

using eng::Color;
using eng::Texture2D;

// Renders real frames and judges them by their pixels. OpenWindow() hands a GL backend to the
// render server, the test builds a scene, and Shoot() asks for a screenshot, steps the world so
// that the frame is drawn and written, and loads the PNG. Pixels are then read one by one or
// sorted by hue into PixelCounts. Row 0 of an image is its bottom row, as in screen points, so the
// result of WorldToScreenPoint can index pixels directly. Pixel positions in the tests assume a
// window of 1280 by 720.
struct PixelCounts {
    int red = 0, green = 0, blue = 0, yellow = 0, white = 0, black = 0;
};

// Classifies a pixel by its dominant hue; lighting and fog change brightness, not the hue.
void Count(Color c, PixelCounts& n) {
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    // White and black are counted before the hue test below, which returns early for greys and
    // dark pixels.
    if (lo > 0.85f) ++n.white;
    if (hi < 0.02f) ++n.black;
    // Too dark or too grey to have a hue. The corridor's background of 0.05, 0.05, 0.1 has a
    // highest channel of 0.1 and stops here, so it counts neither as blue nor as black.
    if (hi < 0.15f || hi - lo < 0.5f * hi) return;
    // The limits leave a gap between hues. 0.8, 0.7, 0.1 is yellow, as 0.7 is above 0.48 and 0.1
    // below 0.32; with a green of 0.44 the pixel would be neither yellow nor red, which needs less
    // than 0.4.
    if (c.r > 0.6f * hi && c.g > 0.6f * hi && c.b < 0.4f * hi) ++n.yellow;
    else if (c.r == hi && c.g < 0.5f * hi) ++n.red;
    else if (c.g == hi && c.r < 0.5f * hi) ++n.green;
    else if (c.b == hi && c.r < 0.5f * hi) ++n.blue;
}

PixelCounts CountIn(const Texture2D& image, eng::Rect r) {
    PixelCounts n;
    // Clamped to the image, so a box reaching past the edge counts only the pixels that exist, and
    // one wholly outside counts none. The upper bounds are exclusive.
    for (int y = std::max(0, int(r.y)); y < std::min(image.height(), int(r.yMax())); ++y)
        for (int x = std::max(0, int(r.x)); x < std::min(image.width(), int(r.xMax())); ++x) Count(image.GetPixel(x, y), n);
    return n;
}

class RenderGl : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseOffscreenGl();
        eng::QualitySettings::SetPixelLightCount(2);
    }
    // Quality settings are static and outlive the test. Done here rather than at the end of a test
    // body, because TearDown also runs after a failed ASSERT.
    void TearDown() override { eng::QualitySettings::SetQualityLevel(2); }

    // Fails the test (not skips it) when the offscreen driver cannot start.
    void OpenWindow(bool keepLastFrame = false) {
        eng::GlBackendOptions options;
        options.keepLastFrame = keepLastFrame;
        auto backend = eng::CreateGlBackend(options);
        std::string log;
        // The log is gathered before the assertion so that its message can say why no backend was
        // made.
        for (const auto& line : tw.log().lines()) log += line.text + "\n";
        ASSERT_TRUE(backend) << "No GL backend under SDL's offscreen driver (EGL with Mesa); the log says:\n" << log;
        eng::RenderServer::Get().UseBackend(std::move(backend));
        ASSERT_EQ(eng::Screen::width(), 1280);
        ASSERT_EQ(eng::Screen::height(), 720);
    }

    // Renders the next frame into a PNG and reads it back.
    std::shared_ptr<Texture2D> Shoot(const std::string& name = "frame.png") {
        std::string path = tw.dataDir().File(name);
        // The request only names the file; the frame is drawn and written during the step that
        // follows.
        EXPECT_TRUE(eng::RequestScreenshot(path));
        tw.Step();
        return Texture2D::FromFile(path);
    }

    // Projects just the two opposite corners and puts them in order. That is exact for a flat box
    // facing the camera, such as the text; in a deep or turned box other corners could stick out
    // further.
    eng::Rect ScreenBox(const eng::Bounds& b, const eng::Camera& cam) {
        eng::Vector3 lo = cam.WorldToScreenPoint(b.min()), hi = cam.WorldToScreenPoint(b.max());
        return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
    }

    test::TestWorld tw;
};

TEST_F(RenderGl, TheCorridorFixtureShowsItsCubesAndItsText) {
    OpenWindow();
    test::Corridor corridor = test::BuildCorridor();
    tw.Step(2);
    auto image = Shoot();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 1280);
    EXPECT_EQ(image->height(), 720);

    // 20000 is about 2 percent of the 921600 pixels: enough to prove that a wall is there, without
    // tying the test to exact shading.
    PixelCounts all = CountIn(*image, {0, 0, 1280, 720});
    EXPECT_GT(all.red, 20000) << "left wall";
    EXPECT_GT(all.green, 20000) << "right wall";
    EXPECT_GT(all.blue, 20000) << "floor";
    EXPECT_GT(all.yellow, 20000) << "ceiling";
    // The left wall is on the left, the floor at the bottom: the image is not mirrored or flipped.
    EXPECT_GT(CountIn(*image, {0, 0, 300, 720}).red, CountIn(*image, {980, 0, 300, 720}).red);
    EXPECT_GT(CountIn(*image, {0, 0, 1280, 200}).blue, CountIn(*image, {0, 520, 1280, 200}).blue);

    eng::Rect textBox = ScreenBox(corridor.text->bounds(), *corridor.camera);
    ASSERT_GT(textBox.width, 200);
    ASSERT_LT(textBox.width, 1280);
    PixelCounts inText = CountIn(*image, textBox);
    EXPECT_GT(inText.white, 800) << "text pixels inside its box";
    // The cubes are coloured, so white pixels can come only from the text; 50 are allowed for
    // stray ones.
    EXPECT_LT(all.white - inText.white, 50) << "and nowhere else";

    // Each glyph, the Chinese and Japanese ones included, left ink where it was laid out.
    eng::text::Style style;
    style.fontSize = 32;
    std::vector<eng::text::GlyphQuad> glyphs;
    // Lays out the same string at the same font size as the text mesh, to learn where each glyph
    // should have been drawn.
    eng::Vector2 size = eng::text::PreferredSize(test::kMultilingual, style);
    eng::text::Layout(test::kMultilingual, style, size, glyphs);
    ASSERT_EQ(int(glyphs.size()), test::kMultilingualGlyphs);
    const eng::Transform& t = corridor.text->transform();
    float scale = corridor.text->characterSize() * 0.1f;
    // Turns layout coordinates, which start at the top left with y down, into the label's space,
    // centred with y up. The scale is 0.1 * 0.1 = 0.01, so in a layout of 800 by 40 the point 0, 0
    // becomes -4, 0.2.
    auto local = [&](eng::Vector2 p) { return eng::Vector3((p.x - size.x / 2) * scale, (size.y / 2 - p.y) * scale, 0); };
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        eng::Bounds b = eng::Bounds::FromMinMax(t.TransformPoint(local({glyphs[i].min.x, glyphs[i].max.y})),
                                                t.TransformPoint(local({glyphs[i].max.x, glyphs[i].min.y})));
        int ink = CountIn(*image, ScreenBox(b, *corridor.camera)).white;
        // True from index 31 - 7 = 24 on. These glyphs have more strokes, so more ink is asked of
        // them.
        bool cjk = int(i) >= test::kMultilingualGlyphs - test::kCjkGlyphs;
        EXPECT_GE(ink, cjk ? 12 : 3) << "glyph " << i;
    }
}

TEST_F(RenderGl, HeadlessKeepsTheSameStateAsTheWindow) {
    struct State {
        eng::RenderStats stats;
        std::vector<eng::InstanceData> instances;
        eng::Vector3 screenPoint;
        eng::Ray ray;
    };
    auto run = [&](bool window) {
        State s;
        // Each run has a world of its own that ends with the lambda, so State takes copies of the
        // stats and instances instead of references into the server.
        test::TestWorld world;
        if (window) OpenWindow();
        test::Corridor corridor = test::BuildCorridor();
        world.Step(3);
        eng::RenderServer& server = eng::RenderServer::Get();
        EXPECT_EQ(server.backend().headless(), !window);
        s.stats = server.stats();
        s.instances = server.lastFrame().instances;
        s.screenPoint = corridor.camera->WorldToScreenPoint({2, 1, 15});
        s.ray = corridor.camera->ScreenPointToRay(eng::Vector2{200, 500});
        return s;
    };
    State gl = run(true);
    // An ASSERT that fails in OpenWindow returns only from OpenWindow, so the test has to ask for
    // itself whether to go on.
    if (HasFatalFailure()) return;
    State headless = run(false);
    // The corridor has 10 segments * 3 rows * 9 places * 4 sides = 1080 cubes; more than 500 in
    // view shows that the comparison is not between two nearly empty frames.
    EXPECT_GT(gl.stats.visibleRenderers, 500);
    EXPECT_EQ(gl.stats.visibleRenderers, headless.stats.visibleRenderers);
    EXPECT_EQ(gl.stats.culledRenderers, headless.stats.culledRenderers);
    EXPECT_EQ(gl.stats.instanceGroups, 1) << "one shared cube material: one instanced draw";
    EXPECT_EQ(gl.stats.instanceGroups, headless.stats.instanceGroups);
    EXPECT_EQ(gl.stats.worldQuads, headless.stats.worldQuads);
    ASSERT_EQ(gl.instances.size(), headless.instances.size());
    // Compared byte for byte: the order of the instances and each float must be identical, not
    // merely close.
    EXPECT_EQ(0, std::memcmp(gl.instances.data(), headless.instances.data(), gl.instances.size() * sizeof(eng::InstanceData)));
    EXPECT_EQ(gl.screenPoint, headless.screenPoint);
    EXPECT_EQ(gl.ray.origin, headless.ray.origin);
    EXPECT_EQ(gl.ray.direction, headless.ray.direction);
}

TEST_F(RenderGl, ADeepCameraClearingToBlackCoversTheOthersInItsViewport) {
    OpenWindow();
    test::BuildCorridor();
    eng::Camera* cover = test::MakeCamera("Cover", "Untagged");
    // The highest depth draws last. With a culling mask of 0 the camera draws no renderer, so
    // whatever it changes comes from its clear alone.
    cover->SetDepth(100);
    cover->SetClearFlags(eng::CameraClearFlags::SolidColor);
    cover->SetBackgroundColor(Color::black());
    cover->SetCullingMask(0);
    cover->SetRect({0.5f, 0, 0.5f, 1});
    auto image = Shoot();
    ASSERT_TRUE(image);
    PixelCounts right = CountIn(*image, {640, 0, 640, 720});
    // Not one pixel of the right half, x 640 to 1279, may escape the clear; the red left on the
    // other side shows that the clear stops at the viewport.
    EXPECT_EQ(right.black, 640 * 720);
    EXPECT_GT(CountIn(*image, {0, 0, 640, 720}).red, 20000);
    cover->SetRect({0, 0, 1, 1});
    image = Shoot("covered.png");
    EXPECT_EQ(CountIn(*image, {0, 0, 1280, 720}).black, 1280 * 720);
}

TEST_F(RenderGl, OverlayQuadsDrawOverEverything) {
    OpenWindow();
    test::BuildCorridor();
    auto magenta = std::make_shared<Texture2D>(1, 1);
    magenta->SetPixel(0, 0, {1, 0, 1, 1});
    // The drawer runs while Shoot() steps the world and holds magenta by reference, so the texture
    // has to live until the last step.
    eng::RenderServer::Get().AddOverlayDrawer([&](eng::QuadBatch& q) {
        q.AddRect(magenta.get(), {100, 50, 200, 100}, {0, 0, 1, 1}, Color::white());
        q.SetClipRect({0, 0, 1280, 100});  // cuts the second rect's top half
        q.AddRect(nullptr, {600, 50, 100, 100}, {0, 0, 1, 1}, Color::white());
    });
    auto image = Shoot();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetPixel(150, 60), (Color{1, 0, 1, 1}));
    // The last pixel of the first rect: 100 + 200 - 1 and 50 + 100 - 1. It lies above y 100, so it
    // also shows that the clip rect set later does not reach back to quads already added.
    EXPECT_EQ(image->GetPixel(299, 149), (Color{1, 0, 1, 1}));
    EXPECT_EQ(image->GetPixel(650, 75), Color::white());
    // The second rect covers y 50 to 150 and the clip ends at 100, so y 75 is white and y 125 is
    // not.
    EXPECT_NE(image->GetPixel(650, 125), Color::white()) << "outside the clip rect";
}

TEST_F(RenderGl, AntiAliasingAndRenderScaleKeepTheWindowSize) {
    OpenWindow();
    test::BuildCorridor();
    struct Case {
        int samples;
        float scale;
    } cases[] = {{4, 1.f}, {0, 0.5f}, {2, 0.5f}, {0, 2.f}, {0, 1.f}};
    for (const Case& c : cases) {
        eng::QualitySettings::SetAntiAliasing(c.samples);
        eng::QualitySettings::SetRenderScale(c.scale);
        auto image = Shoot();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), 1280);
        EXPECT_EQ(image->height(), 720);
        PixelCounts n = CountIn(*image, {0, 0, 1280, 720});
        EXPECT_GT(n.red, 20000) << c.samples << " samples, scale " << c.scale;
        EXPECT_GT(n.yellow, 20000) << c.samples << " samples, scale " << c.scale;
    }
    // Checked once after the loop, so it covers the switches between all the cases.
    EXPECT_EQ(tw.log().Count(eng::LogLevel::Error), 0);
}

TEST_F(RenderGl, LinesAndParticlesAreDrawnBlended) {
    OpenWindow();
    test::BuildCorridor();
    eng::GameObject* go = eng::GameObject::Create("Beam");
    auto* line = go->AddComponent<eng::LineRenderer>();
    line->SetPositions({{-2, -1.5f, 6}, {2, -1.5f, 6}});
    line->startWidth = line->endWidth = 0.4f;
    line->startColor = line->endColor = Color{1, 1, 1, 1};
    auto image = Shoot();
    ASSERT_TRUE(image);
    eng::Vector3 mid = eng::Camera::main()->WorldToScreenPoint({0, -1.5f, 6});
    // The middle of the beam, which is 0.4 wide, so rounding to a whole pixel stays well inside
    // it.
    Color c = image->GetPixel(int(mid.x), int(mid.y));
    EXPECT_GT(std::min({c.r, c.g, c.b}), 0.9f);
    line->startColor = line->endColor = Color{1, 1, 1, 0};
    image = Shoot("clear.png");
    c = image->GetPixel(int(mid.x), int(mid.y));
    // Without the beam, the ray from the origin drops 0.25 per unit of depth and meets the top of
    // the floor, y -2.5, at z 10. That cube is blue, so its lowest channel is small.
    EXPECT_LT(std::min({c.r, c.g, c.b}), 0.5f) << "fully transparent leaves the corridor";
}

TEST_F(RenderGl, TheLastFrameIsWrittenAfterItWasShownOnlyWhenKept) {
    OpenWindow(true);
    test::BuildCorridor();
    eng::RenderServer::Get().AddOverlayDrawer([](eng::QuadBatch& q) {
        // The clip is left at 20 by 20 when the frame ends. If it also limited the copy of the
        // frame, at most 400 pixels would be kept, far from the 20000 green ones expected.
        q.SetClipRect({0, 0, 20, 20});
        q.AddRect(nullptr, {0, 0, 100, 100}, {0, 0, 1, 1}, Color::white());
    });
    tw.Step(2);
    std::string path = tw.dataDir().File("last.png");
    ASSERT_TRUE(eng::RenderServer::Get().backend().WriteLastFrame(path));
    auto image = Texture2D::FromFile(path);
    ASSERT_TRUE(image);
    EXPECT_GT(CountIn(*image, {0, 0, 1280, 720}).green, 20000) << "the whole frame, not only the overlay's clip";
    EXPECT_EQ(image->GetPixel(5, 5), Color::white());
    EXPECT_NE(eng::Graphics::deviceName(), "Headless");
    EXPECT_FALSE(eng::Graphics::deviceVersion().empty());
}

TEST_F(RenderGl, WithoutAKeptFrameOrAWindowNoScreenshotIsWritten) {
    test::BuildCorridor();
    tw.Step();
    // The world starts on the headless backend, which refuses at once and says so in the log.
    EXPECT_FALSE(eng::RequestScreenshot(tw.dataDir().File("none.png")));
    EXPECT_TRUE(tw.log().Contains("headless"));
    OpenWindow(false);
    tw.Step();
    // The backend was opened without keepLastFrame, so there is nothing to write once the frame
    // has been shown.
    EXPECT_FALSE(eng::RenderServer::Get().backend().WriteLastFrame(tw.dataDir().File("none.png")));
    EXPECT_FALSE(eng::RequestScreenshot(""));
    // A path that cannot be written is still accepted here; the failure appears only in the log,
    // after the step that tries to write it.
    EXPECT_TRUE(eng::RequestScreenshot(tw.dataDir().File("missing-dir/x.png")));
    tw.Step();
    EXPECT_TRUE(tw.log().Contains("cannot be written"));
    EXPECT_FALSE(std::filesystem::exists(tw.dataDir().File("none.png")));
}

}  // namespace

namespace {

// The half-box shortcut must draw exactly what the full mesh draws, from inside the box's slabs,
// from outside, and for turned, stretched and mirrored boxes.
TEST_F(RenderGl, HalfBoxesLookLikeWholeOnes) {
    OpenWindow();
    eng::RenderSettings::SetAmbientLight({0.3f, 0.3f, 0.3f, 1});
    test::MakeCamera()->SetBackgroundColor(Color::black());
    test::MakeLight(eng::LightType::Directional, {0, 0, 0}, {30, 60, 0});
    auto whole = std::make_shared<eng::Mesh>(*eng::Meshes::Cube());
    auto vertices = whole->vertices();
    vertices.push_back({0, 0, 0});  // an unused vertex: no longer a plain box, drawn whole
    auto normals = whole->normals();
    // Keeps one normal for each vertex after the extra one was added.
    normals.push_back(eng::kUp);
    whole->SetVertices(vertices);
    whole->SetNormals(normals);
    // The first box has the camera within its x and y slabs, so one face shows. The second spans x
    // 2.5 to 3.5 but y -0.3 to 0.7, so two faces show. The fourth has a negative x scale, which
    // mirrors it and turns the winding of its triangles around.
    struct Pose {
        eng::Vector3 position, euler, scale;
    } poses[] = {
        {{0, 0, 6}, {0, 0, 0}, {1, 1, 1}},          {{3, 0.2f, 5}, {0, 0, 0}, {1, 1, 1}},
        {{-2, 2, 7}, {20, 40, 10}, {1, 2, 0.5f}},   {{1, -1, 4}, {-35, 10, 80}, {-1, 1, 1.5f}},
        {{0, 0, 3}, {0, 45, 0}, {4, 0.3f, 1}},
    };
    auto material = test::Lit(Color{0.9f, 0.6f, 0.3f, 1});
    for (const Pose& pose : poses) {
        std::shared_ptr<Texture2D> shots[2];
        for (int variant = 0; variant < 2; ++variant) {
            eng::MeshRenderer* r = test::MakeCube(pose.position, material);
            r->transform().SetEulerAngles(pose.euler);
            r->transform().SetLocalScale(pose.scale);
            // Variant 0 keeps the plain cube and takes the shortcut; variant 1 draws the same pose
            // with the full mesh.
            if (variant == 1) r->GetComponent<eng::MeshFilter>()->SetMesh(whole);
            shots[variant] = Shoot("box" + std::to_string(variant) + ".png");
            eng::DestroyImmediate(&r->gameObject());
        }
        ASSERT_TRUE(shots[0] && shots[1]);
        int lit = 0, different = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) {
                Color a = shots[0]->GetPixel(x, y), b = shots[1]->GetPixel(x, y);
                // Counts what the first shot shows, so that two black images cannot pass as equal.
                lit += a.r > 0.05f;
                float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
                // Two steps of an 8-bit channel are allowed for rounding; the limit of 40 pixels
                // below leaves room for edges that fall differently.
                different += d > 2.f / 255.f;
            }
        EXPECT_GT(lit, 2000) << "box at " << pose.position.x << " " << pose.position.y << " " << pose.position.z;
        EXPECT_LT(different, 40) << "box at " << pose.position.x << " " << pose.position.y << " " << pose.position.z;
    }
}

}  // namespace

namespace {

TEST_F(RenderGl, FogFadesDistantCubesToItsColour) {
    OpenWindow();
    eng::Camera* cam = test::MakeCamera();
    cam->SetClearFlags(eng::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color::black());
    // Unlit, so the cubes show pure red and any other colour in them is fog.
    auto red = std::make_shared<eng::Material>(eng::ShaderKind::Unlit, Color::red());
    test::MakeCube({-1, 0, 5}, red);
    eng::MeshRenderer* far = test::MakeCube({0, 0, 80}, red);
    // Twelve units wide at z 80, so its front face is at z 74 and reaches 6 to each side; the
    // point 3, 3, 74 sampled below lies on it.
    far->transform().SetLocalScale(eng::Vector3(12));
    const Color fog{0, 0.5f, 1, 1};
    eng::RenderSettings::SetFogColor(fog);
    eng::RenderSettings::SetFogStartDistance(10);
    eng::RenderSettings::SetFogEndDistance(60);
    eng::RenderSettings::SetFogDensity(0.08f);
    eng::Vector3 nearPixel = cam->WorldToScreenPoint({-1, 0, 4.5f}), farPixel = cam->WorldToScreenPoint({3, 3, 74});
    // How much of the fog colour the near cube (4.6 away) and the far one (74 away) show.
    auto exp1 = [](float d) { return 1.f - std::exp(-0.08f * d); };
    auto exp2 = [](float d) { return 1.f - std::exp(-(0.08f * d) * (0.08f * d)); };
    // Linear fog runs from 10 to 60, so 4.6 gets none and 74 gets all. With a density of 0.08 the
    // exponential mode gives about 0.31 near and 0.997 far, and the squared one about 0.13 near
    // and practically 1 far.
    struct Case {
        bool on;
        eng::FogMode mode;
        float nearFog, farFog;
    } cases[] = {{false, eng::FogMode::Linear, 0.f, 0.f},
                 {true, eng::FogMode::Linear, 0.f, 1.f},
                 {true, eng::FogMode::Exponential, exp1(4.6f), exp1(74.f)},
                 {true, eng::FogMode::ExponentialSquared, exp2(4.6f), 1.f}};
    for (const Case& c : cases) {
        eng::RenderSettings::SetFog(c.on);
        eng::RenderSettings::SetFogMode(c.mode);
        auto image = Shoot();
        ASSERT_TRUE(image);
        Color n = image->GetPixel(int(nearPixel.x), int(nearPixel.y));
        Color f = image->GetPixel(int(farPixel.x), int(farPixel.y));
        // With a share of 0.31, red blended towards the fog colour gives r 0.69 and b 0.31; both
        // are compared with a tolerance of 0.05.
        Color expectedFar = Color::Lerp(Color::red(), fog, c.farFog);
        Color expectedNear = Color::Lerp(Color::red(), fog, c.nearFog);
        EXPECT_NEAR(f.r, expectedFar.r, 0.05f) << "far, mode " << int(c.mode) << " on " << c.on;
        EXPECT_NEAR(f.b, expectedFar.b, 0.05f) << "far, mode " << int(c.mode) << " on " << c.on;
        EXPECT_NEAR(n.r, expectedNear.r, 0.05f) << "near, mode " << int(c.mode) << " on " << c.on;
        EXPECT_NEAR(n.b, expectedNear.b, 0.05f) << "near, mode " << int(c.mode) << " on " << c.on;
    }
}

}  // namespace

namespace {

TEST_F(RenderGl, ALightLeavesLayersOutsideItsMaskDark) {
    OpenWindow();
    int night = test::NightLayer();
    ASSERT_GE(night, 0);
    eng::Camera* cam = test::MakeCamera();
    cam->SetBackgroundColor(Color::black());
    eng::RenderSettings::SetAmbientLight({0.1f, 0.1f, 0.1f, 1});
    eng::Light* sun = test::MakeLight(eng::LightType::Directional, {0, 0, 0}, {0, 0, 0});  // shining along +z
    sun->SetCullingMask(~eng::LayerMask::GetMask("Noc"));
    eng::Light* lamp = test::MakeLight(eng::LightType::Point, {1.5f, 0, 3.5f});
    lamp->SetRange(3);
    lamp->SetCullingMask(eng::LayerMask::GetMask("Noc"));
    eng::QualitySettings::SetPixelLightCount(1);
    auto white = test::Lit(Color::white());
    test::MakeCube({-1.5f, 0, 5}, white, 0);
    test::MakeCube({1.5f, 0, 5}, white, night);
    // Centres of the two front faces: the cubes are at z 5 and half a unit deep on each side.
    eng::Vector3 day = cam->WorldToScreenPoint({-1.5f, 0, 4.5f}), dark = cam->WorldToScreenPoint({1.5f, 0, 4.5f});
    auto image = Shoot();
    ASSERT_TRUE(image);
    // The sun shines on the day cube's front face; the lamp, a unit in front of the night cube,
    // lights only that one.
    float dayLit = image->GetPixel(int(day.x), int(day.y)).r;
    float nightLit = image->GetPixel(int(dark.x), int(dark.y)).r;
    EXPECT_GT(dayLit, 0.9f);
    EXPECT_GT(nightLit, 0.3f);
    lamp->SetEnabled(false);
    image = Shoot("no-lamp.png");
    // With the lamp off, the night cube falls back to the ambient 0.1. Had the sun reached it, it
    // would be as bright as the day cube.
    EXPECT_NEAR(image->GetPixel(int(dark.x), int(dark.y)).r, 0.1f, 0.03f) << "only ambient: the sun skips the night layer";
    EXPECT_GT(image->GetPixel(int(day.x), int(day.y)).r, 0.9f);
}

// A group of more cubes than one flush's worth of triangles is drawn in parts: every cube of
// it must show, none left out or drawn in another's place.
TEST_F(RenderGl, AGroupDrawnInPartsShowsEveryCube) {
    OpenWindow();
    eng::Camera* cam = test::MakeCamera();
    cam->SetBackgroundColor(Color::black());
    auto red = std::make_shared<eng::Material>(eng::ShaderKind::Unlit, Color::red());
    constexpr int kColumns = 100, kRows = 90;
    std::vector<eng::Vector3> centres;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // Centres the grid on the view axis: x runs from -49.5 to 49.5 and y from -44.5 to
            // 44.5, for 9000 cubes in all.
            eng::Vector3 at{float(column) - kColumns / 2.f + 0.5f, float(row) - kRows / 2.f + 0.5f, 80};
            // At 0.8 of a unit the cubes leave black gaps, so a neighbour cannot cover for one
            // that is missing.
            test::MakeCube(at, red)->transform().SetLocalScale(eng::Vector3(0.8f));
            centres.push_back(at);
        }
    auto image = Shoot();
    ASSERT_TRUE(image);
    EXPECT_EQ(eng::RenderServer::Get().stats().instanceGroups, 1);
    int missing = 0;
    for (eng::Vector3 c : centres) {
        eng::Vector3 p = cam->WorldToScreenPoint(c);
        // The background is black, so a centre without its cube reads 0; a cube drawn in the wrong
        // place is caught by the hole it leaves in its own.
        missing += image->GetPixel(int(p.x), int(p.y)).r < 0.5f;
    }
    EXPECT_EQ(missing, 0) << "of " << centres.size() << " cubes";
}

// Lit per vertex: a lamp a unit before the face leaves it at ambient when its range stops short
// of the corners (a range of 0 included) and lights it when they are within.
TEST_F(RenderGl, APointLightLightsOnlyWithinItsRange) {
    OpenWindow();
    eng::Camera* cam = test::MakeCamera();
    cam->SetBackgroundColor(Color::black());
    eng::RenderSettings::SetAmbientLight({0.1f, 0.1f, 0.1f, 1});
    eng::QualitySettings::SetPixelLightCount(1);
    eng::Light* lamp = test::MakeLight(eng::LightType::Point, {0, 0, 3.5f});
    test::MakeCube({0, 0, 5}, test::Lit(Color::white()));
    eng::Vector3 face = cam->WorldToScreenPoint({0, 0, 4.5f});
    // The corners of the face are sqrt(1 + 0.25 + 0.25), about 1.22, from the lamp. A range of 1.2
    // reaches the middle of the face but no corner, so the face stays near the ambient 0.1; a
    // range of 3 takes in all four.
    struct Case {
        float range, minRed, maxRed;
    } cases[] = {{0.f, 0.08f, 0.12f}, {1.2f, 0.08f, 0.12f}, {3.f, 0.4f, 1.f}};
    for (const Case& c : cases) {
        lamp->SetRange(c.range);
        auto image = Shoot();
        ASSERT_TRUE(image);
        float red = image->GetPixel(int(face.x), int(face.y)).r;
        EXPECT_GE(red, c.minRed) << "range " << c.range;
        EXPECT_LE(red, c.maxRed) << "range " << c.range;
    }
}

// A size factor writes each pixel of the frame as a square of that many pixels.
TEST_F(RenderGl, ASuperSizedScreenshotRepeatsEveryPixel) {
    // The scene is built before the window opens, so it also has to draw on a backend that came
    // after it.
    test::BuildCorridor();
    OpenWindow();
    tw.Step();
    std::shared_ptr<Texture2D> jednou = Shoot("x1.png");
    ASSERT_TRUE(eng::RequestScreenshot(tw.dataDir().File("x2.png"), 2));
    tw.Step();
    // Nothing in the scene changes between the two shots, so the larger image can be compared with
    // the smaller one pixel for pixel.
    std::shared_ptr<Texture2D> dvakrat = Texture2D::FromFile(tw.dataDir().File("x2.png"));
    ASSERT_TRUE(jednou && dvakrat);
    ASSERT_EQ(dvakrat->width(), 2 * jednou->width());
    ASSERT_EQ(dvakrat->height(), 2 * jednou->height());
    // Samples a grid of 20 rows and 32 columns instead of every pixel. Two opposite corners of
    // each 2 by 2 square are checked: pixel 41, 37 must be found at 82, 74 and at 83, 75.
    for (int y = 0; y < jednou->height(); y += 37)
        for (int x = 0; x < jednou->width(); x += 41)
            for (auto [dx, dy] : {std::pair{0, 0}, std::pair{1, 1}})
                EXPECT_EQ(dvakrat->GetPixel(2 * x + dx, 2 * y + dy), jednou->GetPixel(x, y)) << x << "," << y;
}

}  // namespace
