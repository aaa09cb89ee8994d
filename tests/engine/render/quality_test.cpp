/*
 * Checks the static quality settings: what a level sets, how out-of-range values are brought back
 * into range, and what the graphics device reports when there is no window. The settings are
 * shared by the whole process, so the fixture puts level and render scale back after each test.
 * Its test world supplies the log in which an out-of-range level is looked up.
 */
#include <gtest/gtest.h>

#include "engine/render/quality.h"
#include "tests/support/test_world.h"

namespace {

using eng::QualitySettings;

class RenderQuality : public ::testing::Test {
protected:
    // Setting level 2 also brings back what belongs to a level, such as anti-aliasing and the
    // pixel light count; the render scale is reset on its own.
    void TearDown() override {
        QualitySettings::SetQualityLevel(2);
        QualitySettings::SetRenderScale(1);
    }
    test::TestWorld tw;
};

TEST_F(RenderQuality, LevelsSetTheirSettings) {
    ASSERT_EQ(QualitySettings::names().size(), 6u);
    EXPECT_EQ(QualitySettings::names().front(), "Very Low");
    EXPECT_EQ(QualitySettings::names().back(), "Ultra");
    struct Case {
        int level, antiAliasing, pixelLights;
    } cases[] = {{0, 0, 0}, {3, 2, 2}, {5, 8, 4}};
    for (const Case& c : cases) {
        QualitySettings::SetQualityLevel(c.level);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(QualitySettings::antiAliasing(), c.antiAliasing);
        EXPECT_EQ(QualitySettings::pixelLightCount(), c.pixelLights);
    }
    // With false the level changes but its expensive settings are held back: the pixel lights drop
    // to 0 for level 1 while anti-aliasing keeps the 8 of level 5.
    QualitySettings::SetQualityLevel(1, false);
    EXPECT_EQ(QualitySettings::antiAliasing(), 8) << "anti-aliasing is an expensive change";
    EXPECT_EQ(QualitySettings::pixelLightCount(), 0);
}

TEST_F(RenderQuality, OutOfRangeValuesAreClamped) {
    QualitySettings::SetQualityLevel(9);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    EXPECT_TRUE(tw.log().Contains("Quality level 9"));
    // Sample counts go down to the nearest of 0, 2, 4 and 8, so 3 becomes 2 and 7 becomes 4; below
    // 0 gives 0 and above 8 gives 8.
    struct Case {
        int given, kept;
    } samples[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {7, 4}, {8, 8}, {16, 8}};
    for (const Case& c : samples) {
        QualitySettings::SetAntiAliasing(c.given);
        EXPECT_EQ(QualitySettings::antiAliasing(), c.kept) << c.given;
    }
    QualitySettings::SetRenderScale(0.1f);
    EXPECT_FLOAT_EQ(QualitySettings::renderScale(), 0.5f);
    QualitySettings::SetRenderScale(3);
    EXPECT_FLOAT_EQ(QualitySettings::renderScale(), 2.f);
    QualitySettings::SetPixelLightCount(20);
    EXPECT_EQ(QualitySettings::pixelLightCount(), 8);
    QualitySettings::SetVSyncCount(-2);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
}

TEST_F(RenderQuality, HeadlessDeviceNamesItself) {
    EXPECT_EQ(eng::Graphics::deviceName(), "Headless");
    EXPECT_EQ(eng::Graphics::deviceVersion(), "Headless");
}

}  // namespace
