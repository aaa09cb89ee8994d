// The language chooser: its options and preselection, the saved choice, the notice and the
// reload of the scene in the new language.
#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/GUI/Lokalizace/GUIJazykVyber.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/dropdown.h"
#include "tests/_Skripty/GUI/hra_fixture.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using J = eng::SystemLanguage;
using hra::GUIJazykVyber;
using hra::GUILokalizaceManager;

// Exercises the language chooser at two levels. The first fixture sets up a manager with a known
// language list and puts choosers on a bare canvas, as a dropdown or as buttons with check marks;
// the second presses buttons in the running menu and counts scene loads. A choice ends up in the
// saved key JazykNastaven and in the static soucasnyJazyk, and in the menu it also leads to a
// reload, after which a new manager reads the key again. Preferences and the static are shared
// state, so the first fixture clears the former on entry and resets the latter on exit.
class JazykVyber : public uitest::UiTest {
protected:
    JazykVyber() {
        eng::Prefs::DeleteAll();
        auto* m = eng::GameObject::Create("Jazyk");
        // The object is switched off before the component is added, so the language list is
        // already filled when activation makes the manager choose a language.
        m->SetActive(false);
        manager = m->AddComponent<GUILokalizaceManager>();
        manager->systemovyJazyk = {J::English, J::Czech, J::Chinese, J::ChineseSimplified, J::ChineseTraditional, J::Japanese};
    }
    ~JazykVyber() override { GUILokalizaceManager::soucasnyJazyk = J::English; }

    GUIJazykVyber* Dropdown(J soucasny, bool toUpper = false) {
        // Must come before the assignment below: the first activation makes the manager choose a
        // language itself, which would overwrite a value set earlier. On later calls in the same
        // test the object is already on, and the assignment alone decides.
        manager->gameObject().SetActive(true);
        GUILokalizaceManager::soucasnyJazyk = soucasny;
        eng::Dropdown* d = eng::DefaultControls::CreateDropdown(root(), {"x"});
        auto* v = d->gameObject().AddComponent<GUIJazykVyber>();
        v->dropdown = d;
        v->toUpper = toUpper;
        // Connected before the first step, so a preselection that raised the event would reach
        // ProvedZmenu and leave a saved key for the test to notice.
        d->onValueChanged.AddSceneListener(v, [](GUIJazykVyber& c, int) { c.ProvedZmenu(); });
        tw.Step();
        return v;
    }
    static std::vector<std::string> Moznosti(GUIJazykVyber* v) {
        std::vector<std::string> out;
        for (const auto& o : v->dropdown->options()) out.push_back(o.text);
        return out;
    }
    GUILokalizaceManager* manager = nullptr;
};

// The list has six entries but only four options, because entries 2, 3 and 4 share the option
// "Chinese". Positions after them shift: Japanese is entry 5 but option 3, and ChineseTraditional,
// entry 4, preselects option 2.
TEST_F(JazykVyber, TheChineseEntriesGiveOneOptionAndTheCurrentLanguageIsPreselected) {
    const struct {
        J soucasny;
        bool toUpper;
        std::vector<std::string> moznosti;
        int vybrana;
    } cases[] = {
        {J::English, false, {"English", "Czech", "Chinese", "Japanese"}, 0},
        {J::Japanese, false, {"English", "Czech", "Chinese", "Japanese"}, 3},
        {J::ChineseTraditional, false, {"English", "Czech", "Chinese", "Japanese"}, 2},
        {J::Czech, true, {"ENGLISH", "CZECH", "CHINESE", "JAPANESE"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(eng::LanguageName(c.soucasny));
        GUIJazykVyber* v = Dropdown(c.soucasny, c.toUpper);
        EXPECT_EQ(Moznosti(v), c.moznosti);
        EXPECT_EQ(v->dropdown->value(), c.vybrana);
        EXPECT_FALSE(eng::Prefs::HasKey("JazykNastaven")) << "preselecting applies nothing";
        EXPECT_FALSE(v->Restart());
    }
}

TEST_F(JazykVyber, ChoosingAnOptionSavesItsListIndexAndSetsItAtOnce) {
    GUIJazykVyber* v = Dropdown(J::English);
    // Each tuple is option position, expected list index and language. Option 3 maps back to entry
    // 5, and the shared Chinese option 2 to entry 2, the first of its three. The value goes 0, 3,
    // 2, so each SetValue is a real change.
    for (auto [moznost, index, jazyk] : {std::tuple{3, 5, J::Japanese}, std::tuple{2, 2, J::Chinese}}) {
        v->dropdown->SetValue(moznost);
        EXPECT_EQ(eng::Prefs::GetInt("JazykNastaven"), index);
        EXPECT_EQ(GUILokalizaceManager::soucasnyJazyk, jazyk);
        EXPECT_TRUE(v->Restart());
    }
}

TEST_F(JazykVyber, AButtonShowsItsCheckMarkForTheSavedIndexOnly) {
    manager->gameObject().SetActive(true);
    // The pass with nothing saved has to run first, since the key written by the second pass is
    // not removed again.
    for (int ulozeny : {-1, 1}) {
        if (ulozeny >= 0) eng::Prefs::SetInt("JazykNastaven", ulozeny);
        std::vector<eng::GameObject*> znacky;
        for (int i = 0; i < 2; ++i) {
            eng::GameObject* go = eng::GameObject::Create("Jazyk " + std::to_string(i), root());
            auto* v = go->AddComponent<GUIJazykVyber>();
            v->index = i;
            v->check = eng::GameObject::Create("Check", &go->transform());
            znacky.push_back(v->check.get());
        }
        tw.Step();
        int vybrany = ulozeny < 0 ? 0 : ulozeny;  // nothing saved counts as 0
        for (int i = 0; i < 2; ++i) EXPECT_EQ(znacky[i]->activeSelf(), i == vybrany) << ulozeny << " " << i;
    }
}

// The game's settings panel: a language button saves, shows the notice and reloads the menu
// 2 s of game time later, in the new language.
class JazykVMenu : public test::HraWorld {
protected:
    void Zacni() {
        Spust();
        // Added after Spust, so the count covers only loads that happen from here on.
        tw.world().scenes().sceneLoaded.AddListener([this](eng::Scene, eng::LoadSceneMode) { ++nacteni; });
        Stiskni(scenes::panel::kMenu, "Settings");
        Stiskni(scenes::panel::kNastaveni, "Tabs/Language");
    }
    static int Dialogy() { return int(eng::FindObjectsOfType<hra::DialogOkno>().size()); }
    int nacteni = 0;
};

TEST_F(JazykVMenu, ALanguageButtonSavesShowsTheNoticeAndReloadsTwoSecondsLater) {
    Zacni();
    Stiskni(scenes::panel::kNastaveni, "Czech");
    // The index follows the scene's own list, where Czech is 2, not the fixture list above, where
    // it is 1.
    EXPECT_EQ(eng::Prefs::GetInt("JazykNastaven"), 2);
    EXPECT_EQ(GUILokalizaceManager::soucasnyJazyk, J::Czech);
    EXPECT_TRUE(tw.log().Contains("Aplikace bude restartovana"));
    EXPECT_EQ(Dialogy(), 1);
    // The two steps bracket the wait: nothing at 1.9 s, one load by 2.1 s.
    tw.StepSeconds(1.9);
    EXPECT_EQ(nacteni, 0);
    tw.StepSeconds(0.2);
    EXPECT_EQ(nacteni, 1);
    EXPECT_EQ(Scena(), "Menu");
    EXPECT_EQ(GUILokalizaceManager::soucasnyJazyk, J::Czech) << "the new manager reads the saved choice";
    tw.StepSeconds(3);
    EXPECT_EQ(nacteni, 1) << "one reload per choice";
    // The reload replaced the panels, so the settings must be opened anew before their check marks
    // can be read.
    Stiskni(scenes::panel::kMenu, "Settings");
    Stiskni(scenes::panel::kNastaveni, "Tabs/Language");
    EXPECT_TRUE(Prvek(scenes::panel::kNastaveni, "Czech/Check")->gameObject().activeSelf());
    EXPECT_FALSE(Prvek(scenes::panel::kNastaveni, "English/Check")->gameObject().activeSelf());
}

// While a pausing panel holds the time scale at 0 the wait does not run out; closing the
// panel reloads at once.
TEST_F(JazykVMenu, AtTimeScaleZeroTheReloadComesWhenThePanelCloses) {
    Zacni();
    Stiskni(scenes::panel::kNastaveni, "Russian");
    // Set after the press, so the wait has already begun when game time stops. The 4 s stepped
    // next are twice its length.
    eng::Time::SetTimeScale(0);
    tw.StepSeconds(4);
    EXPECT_EQ(nacteni, 0);
    Stiskni(scenes::panel::kNastaveni, "Back");
    tw.Step();
    EXPECT_EQ(nacteni, 1);
    EXPECT_EQ(GUILokalizaceManager::soucasnyJazyk, J::Russian);
}

// A load already under way takes the chooser down with its scene: no second load after it.
TEST_F(JazykVMenu, ALoadUnderWayIsNotFollowedByASecondReload) {
    Zacni();
    Stiskni(scenes::panel::kNastaveni, "Slovak");
    // Starts a load while the 2 s wait of the button press is still pending.
    eng::SceneManager::LoadScene("Menu");
    tw.Step();
    EXPECT_EQ(nacteni, 1);
    // Longer than the whole wait, so a reload that had survived the scene change would raise the
    // count to 2.
    tw.StepSeconds(3);
    EXPECT_EQ(nacteni, 1);
    EXPECT_EQ(GUILokalizaceManager::soucasnyJazyk, J::Slovak);
}

}  // namespace
