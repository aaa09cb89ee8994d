// The app's input installation: which backends a run gets and how a bad script stops it.
#include <gtest/gtest.h>

#include <fstream>

#include "app/backends.h"
#include "engine/input/input.h"
#include "tests/support/test_world.h"

namespace {

// Runs the app's InstallInput() with different options and checks whether it accepts them and
// which input the world then has. Script() writes a script into the test world's data directory
// and returns headless options that point at it; tests change those options before installing.
// Failures are read from the world's log, working installs by stepping frames and querying
// eng::Input.
class InputBackend : public ::testing::Test {
protected:
    app::Options Script(const std::string& text) {
        app::Options options;
        options.headless = true;
        options.dataDir = tw.dataDir().path().string();
        options.inputFile = tw.dataDir().File("input.txt");
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before InstallInput() reads it.
        std::ofstream(options.inputFile) << text;
        return options;
    }
    test::TestWorld tw;
};

TEST_F(InputBackend, BadScriptLineFailsTheRunWithItsLineAndReason) {
    const app::Options options = Script("0.1 key down A\n0.2 key down Enter\n");
    EXPECT_FALSE(app::InstallInput(options));
    EXPECT_TRUE(tw.log().Contains("line 2: key: unknown key \"Enter\""));
    EXPECT_TRUE(tw.log().Contains(options.inputFile));
}

TEST_F(InputBackend, MissingScriptFailsTheRun) {
    app::Options options = Script("");
    // Points at a path that was never written, beside the real script.
    options.inputFile += ".missing";
    EXPECT_FALSE(app::InstallInput(options));
    EXPECT_TRUE(tw.log().Contains("cannot be read"));
}

TEST_F(InputBackend, HeadlessRunWithoutScriptHasNoDevices) {
    app::Options options;
    options.headless = true;
    EXPECT_TRUE(app::InstallInput(options));
    tw.Step();
    EXPECT_FALSE(eng::Input::mousePresent());
}

TEST_F(InputBackend, WindowRunMergesTheScriptWithTheRealDevicesInOnePoll) {
    app::Options options = Script("0.1 key down Return\n");
    options.headless = false;
    ASSERT_TRUE(app::InstallInput(options));
    int downFrames = 0;
    // Twelve steps have to carry the world past the event at 0.1 s. The script never releases
    // Return, so a correct run counts one down edge and ends with the key held.
    for (int i = 0; i < 12; ++i) {
        tw.Step();
        downFrames += eng::Input::GetKeyDown(eng::Key::Return);
    }
    EXPECT_EQ(downFrames, 1) << "a second latch in the frame would hide the edge";
    EXPECT_TRUE(eng::Input::GetKey(eng::Key::Return));
}

}  // namespace
