/*
 * Checks the log file's size limit on real files in a temporary directory, and the cutting of long
 * text into excerpts. The log tests write through the shared logger with its console output off,
 * close the file and then read sizes and text from disk. A file that is full moves to the same
 * path with ".1" added, replacing the one kept there before.
 */
#include "engine/util/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/test_world.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Many starts, or one long run, never make more than the file and the one before it.
TEST(LogFile, StaysWithinTwoFilesOfTheLimitAndKeepsTheLatestLines) {
    test::TempDir dir;
    const std::string path = dir.File("litatko.log");
    constexpr long kLimit = 4096;
    eng::SetConsoleLog(false);
    for (int start = 0; start < 40; ++start) {
        ASSERT_TRUE(eng::OpenLogFile(path, kLimit));
        // Ten lines take about 360 to 370 bytes, so forty starts write some 14,700 bytes, well
        // past the two files of 4096 together.
        for (int line = 0; line < 10; ++line) eng::Logf("start {} line {} {}", start, line, std::string(20, 'x'));
        eng::CloseLogFile();
        EXPECT_LE(std::filesystem::file_size(path), std::uintmax_t(kLimit)) << start;
    }
    eng::SetConsoleLog(true);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), std::uintmax_t(kLimit));
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    EXPECT_NE(ReadFile(path).find("start 39 line 9"), std::string::npos);
    const std::string before = ReadFile(path + ".1");
    EXPECT_NE(before.find("line 9"), std::string::npos) << "the one before ends where the latest starts";
    EXPECT_EQ(before.find("start 0 "), std::string::npos) << "old lines are gone";
}

TEST(LogFile, AFullFileFromAnEarlierRunIsMovedOnAtOpen) {
    test::TempDir dir;
    const std::string path = dir.File("litatko.log");
    // The temporary stream closes at the end of this statement, so all 5001 bytes are on disk
    // before the log opens.
    std::ofstream(path) << std::string(5000, 'a') << '\n';
    eng::SetConsoleLog(false);
    ASSERT_TRUE(eng::OpenLogFile(path, 4096));
    eng::Log("novy beh");
    eng::CloseLogFile();
    eng::SetConsoleLog(true);
    EXPECT_EQ(ReadFile(path), "novy beh\n");
    EXPECT_EQ(std::filesystem::file_size(path + ".1"), 5001u);
}

// The limit counts characters, not bytes, and the dots come on top of it: with a limit of 2, "a"
// and a four-byte character are both kept whole.
TEST(Excerpt, CutsLongInputAtWholeCharacters) {
    const struct {
        std::string text;
        std::size_t limit;
        std::string expected;
    } cases[] = {
        {"short", 200, "short"},
        {std::string(200, 'a'), 200, std::string(200, 'a')},
        {std::string(201, 'a'), 200, std::string(200, 'a') + "..."},
        {"žžžž", 2, "žž..."},          // two bytes each: cut between characters, not inside one
        {"a\xF0\x9F\x9A\x80" "b", 2, "a\xF0\x9F\x9A\x80..."},
        {"", 200, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::Excerpt(c.text, c.limit), c.expected) << c.text;
}

}  // namespace
