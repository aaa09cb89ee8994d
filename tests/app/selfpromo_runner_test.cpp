// Black-box runs of the game binary against a promotion server the test starts: the list of the
// maker's games, the links out, the adverts' switches and the recording's run score.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/loopback_server.h"
#include "tests/support/test_world.h"

namespace {

// Blocks until the game exits, then returns the state it dumped. Both files have fixed names, so a
// second call with the same directory overwrites them while whatever else the game stored there
// carries over.
nlohmann::json RunGame(const test::TempDir& dir, int frames, const std::string& script, const std::string& extra = "") {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the game starts reading it.
    std::ofstream(dir.File("script.txt")) << script;
    std::string cmd = std::string(LITATKO_BINARY) + " --headless --data-dir " + dir.path().string() + " --frames " +
                      std::to_string(frames) + " --input " + dir.File("script.txt") + " --dump-state " +
                      dir.File("state.json") + " " + extra + " >/dev/null 2>&1";
    // A failed exit is recorded but does not stop the helper, since gtest's ASSERT macros cannot
    // be used in a function that returns a value.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dir.File("state.json"));
    // With exceptions turned off, a missing or malformed dump gives a discarded value instead of
    // throwing here.
    return nlohmann::json::parse(in, nullptr, false);
}

// Counts matching lines, not matches: a line holding the text twice adds one, and a file that
// cannot be opened gives 0.
int CountLines(const std::string& path, const std::string& part) {
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
}

TEST(RunnerSelfpromo, OurGamesListsTheVrGamesInFeedOrderAndItsLinksAreRecorded) {
    test::LoopbackServer server([](httplib::Server& s) {
        s.Get("/selfpromo/selfpromo.txt", [](const httplib::Request& q, httplib::Response& r) {
            // The port is taken from the request itself, so the image links lead back to this
            // server without the handler capturing its address.
            const std::string base = "http://" + q.get_header_value("Host");
            // The last field decides the expected list: "VR" and "TV VR" are kept, the empty one
            // is dropped, leaving the first and third games.
            r.set_content(base + "/i/a.png;Sky Racer;Race;https://example.org/sky;x;x;VR\n" +
                              base + "/i/b.png;Phone Only;Tap;https://example.org/phone;x;x;\n" +
                              base + "/i/c.png;Deep Dive;Dive;https://example.org/dive;x;x;TV VR\n",
                          "text/plain");
        });
        s.Get(R"(/i/(\w)\.png)", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(test::PngBytes(32, 32, eng::Color::white()), "image/png");
        });
    });
    test::TempDir dir;
    const std::string promo = "--promo-server " + server.Url("");
    nlohmann::json s = RunGame(dir, 540,
                               "1.0 click Our games\n3.5 click Deep Dive\n4.0 click Back\n4.5 click More games\n",
                               promo);
    EXPECT_EQ(s["selfpromo"], nlohmann::json({"Sky Racer", "Deep Dive"})) << "the headset lists its own games";
    EXPECT_EQ(s["openedUrls"], nlohmann::json({"https://example.org/dive"}));
    EXPECT_EQ(s["launchedApps"].size(), 1u);
    EXPECT_EQ(s["reklamy"], nlohmann::json({{"inter", 1}, {"reward", 1}}));
    // The quotes are part of the searched text, so a longer name that merely contains the word is
    // not counted.
    EXPECT_EQ(CountLines(dir.File("analytics.jsonl"), "\"Selfpromo\""), 2);
    EXPECT_EQ(CountLines(dir.File("analytics.jsonl"), "\"Otevri Oculus Store\""), 1);
    EXPECT_EQ(s["kampan"], nullptr) << "no campaign in VR";

    // Same directory, empty script: any difference from the first run's start comes from what that
    // run stored.
    nlohmann::json dalsi = RunGame(dir, 200, "", promo);
    ASSERT_EQ(dalsi["panel"], "Mise nebo Arkady");
    EXPECT_EQ(dalsi["uiItems"]["More games"][0], false) << "used once, hidden from then on";
    EXPECT_EQ(dalsi["uiItems"]["Our games"][0], true);
    EXPECT_EQ(dalsi["uiItems"]["Website"][0], false) << "web links are not offered in VR";
}

TEST(RunnerSelfpromo, AfterARunTheRecordingHoldsItsScore) {
    test::TempDir dir;
    nlohmann::json s = RunGame(dir, 700, "1.5 click Arcade\n2.0 click Right\n3.0 click Play\n4.5 key down Left\n7.0 key up Left\n");
    ASSERT_EQ(s["panel"], "Konec hry") << s.dump();
    // The metadata is text while the score is a number, so a score of 120 must appear as exactly
    // "120".
    EXPECT_EQ(s["recordingMetadata"], std::to_string(s["skore"].get<int>()));
    EXPECT_TRUE(s["openedUrls"].empty());
}

}  // namespace
