// Black-box runs of the game binary: the on-screen "Turbo" in an Explorer run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/game_binary.h"

namespace {

TEST(RunnerZbrane, ADumpJustAfterAClickOnTurboShowsTheFactorAboveOne) {
    test::TempDir dir;
    setenv("LITATKO_SEEN_ONCE", "1", 1);
    // The dump comes 0.3 s after the click: the factor is still rising.
    nlohmann::json s = test::RunScript(dir, "1.5 click Arcade\n2.5 click Play\n3.7 click Turbo\n", 4 * 90);
    ASSERT_EQ(s["panel"], "Ingame") << s.dump();
    EXPECT_GT(s["turbo"].get<double>(), 1) << s.dump();
    EXPECT_EQ(s["abilitiesReady"], false);
    EXPECT_EQ(s["overheated"], false);
}

}  // namespace
