#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "tests/support/test_world.h"

namespace {

using eng::Prefs;
using eng::ProtectedPrefs;

class ProtectedStore : public ::testing::Test {
protected:
    void SetUp() override {
        tw.UseDatabasePrefs();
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
    EXPECT_EQ(Prefs::GetString("level_1").find("-1"), std::string::npos) << "stored enciphered";
    ProtectedPrefs::DeleteKey("level_1");
    EXPECT_EQ(ProtectedPrefs::GetInt("level_1"), 0);
}

TEST_F(ProtectedStore, RefusedValuesReadZeroWithOneWarning) {
    ProtectedPrefs::SetInt("jine", 1);
    // Each case tampers with its own key k, whose sealed value was `sealed`.
    struct Case {
        const char* what;
        void (*tamper)(const std::string& k, const std::string& sealed);
    };
    const Case cases[] = {
        {"edited in the database",
         [](const std::string& k, const std::string& sealed) {
             std::string s = sealed;
             s[s.size() / 2] ^= 1;
             Prefs::SetString(k, s);
         }},
        {"plain int written over it", [](const std::string& k, const std::string&) { Prefs::SetInt(k, 1); }},
        {"garbage text", [](const std::string& k, const std::string&) { Prefs::SetString(k, "p1:!!!"); }},
        {"copied from another key",
         [](const std::string& k, const std::string&) { Prefs::SetString(k, Prefs::GetString("jine")); }},
    };
    int i = 0;
    for (const Case& c : cases) {
        std::string k = "odemceno" + std::to_string(i++);
        ProtectedPrefs::SetInt(k, 1);
        c.tamper(k, Prefs::GetString(k));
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
    ASSERT_TRUE(ProtectedPrefs::UseKeyFile(tw.dataDir().File("protected.key")));
    EXPECT_EQ(ProtectedPrefs::GetInt("skore"), 321);
    ProtectedPrefs::UseProcessKey();
    EXPECT_EQ(ProtectedPrefs::GetInt("skore"), 0) << "another installation's key cannot read it";
}

}  // namespace
