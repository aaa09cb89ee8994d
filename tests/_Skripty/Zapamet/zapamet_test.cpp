/*
 * Checks how stored preferences get their values, first from versioned defaults and then from a
 * list written on demand. DefaultZapamet seeds when its object becomes active and keeps a version
 * beside each key, so calling Seed again within one test acts as the next launch over the same
 * store. NastavZapamet writes its list on each Proved call, whatever is stored. Tests change a
 * value between runs and see whether it survives.
 */
#include <gtest/gtest.h>

#include "_Skripty/Zapamet/DefaultZapamet.h"
#include "_Skripty/Zapamet/NastavZapamet.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "tests/support/test_world.h"

namespace {

using Record = hra::DefaultZapamet::PPNastaveni;
using Typ = Record::Typ;

// Takes all three values at once; the kind decides which one is written, or for Automaticky the
// values themselves do.
Record R(const char* klic, int verze, Typ typ, const char* s, int i, float f, bool smaz = false) {
    Record r;
    r.klic = klic;
    r.verze = verze;
    r.typ = typ;
    r.stringHodnota = s;
    r.intHodnota = i;
    r.floatHodnota = f;
    r.smazPP = smaz;
    return r;
}

class SeedDefaults : public ::testing::Test {
protected:
    void Seed(std::vector<Record> records) {
        eng::GameObject* go = eng::GameObject::Create("Seed");
        // The object stays inactive while the records are filled in, because adding the component
        // to an active object would seed from a list that is still empty.
        go->SetActive(false);
        auto* d = go->AddComponent<hra::DefaultZapamet>();
        d->zapamet = std::move(records);
        go->SetActive(true);  // seeds at creation
    }
    test::TestWorld tw;
};

TEST_F(SeedDefaults, VersionZeroSeedsOnTheFirstRunOnly) {
    Seed({R("hudba", 0, Typ::Float, "", 0, 0.7f)});
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("hudba"), 0.7f);
    EXPECT_EQ(eng::Prefs::GetInt("hudba_verze"), 0);
    eng::Prefs::SetFloat("hudba", 0.2f);  // the player's own choice
    Seed({R("hudba", 0, Typ::Float, "", 0, 0.7f)});
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("hudba"), 0.2f);
    EXPECT_TRUE(tw.log().Contains("PP Default: hudba | 0.7"));
}

TEST_F(SeedDefaults, RaisingTheVersionOverwritesOnce) {
    Seed({R("k", 1, Typ::Int, "", 5, 0)});
    eng::Prefs::SetInt("k", 9);
    // The stored version 1 is below 2, so the 9 is replaced by 6. The third run finds 2 already
    // stored and leaves the new 9 alone.
    Seed({R("k", 2, Typ::Int, "", 6, 0)});
    EXPECT_EQ(eng::Prefs::GetInt("k"), 6);
    eng::Prefs::SetInt("k", 9);
    Seed({R("k", 2, Typ::Int, "", 6, 0)});
    EXPECT_EQ(eng::Prefs::GetInt("k"), 9);
}

TEST_F(SeedDefaults, AutomaticKindWritesByWhatIsSet) {
    // Text comes before the whole number, and that before the float: "text" ignores its 3 and 1,
    // and "cislo" ignores its 1. A float of 0.005 counts as not set, while -0.5 is written, so the
    // sign does not matter.
    Seed({R("nic", 0, Typ::Automaticky, "", 0, 0.005f), R("text", 0, Typ::Automaticky, "ahoj", 3, 1),
          R("cislo", 0, Typ::Automaticky, "", 3, 1), R("desetinne", 0, Typ::Automaticky, "", 0, -0.5f),
          R("prazdny", 0, Typ::String, "", 0, 0)});
    EXPECT_FALSE(eng::Prefs::HasKey("nic"));
    EXPECT_TRUE(eng::Prefs::HasKey("nic_verze")) << "the version is written even when nothing is seeded";
    EXPECT_EQ(eng::Prefs::GetString("text"), "ahoj");
    EXPECT_EQ(eng::Prefs::GetInt("cislo"), 3);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("desetinne"), -0.5f);
    EXPECT_TRUE(eng::Prefs::HasKey("prazdny")) << "an explicit string kind writes an empty text";
}

TEST_F(SeedDefaults, DeleteRecordDeletesOncePerVersion) {
    eng::Prefs::SetInt("stary", 4);
    Seed({R("stary", 1, Typ::Int, "", 0, 0, true)});
    EXPECT_FALSE(eng::Prefs::HasKey("stary"));
    EXPECT_EQ(eng::Prefs::GetInt("stary_verze"), 1);
    EXPECT_TRUE(tw.log().Contains("PP Mazu: stary"));
    // The key is created again by hand; since version 1 is already recorded, the same delete
    // record must not remove it a second time.
    eng::Prefs::SetInt("stary", 4);
    Seed({R("stary", 1, Typ::Int, "", 0, 0, true)});
    EXPECT_EQ(eng::Prefs::GetInt("stary"), 4);
}

TEST(SetValues, EveryRunOverwritesPlainAndProtected) {
    test::TestWorld tw;
    using U = hra::NastavZapamet::UkladaneHodnoty;
    auto* n = eng::GameObject::Create("Nastav")->AddComponent<hra::NastavZapamet>();
    auto value = [](const char* k, U::Typ t, int i) {
        U u;
        u.klic = k;
        u.typ = t;
        u.intHodnota = i;
        return u;
    };
    n->ukladaneHodnoty = {value("a", U::Typ::Int, 1), value("b", U::Typ::EncryptedInt, 2), value("c", U::Typ::Delete, 0)};
    // Planted before the first run so that the Delete entry has a key to remove.
    eng::Prefs::SetInt("c", 7);
    n->Proved();
    // Unlike a versioned default, the second run puts 1 back over this 5.
    eng::Prefs::SetInt("a", 5);
    n->Proved();
    EXPECT_EQ(eng::Prefs::GetInt("a"), 1);
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("b"), 2);
    EXPECT_EQ(eng::Prefs::GetInt("b"), 0) << "a protected value is not a plain int";
    EXPECT_FALSE(eng::Prefs::HasKey("c"));
}

}  // namespace
