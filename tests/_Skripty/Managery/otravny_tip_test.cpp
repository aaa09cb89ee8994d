// The rate prompt's rule and start counter, tips shown once per installation, the share intent
// and screenshots.
#include <gtest/gtest.h>

#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Managery/OtravnyManager.h"
#include "_Skripty/Managery/ScreenshotManager.h"
#include "_Skripty/Managery/SdileniManager.h"
#include "_Skripty/Managery/TipManager.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/android_intent.h"
#include "engine/platform/application.h"
#include "engine/render/quality.h"
#include "engine/store/prefs.h"
#include "engine/ui/default_controls.h"
#include "tests/support/test_world.h"

namespace {

using hra::OtravnyManager;
using VR = hra::VR_System::VR;

// Tests the menu helpers against a panel manager with three panels, Menu, Garaz and Rate, in that
// order. A test creates one helper, often inactive so that settings precede activation, then steps
// frames or seconds and reads the panels, the preferences, the started intents or the render
// quality. A new start of the game is imitated by destroying the helper and making another, as
// preferences outlast it. Device flags, the "later" choice, the clock and anti-aliasing are
// static, so they are reset around each test.
class MenuPomocnici : public ::testing::Test {
protected:
    void SetUp() override {
        hra::VR_System::_vr = VR::Vypnuto;
        hra::PlatformyManager::_tv = false;
        OtravnyManager::ratePozdeji = false;
        eng::AndroidActivity::ForgetStartedIntents();
        hra::ScreenshotManager::ulozene.clear();
        // Screenshot paths are built from this directory, so it points into the test world's own
        // data directory.
        eng::Application::SetPersistentDataPath(tw.dataDir().path().string());
        canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
        pm = eng::GameObject::Create("PanelManager")->AddComponent<hra::PanelManager>();
        for (const char* jmeno : {"Menu", "Garaz", "Rate"}) {
            hra::PanelManager::Panely z;
            z.panel = &eng::DefaultControls::CreatePanel(canvas, jmeno)->gameObject();
            pm->panely.push_back(z);
        }
        pm->prvniPanel = pm->panely[0].panel;
    }
    void TearDown() override {
        hra::VR_System::_vr = VR::Vypnuto;
        hra::PlatformyManager::_tv = false;
        OtravnyManager::ratePozdeji = false;
        hra::ScreenshotManager::mistniCas = nullptr;
        eng::QualitySettings::SetAntiAliasing(0);
    }
    // Index 0 is Menu, 1 is Garaz and 2 is Rate, in the order SetUp() adds them.
    eng::GameObject* P(int i) { return pm->panely[i].panel.get(); }
    template <class T>
    T* Neaktivni(const char* jmeno) {
        // The object stays inactive so the caller can fill in the fields first; activating it is
        // the caller's job, and the rate rule's level manager is left inactive on purpose.
        eng::GameObject* go = eng::GameObject::Create(jmeno);
        go->SetActive(false);
        return go->AddComponent<T>();
    }

    test::TestWorld tw;
    eng::Transform* canvas = nullptr;
    hra::PanelManager* pm = nullptr;
};

TEST_F(MenuPomocnici, EachStartCountsAndMarksThePromptRequested) {
    for (int start = 1; start <= 3; ++start) {
        auto* om = Neaktivni<OtravnyManager>("Otravny");
        // The second start has the automatic prompt off: it still raises the count to 2, but
        // Volan() stays false.
        om->autoProvadeni = start != 2;
        om->gameObject().SetActive(true);
        EXPECT_FALSE(om->Volan());
        tw.Step();
        EXPECT_EQ(om->Volan(), start != 2);
        EXPECT_EQ(om->PocetNacteni(), start);
        EXPECT_EQ(eng::Prefs::GetInt(OtravnyManager::kPocetNacteni), start);
        // The count survives in the preferences, so the next round's new component continues from
        // it as a new start would.
        eng::DestroyImmediate(&om->gameObject());
    }
}

TEST_F(MenuPomocnici, TheRateRule) {
    struct Case {
        const char* co;
        bool panel, pozdeji, tv;
        VR vr;
        int splneno;     // completed levels
        // -1 leaves the key out and 0 stores it; both must count as not shown yet.
        int zobrazen;    // "rate_zobrazen" before, -1: none
        bool dvakrat;    // the rule runs twice in the scene
        // What the last ZobrazRate() call returns; with two calls the second returns false even
        // though the panel is on screen from the first.
        bool ukaze;
    };
    // With default settings the measure is completed levels and the limit is 3: 2 is too few, 3
    // and 7 are enough. Each row from "no panel" on meets the limit and changes one other
    // condition, so a refusal comes from that condition.
    const Case cases[] = {
        {"shows at the count", true, false, false, VR::Vypnuto, 3, -1, false, true},
        {"above the count", true, false, false, VR::Vypnuto, 7, 0, false, true},
        {"below the count", true, false, false, VR::Vypnuto, 2, -1, false, false},
        {"no panel", false, false, false, VR::Vypnuto, 3, -1, false, false},
        {"rate later in this process", true, true, false, VR::Vypnuto, 3, -1, false, false},
        {"a TV", true, false, true, VR::Vypnuto, 3, -1, false, false},
        {"VR", true, false, false, VR::OculusQuest, 3, -1, false, false},
        {"shown before", true, false, false, VR::Vypnuto, 3, 1, false, false},
        {"once per scene", true, false, false, VR::Vypnuto, 3, -1, true, false},
    };
    for (const Case& c : cases) {
        // A row that shows the panel stores "rate_zobrazen" as 1, which would block the rows after
        // it.
        eng::Prefs::DeleteAll();
        hra::VR_System::_vr = c.vr;
        hra::PlatformyManager::_tv = c.tv;
        OtravnyManager::ratePozdeji = c.pozdeji;
        if (c.zobrazen >= 0) eng::Prefs::SetInt(OtravnyManager::kRateZobrazen, c.zobrazen);
        // Puts Menu back on screen, because an earlier row may have left Rate there.
        pm->ZobrazPanel(P(0));
        auto* lm = Neaktivni<hra::LevelManager>("LevelManager");
        lm->levelySplnene = c.splneno;
        auto* om = eng::GameObject::Create("Otravny")->AddComponent<OtravnyManager>();
        om->panelManager = pm;
        om->levelManager = lm;
        if (c.panel) om->ratePanel = P(2);
        if (c.dvakrat) om->ZobrazRate();
        EXPECT_EQ(om->ZobrazRate(), c.ukaze) << c.co;
        EXPECT_EQ(pm->SoucasnyPanel()->JmenoPanelu(), c.ukaze ? "Rate" : (c.dvakrat ? "Rate" : "Menu")) << c.co;
        if (c.ukaze) {
            EXPECT_EQ(eng::Prefs::GetInt(OtravnyManager::kRateZobrazen), 1) << c.co;
        }
        eng::DestroyImmediate(&om->gameObject());
        eng::DestroyImmediate(&lm->gameObject());
    }
}

TEST_F(MenuPomocnici, RateLaterAndTheStartCountAsTheMeasure) {
    auto* om = Neaktivni<OtravnyManager>("Otravny");
    om->typTestu = OtravnyManager::TypTestu::PocetNacteni;
    om->ratePanel = P(2);
    om->panelManager = pm;
    // One earlier start is stored, so activation and the first frame make this the second, one
    // short of the limit of 3.
    eng::Prefs::SetInt(OtravnyManager::kPocetNacteni, 1);
    om->gameObject().SetActive(true);
    tw.Step();
    EXPECT_FALSE(om->ZobrazRate()) << "the second start";
    // Choosing "later" blocks the prompt through the static for the rest of the process and stores
    // 0, not 1, so a later process may ask again.
    om->ProvedRatePozdeji();
    EXPECT_TRUE(OtravnyManager::ratePozdeji);
    EXPECT_EQ(eng::Prefs::GetInt(OtravnyManager::kRateZobrazen, -1), 0);
    // Clearing the static stands for a new process; with 2 starts stored, the next component
    // counts the third.
    OtravnyManager::ratePozdeji = false;
    eng::Prefs::SetInt(OtravnyManager::kPocetNacteni, 2);
    eng::DestroyImmediate(&om->gameObject());
    om = Neaktivni<OtravnyManager>("Otravny");
    om->typTestu = OtravnyManager::TypTestu::PocetNacteni;
    om->ratePanel = P(2);
    om->gameObject().SetActive(true);
    tw.Step();
    EXPECT_TRUE(om->ZobrazRate()) << "the third start, without a panel manager to show it";
}

// Nothing in the game starts the prompt routine; started here, it waits for the first panel.
TEST_F(MenuPomocnici, ThePromptRoutineWaitsForTheFirstPanel) {
    auto* om = eng::GameObject::Create("Otravny")->AddComponent<OtravnyManager>();
    om->typPanelu = {OtravnyManager::TypPanelu::Donate, OtravnyManager::TypPanelu::Rate};
    om->panelManager = pm;
    om->ratePanel = P(2);
    om->typTestu = OtravnyManager::TypTestu::PocetNacteni;
    // With a limit of 0 any start count passes, which leaves the wait for the first panel as the
    // thing under test.
    om->ratePocet = 0;
    EXPECT_EQ(om->ZobrazujiOtravnyPanel(), std::optional<bool>());
    om->StartRoutine(om->Zobrazovani());
    // An empty result means no decision yet, which callers must keep apart from false: the routine
    // has started, but no panel has been shown.
    EXPECT_EQ(om->ZobrazujiOtravnyPanel(), std::nullopt) << "undecided";
    tw.Step(2);
    EXPECT_EQ(pm->SoucasnyPanel()->JmenoPanelu(), "Rate");
    EXPECT_EQ(om->ZobrazujiOtravnyPanel(), std::optional<bool>(true));
}

hra::TipManager* Tipy(hra::PanelManager* pm, eng::GameObject* garaz, const std::vector<hra::TipManager::TipNastaveni>& tipy) {
    eng::GameObject* go = eng::GameObject::Create("TipManager");
    go->SetActive(false);
    auto* t = go->AddComponent<hra::TipManager>();
    // The tip box hangs under the garage panel, not under the manager's object, so destroying the
    // manager leaves the box behind and the caller has to remove it.
    eng::Image* box = eng::DefaultControls::CreateImage(&garaz->transform(), "Tip");
    t->komponenty = {&box->gameObject(), eng::DefaultControls::CreateText(&box->transform(), "", "Tip Text")};
    t->panelZobrazeniTipu = garaz;
    t->tip = tipy;
    go->SetActive(true);
    (void)pm;
    return t;
}

TEST_F(MenuPomocnici, TipsShowOncePerInstallationByDevice) {
    using Tip = hra::TipManager::TipNastaveni;
    // In each tip the first flag turns the device condition on, the second admits a headset and
    // the third a device without one. The last tip has the condition off and fits both.
    const std::vector<Tip> tipy = {{{true, true, false}, "VR TIP", {}},
                                   {{true, false, true}, "PHONE TIP", {}},
                                   {{false, false, false}, "ANY TIP", {}}};
    struct Start {
        VR vr;
        const char* tip;  // "" = none
    };
    // Each start shows the first fitting tip not shown before. The headset takes index 0; the
    // phone skips 0 and takes 1; the headset then finds 0 used and 1 unfit and takes 2; the phone
    // has none left.
    const Start starty[] = {{VR::OculusQuest, "VR TIP"}, {VR::Vypnuto, "PHONE TIP"}, {VR::OculusQuest, "ANY TIP"},
                            {VR::Vypnuto, ""}};
    for (const Start& s : starty) {
        hra::VR_System::_vr = s.vr;
        pm->ZobrazPanel(P(0));
        hra::TipManager* t = Tipy(pm, P(1), tipy);
        EXPECT_FALSE(t->komponenty.panel->activeSelf()) << "hidden at creation";
        // Longer than the 1.2 seconds that suffice at the end of this test, so the tip is held
        // back by its hidden panel and not by the delay.
        tw.StepSeconds(1.5);
        EXPECT_EQ(t->Zobrazeny(), "") << "not before its panel shows";
        pm->ZobrazPanel(P(1));
        tw.Step(2);
        EXPECT_EQ(t->Zobrazeny(), s.tip);
        EXPECT_EQ(t->komponenty.text->text(), s.tip);
        EXPECT_EQ(t->komponenty.panel->activeSelf(), *s.tip != 0);
        // The box is fetched before the manager is destroyed, since the way to it leads through
        // the manager.
        eng::GameObject* box = t->komponenty.panel.get();
        eng::DestroyImmediate(&t->gameObject());
        eng::DestroyImmediate(box);
    }
    // The key joins the tip's index and its text length: "VR TIP" at index 0 has 6 characters,
    // "PHONE TIP" at index 1 has 9.
    EXPECT_EQ(eng::Prefs::GetInt("tipZobrazen_0_6"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("tipZobrazen_1_9"), 1);
    // In UTF-8 this word takes 9 bytes, as two of its letters need two each, but the key counts 7
    // characters.
    EXPECT_EQ(hra::TipManager::Klic(2, "ČEŠTINA"), "tipZobrazen_2_7") << "characters, not bytes";
    // Changing a tip's text changes its key: the edited tip shows again once.
    hra::TipManager* t = Tipy(pm, P(1), {{{false, false, false}, "ANY TIP!", {}}, tipy[2]});
    // The garage panel is still on screen from the last start, so just the delay has to pass.
    tw.StepSeconds(1.2);
    EXPECT_EQ(t->Zobrazeny(), "ANY TIP!");
}

TEST_F(MenuPomocnici, TipsNeedAPanelManagerAndAText) {
    eng::DestroyImmediate(&pm->gameObject());
    // The fixture's panels are reached through the manager destroyed above, so P() can't be used
    // here and the test makes its own panel.
    eng::GameObject* garaz = &eng::DefaultControls::CreatePanel(canvas, "Garaz2")->gameObject();
    hra::TipManager* t = Tipy(nullptr, garaz, {{{false, false, false}, "TIP", {}}});
    tw.StepSeconds(2);
    EXPECT_EQ(t->Zobrazeny(), "");
    // A tip that was not shown must not be marked as shown, or it would be lost for later starts.
    EXPECT_EQ(eng::Prefs::GetInt("tipZobrazen_0_3"), 0);
}

TEST_F(MenuPomocnici, ShareSendsTheIntentAndHidesItsButtons) {
    for (bool odkaz : {true, false}) {
        // Intents are kept in a static list; clearing it makes the count of 1 and front() refer to
        // this round's share.
        eng::AndroidActivity::ForgetStartedIntents();
        eng::GameObject* b = &eng::DefaultControls::CreateButton(canvas, "Share", "Share")->gameObject();
        auto* s = eng::GameObject::Create("Sdileni")->AddComponent<hra::SdileniManager>();
        // The empty second entry checks that a missing button is skipped while the one before it
        // is still hidden.
        s->tlacitka = {b, nullptr};
        s->pridejOdkaz = odkaz;
        int metody = 0, metoda = 0;
        s->metody.AddSceneListener(s, [&](hra::SdileniManager&) { ++metody; });
        s->metoda = [&] { ++metoda; };
        tw.Step();
        EXPECT_FALSE(b->activeSelf());
        EXPECT_TRUE(tw.log().Contains("<color=white>SdileniManager: Deaktivovano pomoci symbolu</color>"));
        EXPECT_TRUE(eng::AndroidActivity::startedIntents().empty()) << "nothing shares by itself";
        s->Proved();
        ASSERT_EQ(eng::AndroidActivity::startedIntents().size(), 1u);
        const eng::AndroidIntent& i = eng::AndroidActivity::startedIntents().front();
        EXPECT_EQ(i.action, "android.intent.action.SEND");
        EXPECT_EQ(i.type, "text/plain");
        EXPECT_EQ(i.Extra(eng::AndroidIntent::EXTRA_SUBJECT), "Try this game!");
        EXPECT_EQ(i.Extra(eng::AndroidIntent::EXTRA_TITLE), "Try this game!");
        EXPECT_EQ(i.Extra(eng::AndroidIntent::EXTRA_TEXT), odkaz ? "Beat my record! " : "Beat my record!")
            << "an empty link still leaves its blank";
        EXPECT_EQ(metody, 1);
        EXPECT_EQ(metoda, 1);
    }
}

// A fixed clock, so that the time in the file name can be compared exactly.
std::tm Chvile() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    // Months count from 0 here, so 11 appears as 12 in the file name; the year above likewise
    // counts from 1900.
    t.tm_mon = 11;
    t.tm_mday = 28;
    t.tm_hour = 1;
    t.tm_min = 2;
    t.tm_sec = 3;
    return t;
}

TEST_F(MenuPomocnici, TheScreenshotPathIsAPlainFileInTheDataDirectory) {
    hra::ScreenshotManager::mistniCas = Chvile;
    auto* s = eng::GameObject::Create("Screenshot")->AddComponent<hra::ScreenshotManager>();
    s->cestaVystup = eng::DefaultControls::CreateText(canvas, "", "Cesta");
    const std::string slozka = tw.dataDir().path().string() + "/";
    struct Case {
        const char* nazev;
        const char* soubor;
    };
    // Just the part after the last slash is used, so "../../etc/shot" gives "shot". A name with
    // nothing left, like "/tmp/", or made of dots alone falls back to "Screen".
    const Case cases[] = {{"Screen", "Screen_28-12-2026-01-02-03.png"},
                          {"../../etc/shot", "shot_28-12-2026-01-02-03.png"},
                          {"/tmp/", "Screen_28-12-2026-01-02-03.png"},
                          {"..", "Screen_28-12-2026-01-02-03.png"}};
    for (const Case& c : cases) {
        s->nastaveni.nazevSouboru = c.nazev;
        EXPECT_EQ(s->Cesta(), slozka + c.soubor) << c.nazev;
        EXPECT_EQ(s->cestaVystup->text(), slozka + c.soubor);
    }
}

// The headless renderer captures nothing: the failure is logged, and the panel comes back and
// anti-aliasing returns either way.
TEST_F(MenuPomocnici, AFailedCaptureRestoresEverythingAndSaysSo) {
    struct Case {
        int aa;
        bool autoAA;
        int behem;  // while the shot is taken
    };
    // Automatic anti-aliasing raises 0 to 8 for the shot but leaves a level that is already on,
    // such as 4; switched off, it leaves 0 alone.
    const Case cases[] = {{0, true, 8}, {4, true, 4}, {0, false, 0}};
    for (const Case& c : cases) {
        // Without this the lines logged by an earlier case would satisfy the checks of a later
        // one.
        tw.log().Clear();
        eng::QualitySettings::SetAntiAliasing(c.aa);
        auto* s = eng::GameObject::Create("Screenshot")->AddComponent<hra::ScreenshotManager>();
        s->nastaveni.autoAntialiasing = c.autoAA;
        std::vector<std::string> poradi;
        s->metody.predScreenshotem.AddSceneListener(s, [&](hra::ScreenshotManager&) { poradi.push_back("pred"); });
        s->metody.poScreenshotu.AddSceneListener(s, [&](hra::ScreenshotManager&) { poradi.push_back("po"); });
        // The "before" event and the anti-aliasing change happen inside this call, before any
        // frame passes.
        s->Proved();
        EXPECT_EQ(poradi, std::vector<std::string>{"pred"});
        EXPECT_EQ(eng::QualitySettings::antiAliasing(), c.behem);
        // 0.9 and then 0.2 seconds close in on the end of the shot: the old level and the "after"
        // event must come between 0.9 and 1.1 seconds.
        tw.StepSeconds(0.9);
        EXPECT_EQ(eng::QualitySettings::antiAliasing(), c.behem);
        tw.StepSeconds(0.2);
        EXPECT_EQ(eng::QualitySettings::antiAliasing(), c.aa) << c.aa << c.autoAA;
        EXPECT_EQ(poradi, (std::vector<std::string>{"pred", "po"}));
        EXPECT_TRUE(tw.log().Contains("Screenshot: cesta " + tw.dataDir().path().string() + "/Screen_"));
        EXPECT_TRUE(tw.log().Contains("<color=red>Screenshot nebyl ulozen: "));
        EXPECT_FALSE(tw.log().Contains("Screenshot ulozen"));
        EXPECT_TRUE(hra::ScreenshotManager::ulozene.empty());
        eng::DestroyImmediate(&s->gameObject());
    }
    auto* s = eng::GameObject::Create("Screenshot")->AddComponent<hra::ScreenshotManager>();
    for (int pred : {0, 2, 4, 8}) {
        eng::QualitySettings::SetAntiAliasing(pred);
        // Called directly it is a toggle: 8 turns off to 0 and any other level goes to 8, even 4,
        // which the automatic mode would have kept.
        s->Antialiasing();
        EXPECT_EQ(eng::QualitySettings::antiAliasing(), pred == 8 ? 0 : 8) << pred;
    }
}

}  // namespace
