// Black-box runs of the game binary: the menu's buttons come in and rest, a press during the
// staged start jumps the staged titles to their ends, and Play starts the garage's departure.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/game_binary.h"

namespace {

nlohmann::json RunGame(const test::TempDir& dir, int frames, const std::string& script) {
    return test::RunScript(dir, script, frames);
}

TEST(RunnerAnimace, MenuButtonsComeInAndRestAndAPressSkipsTheStagedStart) {
    test::TempDir dir;
    // The menu shows in the first frames of the run.
    nlohmann::json rano = RunGame(dir, 30, "");
    ASSERT_EQ(rano["panel"], "Mise nebo Arkady");
    const nlohmann::json& arcade = rano["uiItems"]["Arcade"];
    ASSERT_TRUE(arcade.is_array()) << rano.dump();
    EXPECT_EQ(arcade[0], true) << "clickable while it comes in";
    EXPECT_LT(arcade[1].get<float>(), 1.f) << "still fading in";
    EXPECT_NE(arcade[2].get<float>(), 0.f) << "off its resting place";
    EXPECT_EQ(rano["animators"]["Title"][2], 0.0) << "the staged title waits frozen";

    nlohmann::json klid = RunGame(dir, 180, "");
    EXPECT_EQ(klid["uiItems"]["Arcade"], nlohmann::json({true, 1.0, 0.0, 120.0})) << "at rest after 2 s";
    EXPECT_GE(klid["animators"]["Podpis"][1].get<float>(), 1.f);

    nlohmann::json skok = RunGame(dir, 40, "0.2 key down F5\n0.25 key up F5\n");
    for (const char* jmeno : {"Title", "Podpis"}) {
        SCOPED_TRACE(jmeno);
        EXPECT_GE(skok["animators"][jmeno][1].get<float>(), 1.f) << "jumped to its end";
        EXPECT_EQ(skok["animators"][jmeno][2], 0.0) << "before its own release";
    }
}

TEST(RunnerAnimace, PlayStartsTheGaragesDeparture) {
    test::TempDir dir;
    nlohmann::json s = RunGame(dir, 200, "0.5 click Arcade\n1.2 click Play\n");
    EXPECT_EQ(s["panel"], "Ingame");
    EXPECT_EQ(s["animators"]["Garaz Odjezd"][0], "Odjezd") << s["animators"].dump();
}

}  // namespace
