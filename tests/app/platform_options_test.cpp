// The headset platform's command-line options: what is taken, and every refusal with exit
// code 1 and one line naming the option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner.h"

namespace {

// Command lines go straight to app::ParseOptions inside the test process, so no game is started.
// Parse supplies the program name, collects what the parser writes to stderr and returns it with
// the result, the exit code and the filled options. The tests then check accepted values, the
// defaults left by an empty command line, and the exact text of each refusal.
struct Parsed {
    bool ok;
    int exitCode;
    std::string error;
    app::Options options;
};

// The pointers in argv refer to the strings held by args, so the program name is inserted before
// they are collected: a later insert could move the strings and leave them dangling.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "litatko");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    Parsed p{};
    testing::internal::CaptureStderr();
    p.ok = app::ParseOptions(int(argv.size()), argv.data(), p.options, p.exitCode);
    p.error = testing::internal::GetCapturedStderr();
    return p;
}

TEST(PlatformOptions, AUserAndADeepLinkAreTaken) {
    Parsed p = Parse({"--platform-user", "PILOT", "--deeplink", "king_of_the_hill"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.options.platformUser, "PILOT");
    ASSERT_TRUE(p.options.deeplink);
    EXPECT_EQ(*p.options.deeplink, "king_of_the_hill");
    Parsed plain = Parse({});
    ASSERT_TRUE(plain.ok);
    EXPECT_EQ(plain.options.platformUser, "");
    EXPECT_FALSE(plain.options.deeplink);
}

TEST(PlatformOptions, BadValuesStopWithExitCodeOneAndOneLineNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"--platform-user", ""}, "--platform-user: must not be empty\n"},
        {{"--platform-user", std::string(65, 'a')}, "--platform-user: is longer than 64 bytes\n"},
        {{"--platform-user", "BAD\tNAME"}, "--platform-user: must not contain control characters\n"},
        {{"--deeplink", ""}, "--deeplink: must not be empty\n"},
        {{"--deeplink", std::string(257, 'k')}, "--deeplink: is longer than 256 bytes\n"},
        {{"--deeplink", "a\nb"}, "--deeplink: must not contain control characters\n"},
    };
    // The length cases sit one byte past their limits, 65 against 64 and 257 against 256.
    // Comparing the whole captured text also rejects a second line.
    for (const Case& c : cases) {
        Parsed p = Parse(c.args);
        EXPECT_FALSE(p.ok) << c.line;
        EXPECT_EQ(p.exitCode, 1) << c.line;
        EXPECT_EQ(p.error, c.line);
    }
}

}  // namespace
