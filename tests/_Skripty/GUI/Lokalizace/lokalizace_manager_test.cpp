// The language choice from the saved index or the device, and the fixed messages answered in
// the current language.
#include <gtest/gtest.h>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "engine/store/prefs.h"
#include "tests/_Skripty/GUI/Lokalizace/zpravy_tabulka.h"
#include "tests/support/test_world.h"

namespace {

using J = eng::SystemLanguage;
using hra::GUILokalizaceManager;

// Checks how the manager settles on a language and how its message methods answer in it. Manager()
// sets a fake device language, builds the component on a switched-off object and then activates
// it, which is the moment the choice is made and instance is set. From there soucasnyJazyk alone
// carries the choice, so several tests assign it directly instead of building another manager. The
// device override and the static outlast a single manager, so the destructor undoes both.
class Jazyk : public ::testing::Test {
protected:
    Jazyk() { eng::Prefs::DeleteAll(); }
    ~Jazyk() override {
        eng::SystemInfo::Override(std::nullopt);
        GUILokalizaceManager::soucasnyJazyk = J::English;
    }
    GUILokalizaceManager* Manager(std::vector<J> seznam, J zarizeni) {
        eng::DeviceInfo d;
        d.language = zarizeni;
        eng::SystemInfo::Override(d);
        eng::GameObject* go = eng::GameObject::Create("GUILokalizaceManager");
        // Keeps the manager from choosing before its list is filled; switching the object on below
        // triggers the choice, with the device override already in place.
        go->SetActive(false);
        auto* m = go->AddComponent<GUILokalizaceManager>();
        m->systemovyJazyk = std::move(seznam);
        go->SetActive(true);
        return m;
    }
    test::TestWorld tw;
};

// A saved index wins over the device and writes no log line: index 2 of three gives Slovak on a
// German device, and index 5 of three gives English although the device's Czech is listed. With
// nothing saved, the device language must appear in the list exactly as reported;
// ChineseSimplified does not match a listed Chinese and falls back to the first entry. When it is
// listed, the current language becomes plain Chinese. An empty list gives English on both paths.
TEST_F(Jazyk, TheSavedIndexOrTheDevicesLanguageChoosesTheCurrentOne) {
    const struct {
        std::vector<J> seznam;
        int ulozeny;  // -1: nothing saved
        J zarizeni;
        J soucasny;
        const char* log;  // "" = no choice line
    } cases[] = {
        {{J::English, J::Czech, J::Slovak}, 2, J::German, J::Slovak, ""},
        {{J::English, J::Czech, J::Slovak}, 5, J::Czech, J::English, ""},
        {{J::English, J::ChineseTraditional}, 1, J::German, J::ChineseTraditional, ""},
        {{}, 0, J::Czech, J::English, ""},
        {{J::English, J::Czech}, -1, J::German, J::English, "Jazyk nebyl nalezen German, nastavuji prvni jazyk"},
        {{J::Czech, J::English}, -1, J::Russian, J::Czech, "Jazyk nebyl nalezen Russian, nastavuji prvni jazyk"},
        {{J::English, J::Chinese, J::ChineseSimplified}, -1, J::ChineseSimplified, J::Chinese,
         "Jazyk byl nalezen ChineseSimplified"},
        {{J::English, J::Chinese}, -1, J::ChineseSimplified, J::English, "Jazyk nebyl nalezen ChineseSimplified"},
        {{J::English, J::ChineseSimplified}, -1, J::ChineseSimplified, J::Chinese, "Jazyk byl nalezen ChineseSimplified"},
        {{}, -1, J::Czech, J::English, "Jazyk nebyl nalezen Czech"},
        {{J::English, J::Czech}, -1, J::Czech, J::Czech, "GUILokalizaceManager: Jazyk byl nalezen Czech"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ulozeny << " " << eng::LanguageName(c.zarizeni));
        // Without this, the index saved by an earlier case would hide the device path in the cases
        // marked -1.
        eng::Prefs::DeleteAll();
        // The checks search the whole log, so lines from the previous case must go first.
        tw.log().Clear();
        if (c.ulozeny >= 0) eng::Prefs::SetInt("JazykNastaven", c.ulozeny);
        GUILokalizaceManager* m = Manager(c.seznam, c.zarizeni);
        EXPECT_EQ(GUILokalizaceManager::soucasnyJazyk, c.soucasny);
        // Managers from earlier cases are not destroyed here, so this also shows that the newest
        // one takes over.
        EXPECT_EQ(GUILokalizaceManager::instance, m);
        if (*c.log) EXPECT_TRUE(tw.log().Contains(c.log));
        else EXPECT_FALSE(tw.log().Contains("GUILokalizaceManager"));
    }
}

// The manager's list holds English alone, so the answer depends on the current language and not on
// what is listed.
TEST_F(Jazyk, CinskyJazykHoldsForEveryChineseVariant) {
    GUILokalizaceManager* m = Manager({J::English}, J::English);
    for (auto [j, cinsky] : {std::pair{J::Chinese, true}, {J::ChineseSimplified, true}, {J::ChineseTraditional, true},
                             {J::Japanese, false}, {J::English, false}}) {
        GUILokalizaceManager::soucasnyJazyk = j;
        EXPECT_EQ(m->CinskyJazyk(), cinsky) << eng::LanguageName(j);
    }
}

// Every message in every language, with the accented and the level variants, arguments inside.
TEST_F(Jazyk, EveryMessageAnswersItsTextInEachOfTheEightLanguages) {
    // The order must match the columns of r.texty, because the same i picks both the language and
    // the expected text.
    const J jazyky[8] = {J::English, J::Slovak, J::Czech, J::Chinese, J::Spanish, J::Portuguese, J::Japanese, J::Russian};
    GUILokalizaceManager* m = Manager({jazyky, jazyky + 8}, J::English);
    using Level = GUILokalizaceManager::LevelJmeno;
    int overeno = 0;
    for (const zpravy::Radek& r : zpravy::kRadky)
        for (int d : {0, 1})
            for (int mise : {0, 1}) {
                // A row with a negative mise applies to both level names; 0 or 1 limits it to one
                // of them.
                if (r.mise >= 0 && r.mise != mise) continue;
                m->diakritikaFont = d == 1;
                m->levelJmeno = mise ? Level::Mission : Level::Level;
                for (int i = 0; i < 8; ++i) {
                    GUILokalizaceManager::soucasnyJazyk = jazyky[i];
                    EXPECT_EQ(zpravy::kVolani.at(r.zprava)(*m), d ? r.texty[i].s : r.texty[i].bez)
                        << r.zprava << " " << eng::LanguageName(jazyky[i]) << " diakritika " << d << " mise " << mise;
                    ++overeno;
                }
            }
    // Each message must be checked in 2 font settings times 2 level names, in 8 languages: 32
    // times. One row for both names gives 4 * 8, and two rows limited to one name each give 2 * 8
    // twice. A message lacking a row, or covered twice, upsets the total.
    EXPECT_EQ(overeno, int(zpravy::kVolani.size()) * 4 * 8);
}

// A language outside the list answers English; the Chinese variants answer Chinese when listed.
TEST_F(Jazyk, ALanguageOutsideTheListAnswersEnglish) {
    // ChineseTraditional is left out on purpose of the check: it answers "Player", while the
    // listed ChineseSimplified answers in Chinese.
    GUILokalizaceManager* m = Manager({J::English, J::Chinese, J::ChineseSimplified, J::Czech}, J::English);
    const struct {
        J jazyk;
        const char* text;
    } cases[] = {{J::Russian, "Player"}, {J::Czech, "Hrac"}, {J::ChineseSimplified, "玩家"},
                 {J::ChineseTraditional, "Player"}, {J::German, "Player"}};
    for (const auto& c : cases) {
        GUILokalizaceManager::soucasnyJazyk = c.jazyk;
        EXPECT_EQ(m->LokalizaceHrac(), c.text) << eng::LanguageName(c.jazyk);
    }
    // Found as ChineseSimplified, current Chinese, which the list lacks: English.
    eng::Prefs::DeleteAll();
    GUILokalizaceManager* bez6 = Manager({J::English, J::ChineseSimplified}, J::ChineseSimplified);
    EXPECT_EQ(GUILokalizaceManager::soucasnyJazyk, J::Chinese);
    EXPECT_EQ(bez6->LokalizaceHrac(), "Player");
    // CinskyJazyk ignores the list, so it holds even while the messages come out in English.
    EXPECT_TRUE(bez6->CinskyJazyk());
    GUILokalizaceManager::soucasnyJazyk = J::Czech;
    // Czech is in this manager's list, yet this message and the next one answer their English text
    // for it.
    EXPECT_EQ(m->LokalizaceExtreme(), "<color=red>WARNING</color>\n\nYou need high-performance device");
    m->levelJmeno = GUILokalizaceManager::LevelJmeno::Mission;
    EXPECT_EQ(m->LokalizaceLMVseMusiBytDohrano(), "YOU HAVE TO COMPLETE\nALL MISSIONS");
}

}  // namespace
