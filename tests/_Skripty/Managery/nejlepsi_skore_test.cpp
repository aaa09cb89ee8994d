// The best-score keeper against a memory store: comparisons, stored values and flags, labels,
// rounding, key generation and the beaten-during-play event.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "_Skripty/Level/LevelSystem.h"
#include "_Skripty/Managery/NejlepsiSkoreManager_V2.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/ui/default_controls.h"
#include "tests/support/test_world.h"

namespace {

using hra::NejlepsiSkoreManager_V2;
using Smer = NejlepsiSkoreManager_V2::NejlepsiSkoreTyp;
using Typ = NejlepsiSkoreManager_V2::TypSkore;
using Klic = NejlepsiSkoreManager_V2::PPKlicNastaveni;

// Tests the keeper by storing a best, making a keeper with Novy(), writing a finished score and
// reading back the result, the labels, the stored value and the "_odesli" flag. The order matters:
// activation generates the key and caches the best found under it, so whatever the cache should
// hold is stored first. Labels and their settings are read later, at the write or on the first
// frame, so tests may still change them after Novy(). Table-driven tests empty the store at the
// start of each row, as rows share one world.
constexpr const char* kKlic = "nejlepsiSkore_Test";

class Keeper : public ::testing::Test {
protected:
    Keeper() {
        // The scene needs no content, just a name: key generation puts "Hra" in front of the
        // postfix.
        tw.Register("Hra", [] {});
        tw.Load("Hra");
        canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
    }

    eng::Text* Text(const char* jmeno, const char* obsah = "") {
        return eng::DefaultControls::CreateText(canvas, obsah, jmeno);
    }
    // A keeper made after its settings are set, as a scene makes it.
    NejlepsiSkoreManager_V2* Novy(Smer smer, Typ typ, int mist, eng::Text* dohrano = nullptr) {
        eng::GameObject* go = eng::GameObject::Create("NSM");
        // Direction, type, places and key must be set before activation, which reads the best
        // under that key into the cache.
        go->SetActive(false);
        auto* k = go->AddComponent<NejlepsiSkoreManager_V2>();
        k->nastaveni = {smer, typ, mist};
        k->zapamet.klic = kKlic;
        k->nejlepsiSkore.dohrano.text = dohrano;
        go->SetActive(true);
        return k;
    }

    test::TestWorld tw;
    eng::Transform* canvas = nullptr;
};

// One row of the comparison table: the settings, what is stored beforehand, the score written and
// what must be seen afterwards.
struct Pripad {
    const char* popis;
    Smer smer;
    Typ typ;
    int mist;
    // Empty means no best exists, which differs from a stored 0: the label then says NO BEST and
    // the score is stored whatever its size.
    std::optional<float> ulozene;  // stored as the keeper's type before it is made
    float skore;
    bool zapisInt;                 // through the int form
    // True just when an existing best was beaten; a first score is stored but returns false.
    bool rekord;
    const char* napis;
    float ulozenoPotom;  // as stored; read back rounded
    // The "_odesli" flag after the write: 1 when a new value was stored, 0 when the old best
    // stands.
    int odesli;
};

TEST_F(Keeper, ComparesAFinishedScoreStoresABetterOneAndWritesItsLabel) {
    // The rounded rows compare the raw score with the rounded best: 2.25 reads as 2.2 at one
    // place, so 2.21 beats it and replaces 2.25, while 2.2 only equals it. A float written to an
    // Int keeper is cut toward zero, 99.9 to 99 and -7.8 to -7. A direction outside the enum finds
    // no score better, so 20 leaves 10 in place.
    const Pripad pripady[] = {
        {"first score", Smer::VetsiJeLepsi, Typ::Int, 0, std::nullopt, 120, true, false, "NO BEST", 120, 1},
        {"equal", Smer::VetsiJeLepsi, Typ::Int, 0, 120, 120, true, false, "BEST\n120", 120, 0},
        {"one more", Smer::VetsiJeLepsi, Typ::Int, 0, 120, 121, true, true, "NEW BEST SCORE\n", 121, 1},
        {"worse", Smer::VetsiJeLepsi, Typ::Int, 0, 120, 80, true, false, "BEST\n120", 120, 0},
        {"lower equal", Smer::MensiJeLepsi, Typ::Float, 1, 40.5f, 40.5f, false, false, "BEST\n40.5", 40.5f, 0},
        {"lower better", Smer::MensiJeLepsi, Typ::Float, 1, 40.5f, 40.4f, false, true, "NEW BEST SCORE\n", 40.4f, 1},
        {"lower worse", Smer::MensiJeLepsi, Typ::Int, 0, 30, 31, true, false, "BEST\n30", 30, 0},
        {"read rounded, beaten", Smer::VetsiJeLepsi, Typ::Float, 1, 2.25f, 2.21f, false, true, "NEW BEST SCORE\n", 2.21f, 1},
        {"read rounded, equal", Smer::VetsiJeLepsi, Typ::Float, 1, 2.25f, 2.2f, false, false, "BEST\n2.2", 2.25f, 0},
        {"float to int", Smer::VetsiJeLepsi, Typ::Int, 0, std::nullopt, 99.9f, false, false, "NO BEST", 99, 1},
        {"negative float to int", Smer::VetsiJeLepsi, Typ::Int, 0, std::nullopt, -7.8f, false, false, "NO BEST", -7, 1},
        {"undefined direction", Smer(5), Typ::Int, 0, 10, 20, true, false, "BEST\n10", 10, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Clears the protected store too; rows without a stored best would otherwise meet the
        // value left by the row before.
        eng::Prefs::DeleteAll();
        if (p.ulozene) {
            if (p.typ == Typ::Int) eng::ProtectedPrefs::SetInt(kKlic, int(*p.ulozene));
            else eng::ProtectedPrefs::SetFloat(kKlic, *p.ulozene);
        }
        // The flag starts at 0, so a 1 afterwards can come from this write alone.
        eng::Prefs::SetInt(std::string(kKlic) + "_odesli", 0);
        eng::Text* best = Text("Best", "old");
        NejlepsiSkoreManager_V2* k = Novy(p.smer, p.typ, p.mist, best);
        // The cast picks the int overload; without it the float form would run for each row.
        bool rekord = p.zapisInt ? k->ZapisNejlepsiSkore(int(p.skore)) : k->ZapisNejlepsiSkore(p.skore);
        EXPECT_EQ(rekord, p.rekord);
        EXPECT_EQ(best->text(), p.napis);
        // The getter rounds but the store does not: after 2.21 is written at one place, it returns
        // 2.2 while the store still holds 2.21.
        EXPECT_FLOAT_EQ(k->VratNejlepsiSkore(), NejlepsiSkoreManager_V2::Zaokrouhli(p.ulozenoPotom, p.mist));
        if (p.typ == Typ::Int) {
            EXPECT_EQ(eng::ProtectedPrefs::GetInt(kKlic), int(p.ulozenoPotom));
        } else {
            EXPECT_FLOAT_EQ(eng::ProtectedPrefs::GetFloat(kKlic), p.ulozenoPotom);
        }
        EXPECT_EQ(eng::Prefs::GetInt(std::string(kKlic) + "_odesli"), p.odesli);
    }
}

TEST_F(Keeper, SequenceOfRunsStoresTheFirstAndEveryRecord) {
    eng::Text* best = Text("Best");
    NejlepsiSkoreManager_V2* k = Novy(Smer::VetsiJeLepsi, Typ::Int, 0, best);
    EXPECT_FALSE(k->ZapisNejlepsiSkore(120));
    EXPECT_TRUE(tw.log().Contains("NSM: zadny predchozi rekord"));
    // The first score raised the flag; lowering it here lets the next checks tell an equal score,
    // which leaves it at 0, from a record, which sets it to 1.
    eng::Prefs::SetInt(std::string(kKlic) + "_odesli", 0);  // sent
    EXPECT_FALSE(k->ZapisNejlepsiSkore(120));
    EXPECT_EQ(best->text(), "BEST\n120");
    EXPECT_EQ(eng::Prefs::GetInt(std::string(kKlic) + "_odesli"), 0) << "an equal score is not sent again";
    EXPECT_TRUE(k->ZapisNejlepsiSkore(121));
    EXPECT_TRUE(tw.log().Contains("NSM: padl novy rekord"));
    EXPECT_EQ(eng::Prefs::GetInt(std::string(kKlic) + "_odesli"), 1);
    // Nothing was stored when the keeper was made, so the cache stays 0 although 121 is stored by
    // now.
    EXPECT_EQ(k->VratNejlepsiSkoreCache(), 0) << "the cache is the best at creation";
}

TEST_F(Keeper, AdditiveLabelsAppendAndTheOthersReplace) {
    struct {
        bool aditivni;
        std::optional<int> ulozene;
        int skore;
        const char* napis;
    } pripady[] = {
        {true, std::nullopt, 5, "Result: NO BEST"},
        {false, std::nullopt, 5, "NO BEST"},
        {true, 10, 11, "Result: NEW BEST SCORE\n"},
        {false, 10, 11, "NEW BEST SCORE\n"},
        {true, 10, 9, "Result: BEST\n<color=#ffcc00>10</color>"},
        {false, 10, 9, "BEST\n<color=#ffcc00>10</color>"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.napis);
        eng::Prefs::DeleteAll();
        if (p.ulozene) eng::ProtectedPrefs::SetInt(kKlic, *p.ulozene);
        // The starting text shows the mode: an additive label keeps "Result: " in front, the
        // others lose it.
        eng::Text* best = Text("Best", "Result: ");
        NejlepsiSkoreManager_V2* k = Novy(Smer::VetsiJeLepsi, Typ::Int, 0, best);
        k->nejlepsiSkore.dohrano.nastaveni.aditivni = p.aditivni;
        // The colour belongs to the normal label and wraps the value alone; the line break stays
        // outside the tag, and the other two labels carry no value to colour.
        k->nejlepsiSkore.dohrano.normalni.barvaHodnoty = "#ffcc00";
        k->ZapisNejlepsiSkore(p.skore);
        EXPECT_EQ(best->text(), p.napis);
    }
}

TEST_F(Keeper, FinishedScoreGoesToItsTextOrElseToItsCounter) {
    eng::ProtectedPrefs::SetFloat(kKlic, 1);
    // No best label is given here, so this also covers a keeper that has nowhere to write its
    // best.
    NejlepsiSkoreManager_V2* k = Novy(Smer::VetsiJeLepsi, Typ::Float, 1);
    eng::Text* soucasne = Text("Score");
    k->soucasneSkore.dohrano.text = soucasne;
    k->soucasneSkore.dohrano.barvaHodnoty = "red";
    k->ZapisNejlepsiSkore(2.25f);
    EXPECT_EQ(soucasne->text(), "YOUR SCORE\n<color=red>2.2</color>") << "rounded to even, then shown";

    auto* counter = eng::GameObject::Create("Counter")->AddComponent<hra::GUIZvetsujHodnotu_V2>();
    // The text takes precedence, so it has to be null before the counter gets the score.
    k->soucasneSkore.dohrano.text = nullptr;
    k->soucasneSkore.dohrano.zvetsuj = counter;
    k->ZapisNejlepsiSkore(7.96f);
    EXPECT_EQ(counter->maska.textCisla, "YOUR SCORE<br>") << "the counter's template keeps its markup";
    EXPECT_EQ(counter->Cislo(), 8) << "7.96 rounds to 8.0 at one place, then is cut to a whole number";
    // 3.44 becomes 3.4 and is cut to 3. It is also worse than the stored 7.96, which shows that
    // the finished score is displayed whether or not it is a record.
    k->ZapisNejlepsiSkore(3.44f);
    EXPECT_EQ(counter->Cislo(), 3);
}

TEST_F(Keeper, UndefinedTypeCountsAsNoBestAndStoresOnlyTheFlag) {
    eng::Text* best = Text("Best");
    NejlepsiSkoreManager_V2* k = Novy(Smer::VetsiJeLepsi, Typ(7), 0, best);
    EXPECT_TRUE(tw.log().Contains("<color=red>DAT TYP NENI DEFINOVAN!</color>")) << "read at creation";
    // With no readable type there is no best to beat, so the result is false and the value is not
    // written, yet the flag is still raised.
    EXPECT_FALSE(k->ZapisNejlepsiSkore(30));
    EXPECT_EQ(best->text(), "NO BEST");
    EXPECT_FALSE(eng::ProtectedPrefs::HasKey(kKlic));
    EXPECT_EQ(eng::Prefs::GetInt(std::string(kKlic) + "_odesli"), 1);
}

// A label with a translation table shows its entry for the current language, its own text
// for the others; line breaks are made after the translation.
TEST_F(Keeper, LabelsTakeTheirTranslationWhenTheyHaveOne) {
    // Builds a table with a single Czech entry, so in English the label falls back to its own
    // text. It is filled while inactive and activated when complete.
    auto tabulka = [](const char* cesky) {
        eng::GameObject* go = eng::GameObject::Create("Preklad");
        go->SetActive(false);
        auto* t = go->AddComponent<hra::GUILokalizaceText>();
        t->lokalizace.push_back({});
        t->lokalizace.back().jazyk = {eng::SystemLanguage::Czech};
        t->lokalizace.back().lokalizovanyText = cesky;
        go->SetActive(true);
        return t;
    };
    struct {
        eng::SystemLanguage jazyk;
        std::optional<int> ulozene;
        int skore;
        const char* best;
        const char* soucasne;
    } pripady[] = {
        {eng::SystemLanguage::Czech, std::nullopt, 5, "ZADNY REKORD", "SKORE\n5"},
        {eng::SystemLanguage::Czech, 10, 11, "NOVY REKORD\n", "SKORE\n11"},
        {eng::SystemLanguage::Czech, 10, 9, "REKORD\n10", "SKORE\n9"},
        {eng::SystemLanguage::English, 10, 9, "BEST\n10", "YOUR SCORE\n9"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.best);
        // The language is static: each row sets it before writing, and the end of the test puts
        // English back for the tests that follow.
        hra::GUILokalizaceManager::soucasnyJazyk = p.jazyk;
        eng::Prefs::DeleteAll();
        if (p.ulozene) eng::ProtectedPrefs::SetInt(kKlic, *p.ulozene);
        eng::Text* best = Text("Best");
        NejlepsiSkoreManager_V2* k = Novy(Smer::VetsiJeLepsi, Typ::Int, 0, best);
        auto& d = k->nejlepsiSkore.dohrano;
        d.zadne.lokalizace = tabulka("ZADNY REKORD");
        // The "<br>" inside the translation must come out as a newline, so the break has to be
        // converted after the lookup; converting the label's own text first would leave this one
        // as markup.
        d.prekonano.lokalizace = tabulka("NOVY REKORD<br>");
        d.normalni.lokalizace = tabulka("REKORD<br>");
        eng::Text* soucasne = Text("Score");
        k->soucasneSkore.dohrano.text = soucasne;
        k->soucasneSkore.dohrano.lokalizace = tabulka("SKORE<br>");
        k->ZapisNejlepsiSkore(p.skore);
        EXPECT_EQ(best->text(), p.best);
        EXPECT_EQ(soucasne->text(), p.soucasne);
    }
    hra::GUILokalizaceManager::soucasnyJazyk = eng::SystemLanguage::English;
}

TEST(KeeperRounding, TiesGoToTheEvenNeighbour) {
    // The ties are exact in binary, so they test the rule and not float noise: 2.25 at one place
    // is 22.5 tenths and goes to 22, giving 2.2, while 2.75 is 27.5 and goes to 28, giving 2.8.
    // Places out of range are tolerated: -3 acts like 0, and 40 returns the value unchanged. 3e30
    // has no fraction to round and must come back as it is.
    struct {
        float hodnota;
        int mist;
        float vysledek;
    } pripady[] = {
        {2.25f, 1, 2.2f}, {2.75f, 1, 2.8f}, {2.5f, 0, 2},      {3.5f, 0, 4},       {-2.5f, 0, -2},
        {7, 0, 7},        {2.26f, 1, 2.3f}, {0.125f, 2, 0.12f}, {1234.5f, 0, 1234}, {3e30f, 2, 3e30f},
        {2.25f, -3, 2},   {2.25f, 40, 2.25f},
    };
    for (const auto& p : pripady)
        EXPECT_FLOAT_EQ(NejlepsiSkoreManager_V2::Zaokrouhli(p.hodnota, p.mist), p.vysledek) << p.hodnota << " " << p.mist;
}

TEST_F(Keeper, KeyIsGeneratedAtCreationFromTheSceneOrTheCurrentLevel) {
    // When the chosen source can't supply a name, with no level system or one without levels, the
    // key set by hand stays.
    struct {
        const char* popis;
        Klic generovani;
        bool nazevSceny;
        const char* postfix;
        int levely;  // -1: no level system
        const char* klic;
    } pripady[] = {
        {"off", Klic::Vypnuto, true, "_skore", -1, "nastaveny"},
        {"scene and postfix", Klic::Obecne, true, "_skore", -1, "Hra_skore"},
        {"postfix alone", Klic::Obecne, false, "_skore", -1, "_skore"},
        {"own postfix", Klic::Obecne, true, "_body", -1, "Hra_body"},
        {"current level", Klic::LevelManager, true, "_skore", 3, "mise2_skore"},
        {"no level system", Klic::LevelManager, true, "_skore", -1, "nastaveny"},
        {"no levels", Klic::LevelManager, true, "_skore", 0, "nastaveny"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        eng::Prefs::DeleteAll();
        eng::GameObject* systemObj = nullptr;
        if (p.levely >= 0) {
            systemObj = eng::GameObject::Create("LevelSystem", nullptr);
            // The levels and the saved index must exist before the system wakes, so it is filled
            // while inactive.
            systemObj->SetActive(false);
            auto* ls = systemObj->AddComponent<hra::LevelSystem>();
            for (int i = 0; i < p.levely; ++i) {
                ls->level.emplace_back();
                ls->level.back().EPP = "mise" + std::to_string(i + 1);
            }
            // The index counts from 0, so 1 selects the second level, "mise2". In the row with
            // zero levels it points past the end, and no key is generated.
            eng::Prefs::SetInt("LevelSystem_ulozenyIndex", 1);
            systemObj->SetActive(true);
        }
        // The value is stored under the expected key alone, so a cache of 42 shows that the key
        // was generated before the best was read.
        eng::ProtectedPrefs::SetInt(p.klic, 42);
        eng::GameObject* go = eng::GameObject::Create("NSM");
        go->SetActive(false);
        auto* k = go->AddComponent<NejlepsiSkoreManager_V2>();
        k->zapamet = {p.generovani, {p.nazevSceny, p.postfix}, "nastaveny"};
        go->SetActive(true);
        EXPECT_EQ(k->zapamet.klic, p.klic);
        EXPECT_EQ(k->VratNejlepsiSkoreCache(), 42) << "the cached best is read under the generated key";
        // Removed at once, as no frame runs between rows; the next row, "no level system", would
        // otherwise still find this one.
        if (systemObj) eng::DestroyImmediate(systemObj);
        eng::DestroyImmediate(go);
    }
}

TEST_F(Keeper, BeatenDuringPlayComparesWithTheBestAtCreationAndRunsItsEventOnce) {
    NejlepsiSkoreManager_V2* bezBest = Novy(Smer::VetsiJeLepsi, Typ::Int, 0);
    // Without a best at creation there is nothing to beat, so even a million returns false.
    for (float s : {0.f, 1.f, 1e6f}) EXPECT_FALSE(bezBest->PadloNejlepsiSkore(s)) << s;

    // Stored between the two keepers: the first has already cached "no best", the second will
    // cache 50.
    eng::ProtectedPrefs::SetInt(kKlic, 50);
    NejlepsiSkoreManager_V2* k = Novy(Smer::VetsiJeLepsi, Typ::Int, 0);
    int volano = 0;
    k->padloNejlepsiSkore.metody.AddListener([&] { ++volano; });
    EXPECT_FALSE(k->PadloNejlepsiSkore(50));
    EXPECT_EQ(volano, 0);
    EXPECT_TRUE(k->PadloNejlepsiSkore(51));
    EXPECT_TRUE(k->PadloNejlepsiSkore(70));
    // Both 51 and 70 beat the cached 50 and return true, but just the first of them runs the
    // event.
    EXPECT_EQ(volano, 1);
    EXPECT_TRUE(k->padloNejlepsiSkore.MetodaVolana());
    eng::ProtectedPrefs::SetInt(kKlic, 100);
    EXPECT_TRUE(k->PadloNejlepsiSkore(60)) << "a later stored best does not change the cache";

    // Made after 100 was stored, so that is its cached best: 99 is lower and beats it, 100 is
    // equal and does not.
    NejlepsiSkoreManager_V2* mensi = Novy(Smer::MensiJeLepsi, Typ::Int, 0);
    EXPECT_TRUE(mensi->PadloNejlepsiSkore(99));
    EXPECT_FALSE(mensi->PadloNejlepsiSkore(100));
}

TEST_F(Keeper, FirstFrameShowsTheBestInPlayAndLoadsTheResultLabelWhenAsked) {
    struct {
        std::optional<int> ulozene;
        bool aditivni;
        const char* hra;
        const char* dohrano;
    } pripady[] = {
        {120, false, "YOUR BEST\n120", "BEST\n120"},
        {120, true, "YOUR BEST\n120", "Was: BEST\n120"},
        {std::nullopt, false, "", ""},
        {std::nullopt, true, "", "Was: "},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.dohrano);
        eng::Prefs::DeleteAll();
        if (p.ulozene) eng::ProtectedPrefs::SetInt(kKlic, *p.ulozene);
        // The old text shows that the in-play label is emptied when no best exists, not left as it
        // was.
        eng::Text* hra = Text("Hra", "stare");
        eng::Text* best = Text("Best", "Was: ");
        NejlepsiSkoreManager_V2* k = Novy(Smer::VetsiJeLepsi, Typ::Int, 0, best);
        k->nejlepsiSkore.hra.text = hra;
        // The first value asks for the result label to be loaded on the first frame. If no best
        // exists, an additive label keeps "Was: " with nothing added, while a replacing one ends
        // up empty.
        k->nejlepsiSkore.dohrano.nastaveni = {true, p.aditivni};
        // The labels are filled on the first frame, not at activation, which is why they could be
        // assigned after Novy().
        tw.Step();
        EXPECT_EQ(hra->text(), p.hra);
        EXPECT_EQ(best->text(), p.dohrano);
    }
}

}  // namespace
