// The real menu scene in each of the eight languages: every text a player sees has its table,
// and the scene, its dialogs and the run controller's texts show the chosen language.
#include "_Skripty/Frameworks/Dialog/DialogZprava.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "engine/ui/text.h"
#include "scenes/lokalizace.h"
#include "tests/_Skripty/GUI/hra_fixture.h"

namespace {

using J = eng::SystemLanguage;

class LokalizaceVMenu : public test::HraWorld {
protected:
    static std::vector<eng::Text*> Texty() {
        eng::Transform* canvas = hra::PanelManager::instance->panely.front().panel->transform().parent();
        return canvas->gameObject().GetComponentsInChildren<eng::Text>(true);
    }
    static bool MaPismena(const std::string& s) {
        return std::any_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c < 0; });
    }
    // A table answers for the language: an entry of its own or a catch-all.
    static bool Odpovida(const hra::GUILokalizaceText& t, J j) {
        for (const auto& z : t.lokalizace)
            if (std::find(z.jazyk.begin(), z.jazyk.end(), j) != z.jazyk.end() ||
                std::find(z.jazyk.begin(), z.jazyk.end(), J::Unknown) != z.jazyk.end())
                return true;
        return false;
    }
};

TEST_F(LokalizaceVMenu, EveryTextWithWordsHasATableForEachOfTheEightLanguages) {
    Spust();
    int texty = 0;
    for (eng::Text* t : Texty()) {
        // A control's value text ("1280 x 720", "4x") is written by its control, not translated.
        const std::string& jmeno = t->gameObject().name();
        bool hodnota = jmeno.size() > 6 && jmeno.compare(jmeno.size() - 6, 6, " Value") == 0;
        if (!MaPismena(t->text()) || hodnota) continue;
        ++texty;
        auto* tabulka = t->GetComponent<hra::GUILokalizaceText>();
        ASSERT_NE(tabulka, nullptr) << t->gameObject().name() << ": " << t->text();
        EXPECT_EQ(tabulka->text.get(), t);
        for (J j : scenes::Jazyky()) EXPECT_TRUE(Odpovida(*tabulka, j)) << t->text() << " " << eng::LanguageName(j);
    }
    EXPECT_GT(texty, 40);
    EXPECT_EQ(tw.log().Count("nema preklad"), 0);
}

// With each language saved the menu comes up in it; object names stay English.
TEST_F(LokalizaceVMenu, TheMenuShowsTheSavedLanguageUnderItsEnglishNames) {
    const struct {
        int index;
        J jazyk;
        const char* settings;
        const char* titulek;
    } cases[] = {
        {0, J::English, "Settings", "SETTINGS"},   {1, J::Slovak, "Nastavenia", "NASTAVENIA"},
        {2, J::Czech, "Nastavení", "NASTAVENÍ"},   {3, J::Chinese, "设置", "设置"},
        {4, J::Spanish, "Ajustes", "AJUSTES"},     {5, J::Portuguese, "Configurações", "CONFIGURAÇÕES"},
        {6, J::Japanese, "設定", "設定"},          {7, J::Russian, "Настройки", "НАСТРОЙКИ"},
    };
    Spust();
    for (const auto& c : cases) {
        SCOPED_TRACE(eng::LanguageName(c.jazyk));
        eng::Prefs::SetInt("JazykNastaven", c.index);
        eng::SceneManager::LoadScene("Menu");
        tw.StepSeconds(0.3);
        EXPECT_EQ(hra::GUILokalizaceManager::soucasnyJazyk, c.jazyk);
        auto* settings = Prvek(scenes::panel::kMenu, "Settings/Text");
        EXPECT_EQ(settings->GetComponent<eng::Text>()->text(), c.settings);
        EXPECT_EQ(Prvek<eng::Text>(scenes::panel::kNastaveni, "Title")->text(), c.titulek);
        EXPECT_EQ(Prvek<eng::Text>(scenes::panel::kMenu, "Title")->text(), "LITATKO");
    }
}

// The texts code builds come from the scene's tables, English where a table has no entry.
TEST_F(LokalizaceVMenu, DialogsAndTheRunControllersTextsAnswerInTheLanguage) {
    eng::Prefs::SetInt("JazykNastaven", 7);
    Spust();
    hra::Engine::Lokalizace& l = hra::Engine::instance->lokalizace;
    EXPECT_EQ(hra::GUILokalizaceText::Preloz(l.skore.get(), "SCORE"), "СЧЁТ");
    EXPECT_EQ(hra::GUILokalizaceText::Preloz(l.playMissions.get(), "x"), "ИГРАЙТЕ В МИССИИ, ЧТОБЫ ОТКРЫТЬ");
    for (const auto* t : {l.comingSoon.get(), l.bestScore.get(), l.increaseDifficulty.get(), l.deactivateCustom.get(),
                          l.overcomedSkore.get(), l.overcomedSkoreWeek.get(), l.youHaveNewMachineNow.get()})
        ASSERT_NE(t, nullptr);
    EXPECT_EQ(hra::GUILokalizaceText::Preloz(nullptr, "SCORE"), "SCORE");
    const auto& best = hra::Engine::instance->NSM.explorer->nejlepsiSkore.dohrano;
    EXPECT_EQ(hra::GUILokalizaceText::Preloz(best.zadne.lokalizace.get(), "NO BEST"), "НЕТ РЕКОРДА");
    EXPECT_EQ(hra::GUILokalizaceText::Preloz(best.prekonano.lokalizace.get(), ""), "НОВЫЙ РЕКОРД<br>");

    hra::EngineEvent::instance->dialogNemohuPustit->Proved();
    EXPECT_TRUE(tw.log().Contains("СОБЫТИЕ НЕ ПРОХОДИТ"));
    Stiskni(scenes::panel::kMenu, "Missions");
    Stiskni(scenes::panel::kMise, "Mission 2");
    EXPECT_TRUE(tw.log().Contains("МИССИЯ\nЗАБЛОКИРОВАНА"));
}

}  // namespace
