// What the settings database does with files it finds: damage is moved aside, a permission
// problem or a lock never is.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "engine/util/log.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/test_world.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The prefix also matches a -wal or -shm moved along with the database, so a count of one means
// the database file went alone.
std::vector<std::string> DamagedCopies(const test::TempDir& dir) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().starts_with("prefs.db.damaged-")) found.push_back(e.path().string());
    return found;
}

// The steps stop at the first failure, but the handle is closed either way: SQLite usually hands
// one back even when opening fails, and closing a null one does nothing.
bool Sql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

TEST(PrefsPermissions, ADatabaseThatCannotBeWrittenOrReadIsKeptWithItsValues) {
    struct Case {
        unsigned mode;
        bool readable;
    };
    // With 0444 the 7 can still be read; with 0200 and 0000 reading fails and GetInt falls back to
    // 0. None of the three may be taken for damage.
    for (Case c : {Case{0444, true}, Case{0200, false}, Case{0000, false}}) {
        test::TempDir dir;
        const std::string path = dir.File("prefs.db");
        // Root passes over file modes, so the body has to run as an ordinary user. Failed checks
        // are collected and handed back for the comparison with an empty string below.
        test::ChildOutcome outcome = test::AsOrdinaryUser(dir.path(), [&] {
            test::Checks check;
            {
                auto s = OpenPrefsDatabase(path);
                s->SetInt("hudba", 7);
                s->SetString("jmeno", "Pilot");
            }
            // Taken once the store is closed, when SQLite has written its log back into the file,
            // so these bytes are the whole database.
            const std::string bytes = ReadFile(path);
            chmod(path.c_str(), c.mode);
            {
                LogCapture log;
                auto s = OpenPrefsDatabase(path);
                check(dynamic_cast<MemoryPrefsStore*>(s.get()) != nullptr, "the run keeps its settings in memory");
                check(log.Count(LogLevel::Error) == 1, "one error, not " + std::to_string(log.Count(LogLevel::Error)));
                check(s->GetInt("hudba") == (c.readable ? 7 : 0), "the values read as far as the file can be read");
                s->SetInt("hudba", 1);
                check(s->GetInt("hudba") == 1, "this run's change reads back");
                s->Save();
                check(log.Count(LogLevel::Error) == 1, "writes log nothing more");
            }
            // The mode goes back first, since ReadFile needs it and the last open must be able to
            // write.
            chmod(path.c_str(), 0644);
            check(DamagedCopies(dir).empty(), "nothing moved aside");
            check(ReadFile(path) == bytes, "the file is left as it was");
            LogCapture log;
            auto s = OpenPrefsDatabase(path);
            check(dynamic_cast<SqlitePrefsStore*>(s.get()) != nullptr && log.Count(LogLevel::Error) == 0,
                  "once writable it opens as ever");
            check(s->GetInt("hudba") == 7 && s->GetString("jmeno") == "Pilot", "with every value");
            return check.failures;
        });
        if (!outcome.skipped.empty()) GTEST_SKIP() << "needs an ordinary user: " << outcome.skipped;
        EXPECT_EQ(outcome.failure, "") << "mode " << std::oct << c.mode;
    }
}

// SQLite opens these as databases, but they are not ours: written into, they would lose or hide
// settings (a table without its primary key keeps every save as another row).
TEST(PrefsSchema, AnythingButOurExactTableIsMovedAsideAndAFreshOneStarted) {
    // SQLite accepts these statements, so the file itself is sound and just its schema can give it
    // away. The last case holds a table like ours and is still turned down because of the second
    // one.
    const struct {
        const char* what;
        const char* sql;
    } cases[] = {
        {"no primary key",
         "CREATE TABLE prefs(key TEXT NOT NULL, type TEXT NOT NULL, value); INSERT INTO prefs VALUES('a', 'int', 1)"},
        {"an extra column",
         "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, type TEXT NOT NULL, value, note) WITHOUT ROWID"},
        {"with row ids", "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, type TEXT NOT NULL, value)"},
        {"a view", "CREATE TABLE t(key, type, value); CREATE VIEW prefs AS SELECT * FROM t"},
        {"another program's file", "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('x', 1)"},
        {"our table beside another program's",
         "CREATE TABLE prefs(key TEXT NOT NULL PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int', 'float', "
         "'string')), value) WITHOUT ROWID; CREATE TABLE orders(id INTEGER PRIMARY KEY)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string path = dir.File("prefs.db");
        ASSERT_TRUE(Sql(path, c.sql));
        const std::string bytes = ReadFile(path);
        LogCapture log;
        auto s = OpenPrefsDatabase(path);
        ASSERT_NE(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr);
        EXPECT_TRUE(log.Contains("unexpected schema")) << (log.lines().empty() ? "" : log.lines()[0].text);
        std::vector<std::string> aside = DamagedCopies(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadFile(aside[0]) == bytes) << "moved aside untouched";
        // Three saves under one key must end as one value. In a table without a primary key they
        // could stay as three rows, and a read could return an old one.
        for (int i = 0; i < 3; ++i) s->SetInt("ulozeno", i);
        EXPECT_EQ(s->GetInt("ulozeno"), 2) << "the fresh database keeps the latest save";
    }
}

TEST(PrefsSchema, OurOwnTableOpensWithoutComplaint) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.db");
    // The temporary store is gone at the end of this statement, so the database is closed before
    // it is opened again. The capture starts afterwards and sees the second open alone.
    OpenPrefsDatabase(path)->SetInt("a", 1);
    LogCapture log;
    auto s = OpenPrefsDatabase(path);
    EXPECT_EQ(s->GetInt("a"), 1);
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_TRUE(DamagedCopies(dir).empty());
}

TEST(PrefsSchema, AnEmptyFileStartsEmptyAndSaysSo) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.db");
    std::ofstream(path, std::ios::binary).flush();
    LogCapture log;
    auto s = OpenPrefsDatabase(path);
    EXPECT_NE(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // An empty file holds nothing to keep, so it is used in place: one warning, no error and no
    // moved copy.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("empty"));
    EXPECT_TRUE(DamagedCopies(dir).empty());
}

// Another game holding the write lock: each write waits its 2 s and gives up; that is said once.
TEST(PrefsBusy, AWaitForAnotherGamesLockIsLoggedOnce) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.db");
    auto s = OpenPrefsDatabase(path);
    s->SetInt("a", 1);
    // A second connection plays the other game. BEGIN IMMEDIATE takes the write lock at once,
    // before there is anything to write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    // Both writes fail under the lock, so the read between them still gives 1, and the two
    // failures together log one error.
    s->SetInt("a", 2);
    EXPECT_EQ(s->GetInt("a"), 1) << "reads go on under the other's lock";
    s->SetInt("a", 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("busy"));
    // The lock has to go before the next write, which shows that the store recovers without being
    // reopened.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    s->SetInt("a", 4);
    EXPECT_EQ(s->GetInt("a"), 4);
}

}  // namespace
}  // namespace eng
