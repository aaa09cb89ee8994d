// The SDL window: its size, quitting, and how it opens without a display. Each case that changes
// the environment or the quit flag runs in a child process.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/application.h"
#include "engine/render/gl_backend.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "tests/support/game_binary.h"
#include "tests/support/test_world.h"

namespace {

class RenderWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // In this style a death test runs the test binary again for its child instead of going on
        // from a fork, so the child does not inherit SDL state from earlier tests. SetUp runs
        // there too, before the body changes the environment.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    // The screen size is static, and the resize case would leave 800x500 behind.
    void TearDown() override { eng::Screen::SetSize(1280, 720); }
};

TEST_F(RenderWindow, OpensAt1280x720AndFollowsItsDrawableSize) {
    test::TestWorld tw;
    auto backend = eng::CreateGlBackend({});
    ASSERT_TRUE(backend) << "SDL's offscreen driver did not start";
    eng::RenderServer::Get().UseBackend(std::move(backend));
    // SDL finds this window through the current GL context, so the lookup also shows that the
    // backend made its context current.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Litatko");
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);
    EXPECT_EQ(eng::Screen::width(), 1280);
    EXPECT_EQ(eng::Screen::height(), 720);
    SDL_SetWindowSize(window, 800, 500);
    tw.Step();  // the poll hook pumps the resize event
    EXPECT_EQ(eng::Screen::width(), 800);
    EXPECT_EQ(eng::Screen::height(), 500);
    std::string path = tw.dataDir().File("small.png");
    // The picture is taken by the step that follows the request, so the file is read after it.
    ASSERT_TRUE(eng::RequestScreenshot(path));
    tw.Step();
    auto image = eng::Texture2D::FromFile(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 800);
    EXPECT_EQ(image->height(), 500);
}

// The child's exit code carries the result: 0 when the quit event reached the application, 1 when
// it did not, 2 when there was no backend to test with.
TEST_F(RenderWindow, ClosingTheWindowQuitsTheApplication) {
    EXPECT_EXIT(
        {
            test::TestWorld tw;
            auto backend = eng::CreateGlBackend({});
            if (!backend) std::exit(2);
            eng::RenderServer::Get().UseBackend(std::move(backend));
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            tw.Step();
            std::exit(eng::Application::quitRequested() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The three variables are removed before the backend is made, because that is when the driver is
// chosen; SetUp has just set SDL_VIDEODRIVER. Success needs both a backend and a log that names
// the missing display and the driver used instead.
TEST_F(RenderWindow, WithoutADisplayItFallsBackToTheOffscreenDriver) {
    EXPECT_EXIT(
        {
            unsetenv("SDL_VIDEODRIVER");
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            test::TestWorld tw;
            auto backend = eng::CreateGlBackend({});
            bool ok = backend && tw.log().Contains("No display") && tw.log().Contains("offscreen driver");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A driver named in the environment is not replaced by the offscreen one: the backend comes back
// null and the log names the driver.
TEST_F(RenderWindow, AnUnusableDriverIsReportedNotFatal) {
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            test::TestWorld tw;
            auto backend = eng::CreateGlBackend({});
            bool ok = !backend && tw.log().Contains("No window can be opened with SDL_VIDEODRIVER=no-such-driver");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

#ifdef LITATKO_BINARY
// The game itself, started as a player or a test script would.
int RunGame(const std::string& env, const std::string& args, std::string& output) {
    // A shell runs this line, so env may be variable assignments or a whole env command. Error
    // output is merged in so that callers can search both streams at once.
    std::string cmd = env + " " + LITATKO_BINARY + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    output.clear();
    while (fgets(buf, sizeof buf, p)) output += buf;
    // The output is read to its end before pclose waits, so a game that prints much cannot block
    // on a full pipe.
    return WEXITSTATUS(pclose(p));
}

TEST_F(RenderWindow, TheGameWritesItsLastFrameUnderTheOffscreenDriver) {
    test::TempDir dir;
    std::string out, shot = dir.File("x.png");
    ASSERT_EQ(RunGame(test::kOffscreenEnv,
                      "--frames 30 --data-dir " + dir.path().string() + " --screenshot " + shot, out), 0) << out;
    auto image = eng::Texture2D::FromFile(shot);
    ASSERT_TRUE(image) << out;
    EXPECT_EQ(image->width(), 1280);
    EXPECT_EQ(image->height(), 720);
    EXPECT_NE(out.find("Renderer: "), std::string::npos) << out;
}

TEST_F(RenderWindow, AHeadlessGameOpensNoWindow) {
    test::TempDir dir;
    std::string out, shot = dir.File("x.png");
    // A refused screenshot does not fail the run: the exit code is still 0 and the reason stands
    // in the output.
    ASSERT_EQ(RunGame(test::kOffscreenEnv,
                      "--headless --frames 5 --data-dir " + dir.path().string() + " --screenshot " + shot, out), 0)
        << out;
    EXPECT_EQ(out.find("Renderer: "), std::string::npos) << out;
    EXPECT_NE(out.find("headless"), std::string::npos) << "the screenshot is refused with a reason: " << out;
    EXPECT_FALSE(eng::Texture2D::FromFile(shot));
}

TEST_F(RenderWindow, WithoutDisplayOrXvfbTheGameStillRuns) {
    test::TempDir dir;
    std::string out;
    // The variables are taken away for the game alone; this process keeps its own environment.
    ASSERT_EQ(RunGame("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                      "--frames 5 --data-dir " + dir.path().string(), out), 0) << out;
    EXPECT_NE(out.find("offscreen"), std::string::npos) << out;
}
#endif

}  // namespace
