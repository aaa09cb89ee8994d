// Black-box runs of the game binary in its headset mode with a gamepad: a press switches the
// menus to classic gamepad selection with the reticle hidden, while the mouse and keys still work.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/test_world.h"

namespace {

// Each run writes its script into the temporary directory, plays it from launch in a new process
// of the game binary and returns the state dumped at the end. Seconds become frames at 90 a
// second, so 2.5 s gives 225. The game's own output is discarded, so a failed run reports just its
// command line. A missing or malformed dump parses to a discarded value instead of throwing, and
// the test asserts is_object() before it reads the first dump's fields.
nlohmann::json RunGame(const test::TempDir& dir, double seconds, const std::string& script) {
    std::ofstream(dir.File("script.txt")) << script;
    std::string cmd = std::string(LITATKO_BINARY) + " --headless --data-dir " + dir.path().string() + " --frames " +
                      std::to_string(int(seconds * 90)) + " --input " + dir.File("script.txt") + " --dump-state " +
                      dir.File("state.json") + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dir.File("state.json"));
    return nlohmann::json::parse(in, nullptr, false);
}

// The first press only selects: the panel is unchanged after it, and a second press is needed to
// activate the button.
constexpr const char* kPad = "0.1 pad connect\n2.0 pad down south\n2.05 pad up south\n";

TEST(RunnerOvladani, APadPressSelectsClassicallyAndTheMouseAndKeysStillPlay) {
    test::TempDir dir;
    nlohmann::json stav = RunGame(dir, 2.5, kPad);
    ASSERT_TRUE(stav.is_object());
    EXPECT_EQ(stav["gamepad"], true) << stav.dump();
    EXPECT_EQ(stav["scheme"], 2);
    EXPECT_EQ(stav["reticle"], false);
    EXPECT_EQ(stav["selected"], "Arcade");
    EXPECT_EQ(stav["panel"], "Mise nebo Arkady");

    stav = RunGame(dir, 3.5, std::string(kPad) + "3.0 pad down south\n3.05 pad up south\n");
    EXPECT_EQ(stav["panel"], "Garaz") << "south presses the selected Arcade";
    EXPECT_EQ(stav["gamepad"], true);

    // The run must outlast the key press at 4.8 s, and Left is never released, so the dump at 5.4
    // s still sees it held.
    stav = RunGame(dir, 5.4, std::string(kPad) + "3.0 pad down south\n3.05 pad up south\n3.5 click Play\n4.8 key down Left\n");
    EXPECT_EQ(stav["startHry"], true) << "a click on Play starts the run";
    EXPECT_EQ(stav["panel"], "Ingame");
    ASSERT_TRUE(stav["steering"].is_array()) << stav.dump();
    EXPECT_LT(stav["steering"][0].get<float>(), -0.5f) << "the arrow keys steer it";
    EXPECT_EQ(stav["gamepad"], true) << "nothing but a hand controller ends the pad's use";
}

}  // namespace
