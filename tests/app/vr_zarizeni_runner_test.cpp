// The headset's display settings and the accessory in the real executable, fresh data
// directory, forced headset mode: the rig raises the refresh rate, the "VR settings" panel's
// controls change it back, the foveation and the render scale, and a second process keeps them.
#include <gtest/gtest.h>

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
