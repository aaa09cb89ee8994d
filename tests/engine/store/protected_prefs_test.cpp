/*
 * Checks that ProtectedPrefs stores enciphered values through Prefs, and that its key file
 * survives trouble without losing them. The ProtectedStore tests begin with a key file already in
 * use and look at what values read back as. The KeyFile tests begin without one and lead
 * UseKeyFile through unreadable, unwritable, damaged and too widely readable files. The key in use
 * and the step that places the file are set by static calls and outlast a test, so each fixture
 * sets or resets what it depends on. Where messages are counted after earlier work, the log is
 * cleared first.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/store/store_files.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/test_world.h"

namespace {

using eng::Prefs;
using eng::ProtectedPrefs;

class ProtectedStore : public ::testing::Test {
protected:
    void SetUp() override {
        tw.UseDatabasePrefs();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with some
        // other key in use.
        ASSERT_TRUE(ProtectedPrefs::UseKeyFile(tw.dataDir().File("protected.key")));
    }
    test::TestWorld tw;
};

TEST_F(ProtectedStore, RoundTripsOfEveryKind) {
    ProtectedPrefs::SetInt("level_1", -1);
    ProtectedPrefs::SetFloat("level_1_skore", 12.5f);
    ProtectedPrefs::SetString("jmeno", "Příliš žluťoučký");
    EXPECT_EQ(ProtectedPrefs::GetInt("level_1"), -1);
    EXPECT_FLOAT_EQ(ProtectedPrefs::GetFloat("level_1_skore"), 12.5f);
    EXPECT_EQ(ProtectedPrefs::GetString("jmeno"), "Příliš žluťoučký");
    // Reading through Prefs bypasses deciphering and shows the stored text itself, in which the
    // plain digits must not appear.
    EXPECT_EQ(Prefs::GetString("level_1").find("-1"), std::string::npos) << "stored enciphered";
    ProtectedPrefs::DeleteKey("level_1");
    EXPECT_EQ(ProtectedPrefs::GetInt("level_1"), 0);
}

// Each case seals 1, so a tampered value that was still accepted would read 1 and not 0. Two reads
// must give one warning between them. As every case has a new key and a cleared log, a warning
// given once per process would fail from the second case on.
TEST_F(ProtectedStore, RefusedValuesReadZeroWithOneWarning) {
    ProtectedPrefs::SetInt("jine", 1);
    // Each case tampers with its own key k, whose sealed value was `sealed`.
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing: the key and its
        // sealed text come in as arguments.
        void (*tamper)(const std::string& k, const std::string& sealed);
    };
    const Case cases[] = {
        {"edited in the database",
         [](const std::string& k, const std::string& sealed) {
             std::string s = sealed;
             // Flips the lowest bit of the middle byte and keeps the length, so 'A' (0x41) would
             // become '@' (0x40). One changed bit has to be enough for refusal.
             s[s.size() / 2] ^= 1;
             Prefs::SetString(k, s);
         }},
        {"plain int written over it", [](const std::string& k, const std::string&) { Prefs::SetInt(k, 1); }},
        {"garbage text", [](const std::string& k, const std::string&) { Prefs::SetString(k, "p1:!!!"); }},
        {"copied from another key",
         [](const std::string& k, const std::string&) { Prefs::SetString(k, Prefs::GetString("jine")); }},
    };
    // The copied case takes a value correctly sealed under "jine", which also holds 1. Reading 0
    // there shows that a sealed value is tied to the name it was stored under.
    int i = 0;
    for (const Case& c : cases) {
        std::string k = "odemceno" + std::to_string(i++);
        ProtectedPrefs::SetInt(k, 1);
        c.tamper(k, Prefs::GetString(k));
        // Cleared after the setup and the tampering, so the count below covers just the two reads.
        tw.log().Clear();
        EXPECT_EQ(ProtectedPrefs::GetInt(k), 0) << c.what;
        EXPECT_EQ(ProtectedPrefs::GetInt(k), 0) << c.what;
        EXPECT_EQ(tw.log().Count(eng::LogLevel::Warning), 1) << c.what;
    }
    EXPECT_EQ(ProtectedPrefs::GetInt("jine"), 1) << "other values are untouched";
}

TEST_F(ProtectedStore, AbsentKeyReadsZeroSilently) {
    EXPECT_EQ(ProtectedPrefs::GetInt("nic"), 0);
    EXPECT_EQ(ProtectedPrefs::GetFloat("nic"), 0);
    EXPECT_EQ(ProtectedPrefs::GetString("nic"), "");
    EXPECT_EQ(tw.log().Count(eng::LogLevel::Warning), 0);
}

TEST_F(ProtectedStore, KeyFileIsPrivateAndKeepsValuesReadableAcrossRuns) {
    struct stat st {};
    ASSERT_EQ(stat(tw.dataDir().File("protected.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ProtectedPrefs::SetInt("skore", 321);
    // Loading the same file again stands in for a second run: the value stays in the database and
    // the key comes back from disk.
    ASSERT_TRUE(ProtectedPrefs::UseKeyFile(tw.dataDir().File("protected.key")));
    EXPECT_EQ(ProtectedPrefs::GetInt("skore"), 321);
    ProtectedPrefs::UseProcessKey();
    EXPECT_EQ(ProtectedPrefs::GetInt("skore"), 0) << "another installation's key cannot read it";
}

// ---- The key file ----

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Permission bits without the file type. A file that cannot be examined gives 0, which never
// equals the 0600 the tests expect.
unsigned Mode(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// Returns bare names, in whatever order the directory yields them. The prefix "protected.key"
// matches the key file itself as well as anything whose name extends it, such as a damaged key set
// aside.
std::vector<std::string> Named(const test::TempDir& dir, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().starts_with(prefix)) found.push_back(e.path().filename().string());
    return found;
}

class KeyFile : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a replaced placing step or a test's key cannot leak
    // into the next test.
    void TearDown() override {
        eng::SetPlaceFileStepForTests(nullptr);
        ProtectedPrefs::UseProcessKey();
    }
    std::string Path() const { return tw.dataDir().File("protected.key"); }
    test::TestWorld tw;
};

TEST_F(KeyFile, AnUnreadableKeyIsKeptAndItsValuesReadBackOnceItIsReadableAgain) {
    // Root can read a file whatever its mode, so the body needs an ordinary user for the chmod to
    // matter. Failures are gathered in check and handed back through the outcome, which is
    // asserted at the end.
    test::ChildOutcome outcome = test::AsOrdinaryUser(tw.dataDir().path(), [&] {
        test::Checks check;
        tw.UseDatabasePrefs();
        check(ProtectedPrefs::UseKeyFile(Path()), "a key is made");
        ProtectedPrefs::SetInt("skore", 321);
        const std::string key = ReadBytes(Path());
        const std::string sealed = Prefs::GetString("skore");
        // Leaves the owner write but not read permission: the key exists and could be overwritten,
        // yet cannot be loaded.
        chmod(Path().c_str(), 0200);

        tw.log().Clear();
        check(!ProtectedPrefs::UseKeyFile(Path()), "an unreadable key is an error");
        check(tw.log().Count(eng::LogLevel::Error) == 1 && tw.log().Contains("cannot be read"),
              "one error says the key cannot be read");
        check(ProtectedPrefs::GetInt("skore") == 0, "without the key the value reads 0");
        ProtectedPrefs::SetInt("skore", 5);
        ProtectedPrefs::SetInt("nove", 7);
        check(ProtectedPrefs::GetInt("skore") == 5 && ProtectedPrefs::GetInt("nove") == 7,
              "values set in this run read back in this run");
        // The database must still hold the sealed 321 and not 5, and must know nothing of "nove",
        // or the old value would be lost once the key is readable.
        check(Prefs::GetString("skore") == sealed && !Prefs::HasKey("nove"), "the stored values are left alone");
        check(tw.log().Count(eng::LogLevel::Warning) == 0, "no warning per refused value");

        // Read permission has to return before ReadBytes can compare the key with its first
        // content.
        chmod(Path().c_str(), 0600);
        check(ReadBytes(Path()) == key && Mode(Path()) == 0600, "the key file is untouched");
        check(Named(tw.dataDir(), "protected.key").size() == 1, "nothing moved aside or added");
        check(ProtectedPrefs::UseKeyFile(Path()), "the key reads once readable");
        check(ProtectedPrefs::GetInt("skore") == 321, "its value reads back");
        check(!ProtectedPrefs::HasKey("nove"), "this run's values are gone with the run");
        return check.failures;
    });
    if (!outcome.skipped.empty()) GTEST_SKIP() << "needs an ordinary user: " << outcome.skipped;
    EXPECT_EQ(outcome.failure, "");
}

TEST_F(KeyFile, AFailedRenameLeavesNoKeyFileAndTheNextStartMakesAWholeOne) {
    // Replaces the placing step with one that fails the way a system call does, returning -1 with
    // the reason in errno.
    eng::SetPlaceFileStepForTests([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(ProtectedPrefs::UseKeyFile(Path()));
    EXPECT_TRUE(tw.log().Contains("cannot be written"));
    EXPECT_TRUE(Named(tw.dataDir(), "protected.key").empty()) << "no key file and no temporary file left";

    eng::SetPlaceFileStepForTests(nullptr);
    EXPECT_TRUE(ProtectedPrefs::UseKeyFile(Path()));
    EXPECT_EQ(ReadBytes(Path()).size(), 32u);
    EXPECT_EQ(Mode(Path()), 0600u);
    EXPECT_EQ(Named(tw.dataDir(), "protected.key").size(), 1u);
}

// Another game made the key between our look and our rename: its key is used, not replaced.
TEST_F(KeyFile, AKeyMadeMeanwhileByAnotherGameIsReadNotReplaced) {
    // The hook is a plain function pointer and cannot capture, but a lambda may use a static local
    // without capturing it.
    static std::string other;
    other = std::string(32, '\x5a');
    // Puts the other key at the destination and then reports EEXIST, as a rename that refuses to
    // replace an existing file would.
    eng::SetPlaceFileStepForTests([](const char*, const char* to) {
        WriteBytes(to, other);
        errno = EEXIST;
        return -1;
    });
    tw.UseDatabasePrefs();
    EXPECT_TRUE(ProtectedPrefs::UseKeyFile(Path()));
    EXPECT_EQ(ReadBytes(Path()), other);
    ProtectedPrefs::SetInt("skore", 9);
    // With the hook gone, the key is loaded again from the file. Reading 9 proves it was sealed
    // with the key on disk and not with one generated here and then dropped.
    eng::SetPlaceFileStepForTests(nullptr);
    ASSERT_TRUE(ProtectedPrefs::UseKeyFile(Path()));
    EXPECT_EQ(ProtectedPrefs::GetInt("skore"), 9) << "sealed with the other game's key";
}

TEST_F(KeyFile, DamagedKeysAreMovedAsideUnderDatedNamesOfTheirOwn) {
    // Empty, one byte short and one byte long: a key is exactly 32 bytes, so both near misses must
    // count as damage.
    const std::string damages[] = {"", std::string(31, 'a'), std::string(33, 'b')};
    for (const std::string& bytes : damages) {
        // Overwrites the good key made in the previous pass, so three passes leave three damaged
        // files and one new key.
        WriteBytes(Path(), bytes);
        tw.log().Clear();
        EXPECT_TRUE(ProtectedPrefs::UseKeyFile(Path())) << bytes.size();
        EXPECT_TRUE(tw.log().Contains("is damaged")) << bytes.size();
        EXPECT_EQ(ReadBytes(Path()).size(), 32u) << "a new key";
    }
    std::vector<std::string> aside = Named(tw.dataDir(), "protected.key.damaged-");
    ASSERT_EQ(aside.size(), 3u) << "no damaged key overwrites another";
    std::vector<std::size_t> sizes;
    // The prefix has 22 characters and the date 8, so the hyphen before the time is at index 30.
    for (const std::string& name : aside) {
        // protected.key.damaged-YYYYMMDD-HHMMSS, then -2, -3 within the same second
        EXPECT_EQ(name[std::string("protected.key.damaged-").size() + 8], '-') << name;
        sizes.push_back(ReadBytes(tw.dataDir().File(name)).size());
    }
    // Directory order is unspecified, so the sizes are sorted before comparing. The three lengths
    // differ, which lets each size identify its original.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 31, 33})) << "each moved as it was";
}

TEST_F(KeyFile, AKeyOpenToOthersIsMadePrivateAndKept) {
    tw.UseDatabasePrefs();
    ASSERT_TRUE(ProtectedPrefs::UseKeyFile(Path()));
    ProtectedPrefs::SetInt("skore", 44);
    // Adds read permission for group and others. The value 44 must still read back below, which a
    // replaced key would prevent.
    chmod(Path().c_str(), 0644);
    tw.log().Clear();
    EXPECT_TRUE(ProtectedPrefs::UseKeyFile(Path()));
    EXPECT_EQ(Mode(Path()), 0600u);
    EXPECT_EQ(tw.log().Count(eng::LogLevel::Warning), 1);
    EXPECT_EQ(ProtectedPrefs::GetInt("skore"), 44);
}

}  // namespace
