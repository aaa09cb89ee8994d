/*
 * Exercises the settings stores behind one interface: in memory, in SQLite, and whichever
 * OpenPrefsDatabase picks for a path. A parameterised suite runs the same cases over the three,
 * then the static front is checked as a forwarder to an installed store. The SQLite cases close
 * and reopen a file, since reading from the same store would not prove that a value was saved.
 * Forked writers that end without closing, or are killed, test what survives them. The last group
 * opens damaged or unusable paths and checks what is moved aside, what is left alone and which
 * store comes back.
 */
#include "engine/store/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/util/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A fresh directory under the test temp dir, removed with everything in it.
class TempDir {
public:
    // mkdtemp replaces the X characters in the buffer it is given, so it needs a writable copy
    // ending in a zero byte. Without a directory the tests would have nowhere of their own to
    // write, so the run stops.
    TempDir() {
        std::string pattern = (fs::path(testing::TempDir()) / "litatko-prefs-XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) std::abort();
        path_ = buf.data();
    }
    // The error code overload is used because a destructor must not throw; what cannot be removed
    // is left behind.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string File(std::string_view name) const { return (fs::path(path_) / name).string(); }

private:
    std::string path_;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Repeatable noise: the seed is fixed and the arithmetic wraps at 32 bits, so a size gives the
// same bytes in every run, and a longer result begins with a shorter one. The first x is
// 3554416254, whose top byte is 211, so the result cannot pass for a SQLite header, which begins
// with S.
std::string Garbage(std::size_t size) {
    std::string bytes;
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes.push_back(char(x >> 24));
    }
    return bytes;
}

// The files in dir whose name starts with prefix.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path().string());
    // Directory order is unspecified. Sorted, a moved database comes before its own -shm and -wal,
    // which callers rely on when they take the first entry.
    std::sort(found.begin(), found.end());
    return found;
}

// prefix followed by the number (fmt: GCC 12 warns falsely on "literal" + std::to_string).
std::string Key(std::string_view prefix, long long i) { return fmt::format("{}{}", prefix, i); }

// Comparing with == would call 0.0 and -0.0 equal and a NaN unequal to itself.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// ---- The same cases over every store ----

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PrefsStore>(const TempDir&)> make;
};

// The parameter shown in test listings and failures: the store's name, not its bytes.
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

// Runs one set of cases against each store in kStores. SetUp comes after the members are built, so
// the log capture already listens while the store opens.
class PrefsStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store_ = GetParam().make(dir_); }
    PrefsStore& s() { return *store_; }

    // Members are destroyed from the last to the first: the store closes its database while the
    // directory still exists and the capture is still in place.
    TempDir dir_;
    LogCapture log_;
    std::unique_ptr<PrefsStore> store_;
};

// The memory store ignores the directory. The second entry opens the database directly and shows
// the reason if that fails; the third goes through the function that also handles damaged files.
const StoreKind kStores[] = {
    {"Memory", [](const TempDir&) { return std::make_unique<MemoryPrefsStore>(); }},
    {"Sqlite",
     [](const TempDir& dir) -> std::unique_ptr<PrefsStore> {
         std::string error;
         auto store = SqlitePrefsStore::Open(dir.File("prefs.db"), &error);
         EXPECT_TRUE(store) << error;
         return store;
     }},
    {"OpenPrefsDatabase", [](const TempDir& dir) { return OpenPrefsDatabase(dir.File("prefs.db")); }},
};

INSTANTIATE_TEST_SUITE_P(PrefsStores, PrefsStoreTest, testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrefsStoreTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(s().GetInt("missing"), 0);
    EXPECT_EQ(s().GetFloat("missing"), 0.0f);
    EXPECT_EQ(s().GetString("missing"), "");
    EXPECT_EQ(s().GetInt("missing", 42), 42);
    EXPECT_EQ(s().GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(s().GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(s().HasKey("missing"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_P(PrefsStoreTest, ValuesReadBackWithTheirType) {
    s().SetInt("HighScore", 1234);
    s().SetFloat("Volume", 0.75f);
    s().SetString("Name", "Pilot");
    EXPECT_EQ(s().GetInt("HighScore"), 1234);
    EXPECT_EQ(s().GetFloat("Volume"), 0.75f);
    EXPECT_EQ(s().GetString("Name"), "Pilot");
    s().SetInt("HighScore", 99);
    EXPECT_EQ(s().GetInt("HighScore"), 99);
}

// Whether a read matched is judged by the result differing from the default passed in, so the
// stored values must not be -1 or "def". That is how a stored empty string or 0 is told from a
// value of another type.
TEST_P(PrefsStoreTest, ReadingWithAnotherTypeGivesTheDefault) {
    struct Case {
        const char* name;
        std::function<void(PrefsStore&)> set;
        bool isInt, isFloat, isString;
    };
    const Case cases[] = {
        {"int", [](PrefsStore& p) { p.SetInt("k", 7); }, true, false, false},
        {"float", [](PrefsStore& p) { p.SetFloat("k", 2.5f); }, false, true, false},
        {"string", [](PrefsStore& p) { p.SetString("k", "7"); }, false, false, true},
        {"empty string", [](PrefsStore& p) { p.SetString("k", ""); }, false, false, true},
        {"zero int", [](PrefsStore& p) { p.SetInt("k", 0); }, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s().DeleteAll();
        c.set(s());
        EXPECT_TRUE(s().HasKey("k"));
        EXPECT_EQ(s().GetInt("k", -1) != -1, c.isInt);
        EXPECT_EQ(s().GetFloat("k", -1.0f) != -1.0f, c.isFloat);
        EXPECT_EQ(s().GetString("k", "def") != "def", c.isString);
        EXPECT_TRUE(s().HasKey("k")) << "a wrong-type read leaves the value alone";
    }
}

// A key holds one value of one type. After 5 is replaced by "five", reading an int gives the
// default -1 and not the old 5.
TEST_P(PrefsStoreTest, SettingAnotherTypeReplacesTheType) {
    s().SetInt("k", 5);
    s().SetString("k", "five");
    EXPECT_EQ(s().GetInt("k", -1), -1);
    EXPECT_EQ(s().GetString("k"), "five");
    s().SetFloat("k", 5.5f);
    EXPECT_EQ(s().GetString("k", "none"), "none");
    EXPECT_EQ(s().GetInt("k", -1), -1);
    EXPECT_EQ(s().GetFloat("k"), 5.5f);
    s().SetInt("k", 6);
    EXPECT_EQ(s().GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(s().GetInt("k"), 6);
}

TEST_P(PrefsStoreTest, DeleteKeyRemovesOnlyThatKey) {
    s().SetInt("a", 1);
    s().SetFloat("b", 2.0f);
    s().SetString("c", "3");
    s().DeleteKey("b");
    EXPECT_FALSE(s().HasKey("b"));
    EXPECT_EQ(s().GetFloat("b", -1.0f), -1.0f);
    EXPECT_EQ(s().GetInt("a"), 1);
    EXPECT_EQ(s().GetString("c"), "3");
    s().DeleteKey("never-set");  // no effect, no error
    s().DeleteKey("b");
    EXPECT_TRUE(s().HasKey("a"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_P(PrefsStoreTest, DeleteAllRemovesEverything) {
    for (int i = 0; i < 50; ++i) s().SetInt(Key("k", i), i);
    s().SetString("s", "x");
    s().DeleteAll();
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(s().HasKey(Key("k", i)));
    EXPECT_FALSE(s().HasKey("s"));
    s().SetInt("after", 1);  // still usable
    EXPECT_EQ(s().GetInt("after"), 1);
}

// The values equal the defaults, so a getter could not tell them from missing keys; HasKey has to
// look for the entry itself.
TEST_P(PrefsStoreTest, HasKeyForEveryType) {
    EXPECT_FALSE(s().HasKey("i"));
    s().SetInt("i", 0);
    s().SetFloat("f", 0.0f);
    s().SetString("s", "");
    EXPECT_TRUE(s().HasKey("i"));
    EXPECT_TRUE(s().HasKey("f"));
    EXPECT_TRUE(s().HasKey("s"));
    EXPECT_FALSE(s().HasKey("I")) << "keys are case-sensitive";
    EXPECT_FALSE(s().HasKey("i "));
}

TEST_P(PrefsStoreTest, UnicodeEmptyAndOddStrings) {
    // The values are written first and read in a second loop, so one that overwrote another would
    // be noticed. The length 10 keeps the zero byte and the text behind it, 3 + 1 + 6; without it
    // the string would stop at the zero.
    const std::string values[] = {
        "",
        "Konec hry",
        "Příliš žluťoučký kůň úpěl ďábelské ódy",
        "飞行游戏",
        "ひらがなカタカナ",
        "rocket \xF0\x9F\x9A\x80",
        "line\nbreak\ttab\r",
        std::string("nul\0inside", 10),
        "'; DROP TABLE prefs; --",
        std::string(100000, 'x'),
    };
    for (std::size_t i = 0; i < std::size(values); ++i) {
        std::string key = Key("v", i);
        s().SetString(key, values[i]);
    }
    for (std::size_t i = 0; i < std::size(values); ++i) {
        std::string key = Key("v", i);
        EXPECT_EQ(s().GetString(key, "missing"), values[i]) << "value " << i;
    }
}

TEST_P(PrefsStoreTest, KeysAreJustKeys) {
    // Some keys are the beginning of another, among them "nul" and the 7 bytes of "nul", zero,
    // "key", which would share one entry if a key ended at its first zero byte. The quotes, ?1, %
    // and _ have a meaning in SQL and must have none here.
    const std::string keys[] = {
        "",
        "a'b\"; DROP",
        "a'b\"; DROP TABLE prefs; --",
        "'",
        "\"",
        "?1",
        "%",
        "_",
        "key with spaces",
        "klíč",
        "钥匙",
        "\xF0\x9F\x94\x91",
        std::string("nul\0key", 7),
        std::string("nul", 3),
    };
    // The fourteen keys get 100 to 113, so a read that lands on another key's entry gives a wrong
    // number.
    for (std::size_t i = 0; i < std::size(keys); ++i) s().SetInt(keys[i], int(i) + 100);
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_TRUE(s().HasKey(keys[i])) << "key " << i;
        EXPECT_EQ(s().GetInt(keys[i], -1), int(i) + 100) << "key " << i;
    }
    EXPECT_FALSE(s().HasKey("a'b"));
    s().DeleteKey("a'b\"; DROP");
    EXPECT_FALSE(s().HasKey("a'b\"; DROP"));
    EXPECT_TRUE(s().HasKey("a'b\"; DROP TABLE prefs; --"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_P(PrefsStoreTest, NumbersKeepEveryBit) {
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // The sign of zero, the smallest denormal and the infinities are easily lost on a way through
    // text, so the list is compared bit by bit below.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -1.0f / 3.0f,
                            3.0f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (std::size_t i = 0; i < std::size(ints); ++i) s().SetInt(Key("i", i), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i) s().SetFloat(Key("f", i), floats[i]);
    // NaN is kept apart from the list because it is checked for being NaN, not for its bits. It
    // still counts as a float, so the int read at the end gives the default 7.
    s().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(s().GetInt(Key("i", i), 7), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_TRUE(SameBits(s().GetFloat(Key("f", i), 7.0f), floats[i])) << "float " << i;
    EXPECT_TRUE(std::isnan(s().GetFloat("nan", 7.0f)));
    EXPECT_EQ(s().GetInt("nan", 7), 7);
}

TEST_P(PrefsStoreTest, SaveKeepsEverything) {
    s().SetInt("a", 1);
    s().Save();
    s().SetString("b", "2");
    s().Save();
    EXPECT_EQ(s().GetInt("a"), 1);
    EXPECT_EQ(s().GetString("b"), "2");
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

// ---- The static front ----

class PrefsTest : public testing::Test {
protected:
    // The installed store is static and outlives a test, so it is dropped before and after; a test
    // then neither sees nor leaves another's values.
    void SetUp() override { Prefs::Use(nullptr); }
    void TearDown() override { Prefs::Use(nullptr); }
};

TEST_F(PrefsTest, WithoutAStoreAMemoryStoreIsMadeOnFirstUse) {
    EXPECT_EQ(Prefs::GetInt("x"), 0);
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&Prefs::Store()), nullptr);
    Prefs::SetInt("x", 3);
    EXPECT_EQ(Prefs::GetInt("x"), 3);
    Prefs::Use(nullptr);
    EXPECT_FALSE(Prefs::HasKey("x")) << "uninstalling drops the made store";
}

TEST_F(PrefsTest, ForwardsEverythingToTheInstalledStore) {
    auto owned = std::make_unique<MemoryPrefsStore>();
    // The raw pointer lets the test look behind the front after ownership has moved; it is valid
    // until another store is installed.
    MemoryPrefsStore* store = owned.get();
    store->SetString("preset", "yes");
    Prefs::Use(std::move(owned));
    EXPECT_EQ(&Prefs::Store(), store);
    EXPECT_EQ(Prefs::GetString("preset"), "yes");

    Prefs::SetInt("i", 1);
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetString("s", "tri");
    EXPECT_EQ(store->GetInt("i"), 1);
    EXPECT_EQ(store->GetFloat("f"), 2.5f);
    EXPECT_EQ(store->GetString("s"), "tri");
    EXPECT_EQ(Prefs::GetInt("i"), 1);
    EXPECT_EQ(Prefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(Prefs::GetString("s"), "tri");
    EXPECT_EQ(Prefs::GetInt("s", 9), 9);
    EXPECT_EQ(Prefs::GetFloat("missing", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("missing", "d"), "d");
    EXPECT_TRUE(Prefs::HasKey("i"));
    Prefs::DeleteKey("i");
    EXPECT_FALSE(store->HasKey("i"));
    Prefs::Save();
    Prefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("f"));
    EXPECT_FALSE(store->HasKey("preset"));
}

TEST_F(PrefsTest, WorksOverTheDatabase) {
    TempDir dir;
    Prefs::Use(OpenPrefsDatabase(dir.File("prefs.db")));
    EXPECT_NE(dynamic_cast<SqlitePrefsStore*>(&Prefs::Store()), nullptr);
    Prefs::SetInt("Coins", 250);
    Prefs::Use(nullptr);  // closes the database
    // The second open makes a new store, so the 250 has to come from the file.
    Prefs::Use(OpenPrefsDatabase(dir.File("prefs.db")));
    EXPECT_EQ(Prefs::GetInt("Coins"), 250);
}

// ---- The SQLite database ----

TEST(SqlitePrefsStore, EveryTypeSurvivesReopening) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    // The length 4 takes in the zero byte and "end"; text cut at the zero would differ after
    // reopening.
    const std::string text = "Příliš žluťoučký kůň \xF0\x9F\x9A\x80" + std::string("\0end", 4);
    {
        // The scope closes the database, so the checks below read the file. One key is deleted and
        // one changes its type, since the last state must be what is kept.
        auto s = OpenPrefsDatabase(path);
        s->SetInt("int", -123456789);
        s->SetFloat("float", 0.1f);
        s->SetFloat("negzero", -0.0f);
        s->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s->SetString("string", text);
        s->SetString("a'b\"; DROP", "quoted");
        s->SetInt("gone", 1);
        s->DeleteKey("gone");
        s->SetInt("changed", 1);
        s->SetString("changed", "now a string");
    }
    LogCapture log;
    auto s = OpenPrefsDatabase(path);
    ASSERT_NE(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr);
    EXPECT_EQ(s->GetInt("int"), -123456789);
    EXPECT_TRUE(SameBits(s->GetFloat("float"), 0.1f));
    EXPECT_TRUE(SameBits(s->GetFloat("negzero"), -0.0f));
    EXPECT_TRUE(std::isnan(s->GetFloat("nan")));
    EXPECT_EQ(s->GetString("string"), text);
    EXPECT_EQ(s->GetString("a'b\"; DROP"), "quoted");
    EXPECT_FALSE(s->HasKey("gone"));
    EXPECT_EQ(s->GetInt("changed", -1), -1);
    EXPECT_EQ(s->GetString("changed"), "now a string");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(FilesStartingWith(dir.path(), "prefs.db.damaged").empty());
}

TEST(SqlitePrefsStore, TheFileIsAWalDatabase) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    {
        // Closing the last connection writes the log back into the main file, so the header can be
        // read from there.
        auto s = OpenPrefsDatabase(path);
        s->SetInt("a", 1);
    }
    std::string header = ReadFile(path);
    ASSERT_GE(header.size(), 100u);
    EXPECT_EQ(header.substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(header[18], 2) << "write version 2 is WAL";
    EXPECT_EQ(header[19], 2) << "read version 2 is WAL";
}

TEST(SqlitePrefsStore, CreatesAMissingDataDirectory) {
    TempDir dir;
    // Two levels are missing, data and litatko, so creating the last one alone would not do.
    std::string path = dir.File("data/litatko/prefs.db");
    auto s = OpenPrefsDatabase(path);
    EXPECT_NE(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr);
    s->SetInt("a", 1);
    EXPECT_TRUE(fs::exists(path));
}

// ---- Two processes ----

// Runs body in a forked child; its return value is the child's exit status. The child never
// returns into the test framework and never runs exit handlers.
int InChild(const std::function<int()>& body) {
    // Output still buffered would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // Stays 99 if body throws, which sets that apart from the codes the bodies return.
        int code = 99;
        try {
            code = body();
        } catch (...) {
        }
        _exit(code);
    }
    if (pid < 0) return -1;
    int status = 0;
    // A signal may interrupt the wait, which is then repeated; stopping early would leave the
    // status unset and the child uncollected.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives 128 plus its number, as a shell does: SIGKILL, 9, becomes
    // 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(PrefsProcesses, ValuesWrittenInOneProcessAreReadInTheNext) {
    TempDir dir;
    std::string path = dir.File("prefs.db");

    // The child writes and exits without closing the database (no destructors run).
    int code = InChild([&] {
        // Prefs keeps the store in a static, so returning from the body does not close it.
        Prefs::Use(OpenPrefsDatabase(path));
        Prefs::SetInt("Coins", 777);
        Prefs::SetFloat("Sensitivity", 1.25f);
        Prefs::SetString("Language", "Čeština");
        Prefs::SetInt("temporary", 1);
        Prefs::DeleteKey("temporary");
        Prefs::SetInt("retyped", 1);
        Prefs::SetFloat("retyped", 2.0f);
        for (int i = 0; i < 100; ++i) Prefs::SetInt(Key("level", i), i * i);
        return 0;
    });
    ASSERT_EQ(code, 0);

    {
        LogCapture log;
        auto s = OpenPrefsDatabase(path);
        ASSERT_NE(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr);
        EXPECT_EQ(s->GetInt("Coins"), 777);
        EXPECT_EQ(s->GetFloat("Sensitivity"), 1.25f);
        EXPECT_EQ(s->GetString("Language"), "Čeština");
        EXPECT_FALSE(s->HasKey("temporary"));
        EXPECT_EQ(s->GetInt("retyped", -1), -1);
        EXPECT_EQ(s->GetFloat("retyped"), 2.0f);
        for (int i = 0; i < 100; ++i) EXPECT_EQ(s->GetInt(Key("level", i), -1), i * i);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);

        // And back: the parent writes, a second child reads (exit status 0 when all is there).
        s->SetInt("Coins", 778);
        // The block ends after this write, so the parent's connection is closed before the next
        // fork; SQLite does not allow one to be carried into a child.
        s->DeleteKey("Language");
    }
    code = InChild([&] {
        auto s = OpenPrefsDatabase(path);
        // The codes differ so that the parent can tell which check failed.
        if (!dynamic_cast<SqlitePrefsStore*>(s.get())) return 1;
        if (s->GetInt("Coins") != 778) return 2;
        if (s->HasKey("Language")) return 3;
        if (s->GetFloat("Sensitivity") != 1.25f) return 4;
        return 0;
    });
    EXPECT_EQ(code, 0);
}

// Reads exactly size bytes. A pipe may deliver fewer at a time, so the pointer and the remaining
// size move on until nothing is left; an interrupted read is repeated. End of data or an error
// gives false, even if part of the bytes have arrived.
bool ReadAll(int fd, void* data, std::size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

// A child saves numbers and reports each over a pipe after saving it. The parent kills it in
// mid-loop and demands every reported number from the reopened database. One more value may have
// been saved without being reported; it is not checked.
TEST(PrefsProcesses, AWriterKilledMidLoopLosesNoCommittedValue) {
    TempDir dir;
    std::string path = dir.File("prefs.db");
    constexpr int kAcknowledged = 2000;
    constexpr int kRounds = 3;

    std::vector<int> lastAcked;  // per round
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The rounds write to the same database under their own prefix, r0k, r1k and r2k, so
        // number 17 of round 1 is r1k17.
        std::string prefix = Key("r", round) + "k";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        std::fflush(nullptr);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child: no SQLite handle existed before the fork; it opens its own.
            close(fds[0]);
            std::unique_ptr<PrefsStore> s = OpenPrefsDatabase(path);
            if (!dynamic_cast<SqlitePrefsStore*>(s.get())) _exit(2);
            for (int i = 0; i < 10'000'000; ++i) {
                // The order is the point: the number is sent when SetInt has returned, so a number
                // in the pipe means a finished save. When the pipe is full the write blocks and
                // holds the child back.
                s->SetInt(Key(prefix, i), i);
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
            }
            _exit(4);
        }
        // While the parent holds a write end open, reading would not come to an end after the
        // child's death.
        close(fds[1]);
        // Should an assertion end the test early, the writer does not outlive it.
        struct Reaper {
            pid_t pid;
            ~Reaper() {
                if (pid <= 0) return;
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        } reaper{pid};

        int last = -1, value = 0;
        // Starting at -1, last + 1 is the count so far; the loop ends with last at 1999, and a gap
        // or repeat in the numbers fails at once.
        while (last + 1 < kAcknowledged && ReadAll(fds[0], &value, sizeof value)) {
            ASSERT_EQ(value, last + 1);
            last = value;
        }
        ASSERT_EQ(last + 1, kAcknowledged) << "the writer stopped early";
        kill(pid, SIGKILL);
        // Whatever it acknowledged before the kill landed counts too.
        while (ReadAll(fds[0], &value, sizeof value)) last = value;
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // The child has been collected and its process id may be given to another process, so the
        // reaper must not signal it.
        reaper.pid = 0;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        lastAcked.push_back(last);

        LogCapture log;
        auto s = OpenPrefsDatabase(path);
        ASSERT_NE(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        // Earlier rounds are checked again, because a later kill and recovery must not cost values
        // that were already in the file.
        for (int r = 0; r <= round; ++r) {
            std::string p = Key("r", r) + "k";
            int missing = 0;
            // The comparison adds 1 for a number that is absent or wrong; -1 serves as the default
            // because no saved number is negative.
            for (int i = 0; i <= lastAcked[std::size_t(r)]; ++i) missing += s->GetInt(Key(p, i), -1) != i;
            EXPECT_EQ(missing, 0) << "of " << lastAcked[std::size_t(r)] + 1 << " acknowledged in round " << r;
        }
    }
}

// ---- Damaged databases ----

class PrefsDamagedDatabase : public testing::Test {
protected:
    // Opens path expecting it to be moved aside with an error; checks the moved file holds
    // `before` and that the fresh store works and persists.
    void ExpectMovedAsideAndFresh(const std::string& before) {
        LogCapture log;
        std::unique_ptr<PrefsStore> s = OpenPrefsDatabase(path_);
        ASSERT_NE(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr) << "a fresh database is started at path";

        std::vector<std::string> moved = FilesStartingWith(dir_.path(), "prefs.db.damaged-");
        ASSERT_FALSE(moved.empty());
        const std::string& aside = moved.front();
        std::string name = fs::path(aside).filename().string();
        // prefs.db.damaged-YYYYMMDD-HHMMSS
        ASSERT_EQ(name.size(), std::string("prefs.db.damaged-").size() + 15) << name;
        // Eight digits of date, a dash and six of time make 15 characters, with the dash at offset
        // 8.
        EXPECT_EQ(name[std::string("prefs.db.damaged-").size() + 8], '-') << name;
        EXPECT_TRUE(ReadFile(aside) == before) << "the moved file holds the old bytes";

        EXPECT_GE(log.Count(LogLevel::Error), 1);
        bool named = false;
        for (const auto& line : log.lines())
            named = named || (line.level == LogLevel::Error && line.text.find(path_) != std::string::npos &&
                              line.text.find(aside) != std::string::npos);
        EXPECT_TRUE(named) << "one error line names both paths";

        s->SetInt("fresh", 1);
        s->SetString("s", "works");
        EXPECT_EQ(s->GetInt("fresh"), 1);
        // Closed first, so that the second open reads the fresh file. It must find it sound: no
        // error, and as many moved files as before.
        s.reset();
        LogCapture again;
        s = OpenPrefsDatabase(path_);
        EXPECT_EQ(s->GetString("s"), "works");
        EXPECT_EQ(again.Count(LogLevel::Error), 0);
        EXPECT_EQ(FilesStartingWith(dir_.path(), "prefs.db.damaged-").size(), moved.size());
    }

    TempDir dir_;
    // Built from dir_, so it has to be declared after it.
    std::string path_ = dir_.File("prefs.db");
};

TEST_F(PrefsDamagedDatabase, GarbageIsMovedAsideAndAFreshOneStarted) {
    std::string bytes = Garbage(8192);
    WriteFile(path_, bytes);
    ExpectMovedAsideAndFresh(bytes);
}

TEST_F(PrefsDamagedDatabase, ATextFileIsMovedAside) {
    // At 23 bytes the text is shorter than the 100-byte SQLite header.
    std::string bytes = "this is not a database\n";
    WriteFile(path_, bytes);
    ExpectMovedAsideAndFresh(bytes);
}

TEST_F(PrefsDamagedDatabase, CorruptPagesAreMovedAside) {
    {
        auto s = OpenPrefsDatabase(path_);
        for (int i = 0; i < 2000; ++i) s->SetString(Key("key", i), std::string(40, 'v'));
    }  // closing checkpoints everything into the file
    std::string bytes = ReadFile(path_);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    std::string garbage = Garbage(bytes.size());
    // Noise from offset 4096 to its end has the same length as the part it replaces, so the size
    // stays right. With page 1 intact the file still looks like our database, and the damage has
    // to be found in the pages behind it.
    bytes.replace(4096, bytes.size() - 4096, garbage, 4096);  // keep page 1 (header, schema)
    WriteFile(path_, bytes);
    ExpectMovedAsideAndFresh(bytes);
}

TEST_F(PrefsDamagedDatabase, AnotherSchemaIsMovedAside) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    // The table has the expected name but other columns, so looking for the name would not be
    // enough.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', 'b');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    std::string bytes = ReadFile(path_);
    ExpectMovedAsideAndFresh(bytes);
}

TEST_F(PrefsDamagedDatabase, ItsWalAndShmGoAlongAndTwoDamagesGetTwoNames) {
    std::string bytes = Garbage(4096);
    WriteFile(path_, bytes);
    // These belong to the damaged database; if they stayed, the fresh one would start beside a log
    // that is not its own.
    WriteFile(path_ + "-wal", "old wal");
    WriteFile(path_ + "-shm", "old shm");
    // A name taken already (a damage in the same second) is not overwritten.
    std::unique_ptr<PrefsStore> first;
    {
        LogCapture log;
        first = OpenPrefsDatabase(path_);
    }
    first.reset();
    std::vector<std::string> moved = FilesStartingWith(dir_.path(), "prefs.db.damaged-");
    ASSERT_EQ(moved.size(), 3u);  // the file, -shm, -wal (sorted)
    EXPECT_TRUE(ReadFile(moved[0]) == bytes);
    EXPECT_EQ(ReadFile(moved[0] + "-wal"), "old wal") << "the -wal is moved as it was";
    EXPECT_TRUE(fs::exists(moved[0] + "-shm"));  // an index SQLite rebuilds: its content may change

    // Another size than the first, so the two contents differ although the noise begins alike.
    std::string second = Garbage(5000);
    WriteFile(path_, second);
    {
        LogCapture log;
        auto s = OpenPrefsDatabase(path_);
        EXPECT_NE(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr);
        EXPECT_GE(log.Count(LogLevel::Error), 1);
    }
    std::vector<std::string> all = FilesStartingWith(dir_.path(), "prefs.db.damaged-");
    // The copies are found by their content, since the second name depends on the clock and on
    // whether the first is taken. One match for each shows that neither was lost or overwritten.
    int firstBytes = 0, secondBytes = 0;
    for (const auto& f : all) {
        std::string content = ReadFile(f);
        firstBytes += content == bytes;
        secondBytes += content == second;
    }
    EXPECT_EQ(firstBytes, 1);
    EXPECT_EQ(secondBytes, 1);
}

TEST_F(PrefsDamagedDatabase, NoUsableDirectoryFallsBackToMemory) {
    // A regular file where the directory should be: nothing can be created there (even as root).
    WriteFile(dir_.File("blocked"), "a file");
    std::string path = dir_.File("blocked/prefs.db");
    LogCapture log;
    std::unique_ptr<PrefsStore> s = OpenPrefsDatabase(path);
    ASSERT_NE(s, nullptr);
    // The caller still gets a working store, but its values last no longer than the store itself.
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(s.get()), nullptr);
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(path));
    s->SetInt("a", 1);
    EXPECT_EQ(s->GetInt("a"), 1);
    EXPECT_EQ(ReadFile(dir_.File("blocked")), "a file");
}

TEST_F(PrefsDamagedDatabase, ADirectoryAtThePathIsLeftAloneAndMemoryUsed) {
    // A directory is not treated as a damaged database: it stays where it is, and the file inside
    // must still be there afterwards.
    fs::create_directory(path_);
    WriteFile(path_ + "/inside", "keep");
    LogCapture log;
    std::unique_ptr<PrefsStore> s = OpenPrefsDatabase(path_);
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(s.get()), nullptr);
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(ReadFile(path_ + "/inside"), "keep");
    EXPECT_TRUE(FilesStartingWith(dir_.path(), "prefs.db.damaged-").empty());
}

}  // namespace
}  // namespace eng
