// The local headset platform: leaderboards in SQLite, the user, launch details and focus, and
// answers that always come from the pump, never from inside the call.
#include "engine/platform/headset_platform.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/application.h"
#include "engine/platform/social.h"
#include "tests/support/test_world.h"

namespace eng {
namespace {

using Entries = std::vector<LeaderboardEntry>;

// Each row reads "rank.name=score" followed by a space, also after the last one, so the expected
// strings end in a space and no rows give an empty string.
std::string Rows(const Entries& entries) {
    std::string out;
    for (const auto& e : entries) out += std::to_string(e.rank) + "." + e.user.oculusID + "=" + std::to_string(e.score) + " ";
    return out;
}

// Leaves both picture addresses empty, for tests that look only at names and scores.
PlatformUser User(std::string name) { return {std::move(name), "", ""}; }

TEST(LocalLeaderboards, AWriteKeepsTheBetterValueByTheBoardsOrder) {
    // SQLite keeps this database in memory, so each test starts with empty boards and leaves no
    // file behind.
    LocalLeaderboards boards(":memory:");
    // Has to come before the writes to TIME, because the order decides whether 120 may replace
    // 100. SCORE is left at the default, where higher is better.
    boards.SetLowerIsBetter("TIME", true);
    struct Case {
        const char* board;
        std::int64_t score;
        bool changed;
    } cases[] = {
        {"SCORE", 100, true}, {"SCORE", 90, false}, {"SCORE", 100, false}, {"SCORE", 120, true},
        {"TIME", 100, true},  {"TIME", 120, false}, {"TIME", 90, true},
    };
    // The cases build on each other. After 100 on SCORE, both 90 and an equal 100 change nothing,
    // and 120 replaces it; on TIME it is 90 that replaces 100.
    for (const Case& c : cases) EXPECT_EQ(boards.Write(c.board, User("ME"), c.score), c.changed) << c.board << " " << c.score;
    Entries out;
    ASSERT_TRUE(boards.Read("SCORE", 10, LeaderboardFilter::None, LeaderboardStart::Top, "ME", out));
    EXPECT_EQ(Rows(out), "1.ME=120 ");
    ASSERT_TRUE(boards.Read("TIME", 10, LeaderboardFilter::None, LeaderboardStart::Top, "ME", out));
    EXPECT_EQ(Rows(out), "1.ME=90 ");
}

TEST(LocalLeaderboards, ReadsFromTheTopCentredOnTheViewerOrTheViewersOwnRow) {
    LocalLeaderboards boards(":memory:");
    // P1 to P9 get 100 to 900. TIE equals P5's 500 but is written later, so it ranks sixth behind
    // P5, and P4 down to P1 take ranks 7 to 10.
    for (int i = 1; i <= 9; ++i) boards.Write("B", User("P" + std::to_string(i)), i * 100);
    boards.Write("B", User("TIE"), 500);
    using F = LeaderboardFilter;
    using S = LeaderboardStart;
    // Centring with a limit of 3 gives one row either side of the viewer, so P2 at rank 9 yields
    // ranks 8 to 10. A viewer without a row gets nothing, or the top rows with the OrTop start.
    // The friends filter here leaves the viewer's own row, with its rank on the whole board.
    struct Case {
        int limit;
        F filter;
        S start;
        const char* viewer;
        const char* rows;
    } cases[] = {
        {3, F::None, S::Top, "P1", "1.P9=900 2.P8=800 3.P7=700 "},
        {3, F::None, S::CenteredOnViewer, "P2", "8.P3=300 9.P2=200 10.P1=100 "},
        {3, F::None, S::CenteredOnViewerOrTop, "P5", "4.P6=600 5.P5=500 6.TIE=500 "},
        {3, F::None, S::CenteredOnViewerOrTop, "NOBODY", "1.P9=900 2.P8=800 3.P7=700 "},
        {3, F::None, S::CenteredOnViewer, "NOBODY", ""},
        {10, F::Friends, S::Top, "P8", "2.P8=800 "},
        {10, F::Friends, S::Top, "NOBODY", ""},
        {0, F::None, S::Top, "P1", ""},
    };
    for (const Case& c : cases) {
        Entries out;
        // A read that finds no rows still succeeds, so an empty list is not a failure.
        ASSERT_TRUE(boards.Read("B", c.limit, c.filter, c.start, c.viewer, out));
        EXPECT_EQ(Rows(out), c.rows) << c.viewer << " limit " << c.limit;
    }
}

TEST(LocalLeaderboards, EntriesOutliveTheProcessAndADamagedFileIsMovedAside) {
    test::TempDir dir;
    const std::string path = dir.File("leaderboards.db");
    {
        LocalLeaderboards boards(path);
        boards.Write("B", {"RIVAL", "http://127.0.0.1/a.png", "http://127.0.0.1/s.png"}, 950);
    }
    Entries out;
    // A second object on the same path, opened after the first went out of scope, can know the
    // entry only from the file.
    LocalLeaderboards(path).Read("B", 5, LeaderboardFilter::None, LeaderboardStart::Top, "X", out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].user.smallImageURL, "http://127.0.0.1/s.png");

    const std::string damaged = dir.File("damaged.db");
    // The temporary stream is flushed and closed at the end of this statement, before the database
    // is opened. A run of z lacks the header SQLite expects, so the content is not a database.
    std::ofstream(damaged) << std::string(4096, 'z');
    // Capturing starts before the boards are created, so the message is caught whether it is
    // logged on opening or on the first write.
    LogCapture log;
    LocalLeaderboards fresh(damaged);
    EXPECT_TRUE(fresh.Write("B", User("ME"), 1));
    EXPECT_TRUE(log.Contains("moved aside"));
}

class LocalPlatformTest : public testing::Test {
protected:
    test::TestWorld world;

    LocalHeadsetPlatform& Install(LocalPlatformOptions options) {
        auto platform = std::make_unique<LocalHeadsetPlatform>(std::move(options));
        // The reference is taken before the move, which leaves `platform` empty.
        LocalHeadsetPlatform& p = *platform;
        HeadsetPlatform::Install(std::move(platform));
        return p;
    }
};

TEST_F(LocalPlatformTest, EveryAnswerComesFromTheNextPumpNotInsideTheCall) {
    LocalPlatformOptions options;
    options.userName = "PILOT";
    Install(options);
    HeadsetPlatform& p = HeadsetPlatform::Current();
    // The callbacks hold this by reference and run during the step, so it has to live until then.
    std::vector<std::string> answers;
    p.GetLoggedInUser([&](const PlatformMessage<PlatformUser>& m) { answers.push_back("user " + m.data.oculusID); });
    p.WriteEntry("B", 42, [&](const PlatformMessage<bool>& m) { answers.push_back(m.data ? "written" : "kept"); });
    p.GetEntries("B", 10, LeaderboardFilter::None, LeaderboardStart::Top,
                 [&](const PlatformMessage<Entries>& m) { answers.push_back("rows " + Rows(m.data)); });
    Social::ReportScore(7, "X", [&](bool ok) { answers.push_back(ok ? "reported" : "not reported"); });
    EXPECT_TRUE(answers.empty());
    world.Step();
    // Answers arrive in the order of the calls, and the read sees the score written just before
    // it. Locally a social report is answered with false, yet it is still recorded in
    // Social::calls().
    EXPECT_EQ(answers, (std::vector<std::string>{"user PILOT", "written", "rows 1.PILOT=42 ", "not reported"}));
    ASSERT_EQ(Social::calls().size(), 1u);
    EXPECT_EQ(Social::calls()[0].what, "ReportScore");
    EXPECT_EQ(Social::calls()[0].score, 7);
}

TEST_F(LocalPlatformTest, UserLaunchRuntimeAndFocusOfTheLocalPlatform) {
    LocalPlatformOptions plain;
    auto& p = Install(plain);
    EXPECT_EQ(p.user().oculusID, LoginName());
    EXPECT_EQ(p.GetLaunchDetails().launchType, LaunchType::Normal);
    // The runtime counts as present only once the world has stepped, so code that asks during
    // start-up sees it missing.
    EXPECT_FALSE(p.runtimePresent());
    world.Step();
    EXPECT_TRUE(p.runtimePresent());

    LocalPlatformOptions linked;
    // A link in the options is what turns the launch type from Normal to Deeplink.
    linked.deeplink = "king_of_the_hill";
    auto& q = Install(linked);
    EXPECT_EQ(q.GetLaunchDetails().launchType, LaunchType::Deeplink);
    EXPECT_EQ(q.GetLaunchDetails().deeplinkMessage, "king_of_the_hill");

    // Both kinds of focus follow the application's single focus flag.
    Application::SetFocused(false);
    EXPECT_FALSE(q.hasInputFocus());
    EXPECT_FALSE(q.hasVrFocus());
    Application::SetFocused(true);
    EXPECT_TRUE(q.hasInputFocus() && q.hasVrFocus());
}

TEST_F(LocalPlatformTest, AFailedReadAnswersWithItsError) {
    auto& p = Install({});
    // Set before the request, so that the request fails; the error still arrives through the pump
    // as an ordinary message.
    p.FailReads("service unavailable");
    PlatformMessage<Entries> answer;
    p.GetEntries("B", 10, LeaderboardFilter::None, LeaderboardStart::Top, [&](const auto& m) { answer = m; });
    world.Step();
    EXPECT_TRUE(answer.isError);
    EXPECT_EQ(answer.error, "service unavailable");
}

}  // namespace
}  // namespace eng
