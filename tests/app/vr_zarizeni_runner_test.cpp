// The headset's display settings and the accessory in the real executable, fresh data
// directory, forced headset mode: the rig raises the refresh rate, the "VR settings" panel's
// controls change it back, the foveation and the render scale, and a second process keeps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/support/game_binary.h"

namespace {

TEST(RunnerHeadsetDisplay, TheSettingsPanelSetsRateFoveationAndScaleAndTheNextStartKeepsThem) {
    test::TempDir dir;
    nlohmann::json prvni = test::RunScript(dir, "", 200);
    EXPECT_EQ(prvni["vrRig"], "VR Rig(Clone)") << prvni.dump();
    EXPECT_EQ(prvni["refreshRate"], 120) << "the highest rate is the first-run default";
    EXPECT_EQ(prvni["flyser"]["offset"], -30);
    EXPECT_EQ(prvni["flyser"]["position"], 0);
    EXPECT_EQ(prvni["panel"], "Mise nebo Arkady");
    EXPECT_EQ(prvni["uiItems"]["Accessory"][0], false) << "the accessory is for the Go headset only";
    EXPECT_EQ(prvni["uiItems"]["VR settings"][0], true);

    nlohmann::json druhy = test::RunScript(dir,
                                           "1.5 click VR settings\n2.5 click Highest refresh rate\n"
                                           "3.0 click Foveation high\n3.5 click Render scale down\n",
                                           400);
    EXPECT_EQ(druhy["panel"], "VR settings") << druhy.dump();
    EXPECT_EQ(druhy["refreshRate"], 72) << "back to the rate the headset started with";
    EXPECT_EQ(druhy["ffr"], 3);
    EXPECT_NEAR(druhy["eyeTextureScale"].get<float>(), 0.9f, 1e-4f);
    EXPECT_EQ(druhy["uiItems"]["Render scale Value"][0], true);

    nlohmann::json treti = test::RunScript(dir, "", 200);
    EXPECT_NEAR(treti["eyeTextureScale"].get<float>(), 0.9f, 1e-4f) << treti.dump();
    EXPECT_EQ(treti["ffr"], 3);
    EXPECT_EQ(treti["refreshRate"], 72) << "the choice of the start rate stays";
}

}  // namespace

namespace {

// How sharp a picture is within a box: the mean brightness step between horizontal neighbours.
struct Box {
    int x0, y0, x1, y1;
};
constexpr Box kCele{0, 0, 1 << 20, 1 << 20};

double Ostrost(const test::Picture& p, Box b = kCele) {
    double soucet = 0;
    long n = 0;
    for (int y = std::max(b.y0, 0); y < std::min(b.y1, p.height); ++y)
        for (int x = std::max(b.x0, 0); x + 1 < std::min(b.x1, p.width); ++x) {
            const unsigned char* a = p.At(x, y);
            const unsigned char* c = p.At(x + 1, y);
            soucet += std::abs(int(a[0]) - int(c[0])) + std::abs(int(a[1]) - int(c[1])) + std::abs(int(a[2]) - int(c[2]));
            ++n;
        }
    return n ? soucet / double(n) : 0;
}

// How far two pictures of one size are apart once both are averaged over 16-pixel squares: what
// they show, whatever their sharpness.
double RozdilObsahu(const test::Picture& a, const test::Picture& b) {
    constexpr int k = 16;
    double soucet = 0;
    long n = 0;
    for (int by = 0; by + k <= a.height; by += k)
        for (int bx = 0; bx + k <= a.width; bx += k)
            for (int c = 0; c < 3; ++c) {
                long sa = 0, sb = 0;
                for (int y = by; y < by + k; ++y)
                    for (int x = bx; x < bx + k; ++x) {
                        sa += a.At(x, y)[c];
                        sb += b.At(x, y)[c];
                    }
                soucet += std::abs(double(sa - sb)) / (k * k);
                ++n;
            }
    return n ? soucet / double(n) : 0;
}

// Under the offscreen driver, through the rig: the settings panel with its display controls,
// set to half the eye images' resolution, is blurrier than at full; so is the same run flown by
// the next process, which keeps the scale, while it shows the same corridor.
TEST(RunnerHeadsetDisplay, ScreenshotsAtHalfTheRenderScaleAreBlurrierThanAtFull) {
    // Runs before the tutorials' first-run hint existed.
    setenv("LITATKO_SEEN_ONCE", "1", 1);
    test::TempDir plne, polovicni;
    const std::string dolu = "2.0 click Render scale down\n2.1 click Render scale down\n2.2 click Render scale down\n"
                             "2.3 click Render scale down\n2.4 click Render scale down\n";
    for (const test::TempDir* dir : {&plne, &polovicni}) {
        const float meritko = dir == &polovicni ? 0.5f : 1.f;
        const std::string nastaveni = "1.5 click VR settings\n" + std::string(dir == &polovicni ? dolu : "") +
                                      "3.0 screenshot " + dir->File("panel.png") + "\n";
        nlohmann::json s = test::RunScript(*dir, nastaveni, 300, test::Window::Offscreen);
        EXPECT_NEAR(s["eyeTextureScale"].get<float>(), meritko, 1e-4f) << s.dump();
        EXPECT_EQ(s["uiItems"]["Render scale"][0], true) << "the panel shows its display controls";
        EXPECT_EQ(s["uiItems"]["Foveation high"][0], true);
        EXPECT_EQ(s["uiItems"]["Highest refresh rate"][0], true);
        const std::string let = "1.5 click Arcade\n2.5 click Play\n4.2 screenshot " + dir->File("let.png") + "\n";
        s = test::RunScript(*dir, let, 400, test::Window::Offscreen);
        EXPECT_NEAR(s["eyeTextureScale"].get<float>(), meritko, 1e-4f) << s.dump();
        EXPECT_EQ(s["startHry"], true);
    }
    unsetenv("LITATKO_SEEN_ONCE");
    // The run's buttons in the lower right corner: the same labels in both, whatever the run met.
    const struct {
        const char* soubor;
        Box kde;
    } snimky[] = {{"panel.png", kCele}, {"let.png", {1000, 445, 1245, 685}}};
    for (const auto& c : snimky) {
        test::Picture a(plne.File(c.soubor)), b(polovicni.File(c.soubor));
        ASSERT_FALSE(a.empty()) << c.soubor;
        ASSERT_FALSE(b.empty()) << c.soubor;
        ASSERT_EQ(a.width, b.width) << "the window keeps its size";
        ASSERT_EQ(a.height, b.height);
        EXPECT_LT(Ostrost(b, c.kde), Ostrost(a, c.kde) * 0.85) << c.soubor << ": " << Ostrost(b, c.kde) << " vs " << Ostrost(a, c.kde);
        EXPECT_LT(RozdilObsahu(a, b), 12) << c.soubor << ": the same picture";
    }
}

}  // namespace
