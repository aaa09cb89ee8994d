// Tabs of a panel, and panels shown and hidden with delays, fades, slides and an idle hide.
#include <gtest/gtest.h>

#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Panely/SubPanel.h"
#include "_Skripty/Panely/SubPanel_ZobrazSchovej.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip.h"
#include "engine/audio/recording_backend.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/support/test_world.h"

namespace {

using hra::SubPanel;
using hra::SubPanel_ZobrazSchovej;
using Stav = SubPanel_ZobrazSchovej::PocatecniStav;

// Fixture shared by the tab and show/hide tests. Objects come from its helpers, and time moves on
// by stepping tw, so delays and fades are measured in simulated frames and not by the wall clock.
class SubPanels : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Time::SetTimeScale(1);
        canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
    }
    void TearDown() override {
        // Input and time scale are static state that outlives the fixture. Resetting them here,
        // whatever the test did, keeps scripted keys or a paused clock from reaching the next
        // test.
        eng::ShutdownInput();
        eng::Time::SetTimeScale(1);
    }
    eng::GameObject* Panel(const char* jmeno, eng::Transform* rodic = nullptr) {
        eng::Image* i = eng::DefaultControls::CreatePanel(rodic ? rodic : canvas, jmeno);
        eng::DefaultControls::CreateText(&i->transform(), "text", "Text");
        return &i->gameObject();
    }
    // A panel manager whose switch clip plays on its source.
    void Manager() {
        auto* pm = eng::GameObject::Create("PanelManager")->AddComponent<hra::PanelManager>();
        pm->audio.source = pm->gameObject().AddComponent<eng::AudioSource>();
        pm->audio.highlight = eng::AudioClip::Create("prepnuti", std::vector<std::int16_t>(200, 500), 1, 22050);
    }
    // Counts the recorded plays of the switch clip by its name. The result is a running total for
    // the test, so expected values grow from step to step.
    static int Zvuky() {
        int n = 0;
        for (const auto& p : eng::AudioSystem::Get().recording()->plays()) n += p.clip && p.clip->name() == "prepnuti";
        return n;
    }
    // Reads the text child that Panel() adds, so a fade must reach the panel's children to be
    // noticed. The search includes inactive objects because tests also read the alpha of a panel
    // that is already hidden.
    static float Alpha(eng::GameObject* p) { return p->GetComponentInChildren<eng::Text>(true)->GetAlpha(); }
    static eng::Vector3 Pozice(eng::GameObject* p) {
        return static_cast<eng::RectTransform&>(p->transform()).anchoredPosition3D();
    }
    // Made inactive, filled by the caller, then woken.
    SubPanel_ZobrazSchovej* Prepinac(Stav stav) {
        eng::GameObject* go = eng::GameObject::Create("Prepinac");
        // Activation is what applies the initial state, so the object stays off until the caller
        // has filled the panel list and calls SetActive(true).
        go->SetActive(false);
        auto* z = go->AddComponent<SubPanel_ZobrazSchovej>();
        z->pocatecni = stav;
        return z;
    }
    static SubPanel_ZobrazSchovej::PanelNastaveni Zaznam(eng::GameObject* p, float cas, bool fade) {
        SubPanel_ZobrazSchovej::PanelNastaveni z;
        z.panel = p;
        // Turns the visibility change on with a delay of cas seconds and a fade of speed 4. A full
        // fade then takes about a quarter of a second.
        z.viditelnost = {true, cas, {fade, 4}};
        return z;
    }

    test::TestWorld tw;
    eng::Transform* canvas = nullptr;
};

TEST_F(SubPanels, OneTabShowsAndTheSoundPlaysFromTheSecondSwitch) {
    Manager();
    eng::GameObject* nastaveni = Panel("Nastaveni");
    nastaveni->SetActive(false);
    eng::GameObject* a = Panel("A", &nastaveni->transform());
    eng::GameObject* b = Panel("B", &nastaveni->transform());
    eng::GameObject* c = Panel("C", &nastaveni->transform());
    eng::GameObject* cizi = Panel("Cizi");
    eng::Toggle* toggle = eng::DefaultControls::CreateToggle(&nastaveni->transform(), "T", "T");
    auto* sub = nastaveni->AddComponent<SubPanel>();
    // The null entry checks that an empty slot in the list is passed over by the start choice and
    // by lookups by object or name.
    sub->subpanel = {a, nullptr, b, c};
    sub->prvniPanel = b;
    sub->prvniToggle = toggle;
    nastaveni->SetActive(true);
    tw.Step();
    EXPECT_TRUE(toggle->isOn());
    struct Krok {
        const char* co;
        eng::GameObject* objekt;  // null: by name
        const char* jmeno;
        const char* zobrazeny;    // "" = none
        int zvuky;
    };
    // The rows run in order on one SubPanel, so each starts from the tab the previous one left.
    // The sound count is cumulative: choosing C twice raises it from 2 to 3, while the unknown
    // name and the unlisted object leave it at 3.
    const Krok kroky[] = {
        {"first frame: silent", nullptr, nullptr, "B", 0},
        {"by object", a, nullptr, "A", 1},
        {"by name", nullptr, "C", "C", 2},
        {"the same again", c, nullptr, "C", 3},
        {"an unknown name changes nothing", nullptr, "Nic", "C", 3},
        {"an object not in the list hides all", cizi, nullptr, "", 3},
        {"back from none", nullptr, "A", "A", 4},
    };
    // A row with neither object nor name makes no call and only checks what the first frame chose.
    for (const Krok& k : kroky) {
        if (k.objekt) sub->Proved(k.objekt);
        else if (k.jmeno) sub->Proved(std::string(k.jmeno));
        eng::GameObject* z = sub->Zobrazeny();
        EXPECT_EQ(z ? z->name() : "", k.zobrazeny) << k.co;
        // Exactly the named panel may be active. An empty name matches none of them, so that row
        // requires all three to be off.
        for (eng::GameObject* p : {a, b, c}) EXPECT_EQ(p->activeSelf(), p->name() == k.zobrazeny) << k.co << p->name();
        EXPECT_EQ(Zvuky(), k.zvuky) << k.co;
    }
    EXPECT_TRUE(tw.log().Contains("<color=red>SubPanel: Nic nebyl nalezen</color>"));
}

// Manager() is not called here, so there is no source or clip to play. Switching must still work,
// since sound is optional.
TEST_F(SubPanels, WithoutAPanelManagerOrClipTheSwitchIsSilent) {
    eng::GameObject* a = Panel("A");
    eng::GameObject* b = Panel("B");
    auto* sub = eng::GameObject::Create("Sub")->AddComponent<SubPanel>();
    sub->subpanel = {a, b};
    sub->Proved(a);
    sub->Proved(b);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(Zvuky(), 0);
}

TEST_F(SubPanels, CreationPlacesEachPanelByTheInitialState) {
    for (Stav stav : {Stav::Schovany, Stav::Zobrazeny}) {
        eng::GameObject* p = Panel("P");
        SubPanel_ZobrazSchovej* z = Prepinac(stav);
        auto zaznam = Zaznam(p, 0, false);
        // The first position belongs to the shown state and the second to the hidden one, so a
        // hidden panel starts at x = -300 and a shown one at x = 10.
        zaznam.posun = {true, 1, {{10, 20, 0}, {-300, 20, 0}}};
        z->panel.push_back(std::move(zaznam));
        // No frame is stepped before the checks: the active flag, the reported state and the
        // position must all be right as soon as the object is switched on.
        z->gameObject().SetActive(true);
        const bool zobrazen = stav == Stav::Zobrazeny;
        EXPECT_EQ(p->activeSelf(), zobrazen);
        EXPECT_EQ(z->SoucasnyStav(), zobrazen);
        EXPECT_EQ(Pozice(p), zobrazen ? eng::Vector3(10, 20, 0) : eng::Vector3(-300, 20, 0));
    }
}

// The change: at once (no delay, no fade), or from the next frame.
TEST_F(SubPanels, DelayAndFadeDecideWhenTheChangeHappens) {
    struct Case {
        float cas;
        bool fade;
        bool hnedAktivni;    // right after the call
        int snimkuDoKonce;   // frames until the panel is at full alpha
    };
    // Frame counts follow from about 90 frames a second. A 0.5 s delay is 45 frames plus one to
    // start, giving 46; a fade adds about 23. Together they give 69, and a fade without a delay
    // gives 24.
    const Case cases[] = {{0, false, true, 0}, {0, true, false, 24}, {0.5f, false, false, 46}, {0.5f, true, false, 69}};
    for (const Case& c : cases) {
        eng::GameObject* p = Panel("P");
        SubPanel_ZobrazSchovej* z = Prepinac(Stav::Schovany);
        eng::GameObject* zobraz = Panel("Zobraz");
        eng::GameObject* schovej = Panel("Schovej");
        auto zaznam = Zaznam(p, c.cas, c.fade);
        zaznam.pomocne = {true, {zobraz}, {schovej}};
        int volano = 0;
        zaznam.metody.AddListener([&] { ++volano; });
        z->panel.push_back(std::move(zaznam));
        z->gameObject().SetActive(true);
        z->Proved();
        EXPECT_EQ(p->activeSelf(), c.hnedAktivni) << c.cas << c.fade;
        // The helper objects and the listener react inside the call itself, even when the panel's
        // own change is still waiting for its delay or fade.
        EXPECT_TRUE(zobraz->activeSelf());
        EXPECT_FALSE(schovej->activeSelf());
        EXPECT_EQ(volano, 1);
        int snimku = 0;
        // Both conditions are needed: an inactive panel may already have full alpha, and a fading
        // one is active before it is opaque. The cap of 200 frames turns a panel that never
        // appears into a failed check instead of an endless loop.
        while (!(p->activeSelf() && Alpha(p) == 1) && snimku < 200) {
            tw.Step();
            ++snimku;
        }
        EXPECT_NEAR(snimku, c.snimkuDoKonce, 1) << c.cas << c.fade;
        z->gameObject().SetActive(false);
    }
}

// Each entry has its own fade: a later entry's routine leaves an earlier one's running.
TEST_F(SubPanels, TwoEntriesFadeSideBySideAndBothEndHidden) {
    eng::GameObject* a = Panel("A");
    eng::GameObject* b = Panel("B");
    SubPanel_ZobrazSchovej* z = Prepinac(Stav::Zobrazeny);
    z->panel = {};
    z->panel.push_back(Zaznam(a, 0, true));
    z->panel.push_back(Zaznam(b, 0, true));
    z->gameObject().SetActive(true);
    z->Proved();
    // Five frames are well short of the 23 or so a fade needs, so both panels must be caught part
    // way.
    tw.Step(5);
    EXPECT_GT(Alpha(a), 0);
    EXPECT_LT(Alpha(a), 1);
    EXPECT_FLOAT_EQ(Alpha(a), Alpha(b)) << "both fade together";
    // Half a second is about twice the fade time, so both routines have finished and switched
    // their panels off.
    tw.StepSeconds(0.5);
    for (eng::GameObject* p : {a, b}) {
        EXPECT_FALSE(p->activeSelf()) << p->name();
        EXPECT_EQ(Alpha(p), 0) << p->name();
    }
    z->Proved();
    tw.StepSeconds(0.5);
    for (eng::GameObject* p : {a, b}) EXPECT_EQ(Alpha(p), 1) << p->name();
}

// A fading-in panel is already active, so a quick second toggle hides it and stops the fade in.
TEST_F(SubPanels, AQuickSecondToggleReadsTheActiveFlagAndStopsTheFirst) {
    eng::GameObject* p = Panel("P");
    SubPanel_ZobrazSchovej* z = Prepinac(Stav::Schovany);
    z->panel.push_back(Zaznam(p, 0, true));
    z->gameObject().SetActive(true);
    z->Proved();
    tw.Step(3);
    // The next toggle picks its direction from this flag, so the test cannot go on unless the fade
    // in has already activated the panel.
    ASSERT_TRUE(p->activeSelf());
    z->Proved();
    EXPECT_FALSE(z->SoucasnyStav());
    // Asks for the state already being entered. It must not flip the panel back, unlike the call
    // without an argument, which toggles.
    z->Proved(false);
    tw.StepSeconds(0.5);
    EXPECT_FALSE(p->activeSelf());
    // A fade in still running beside the fade out would keep raising the alpha, so zero shows that
    // the first routine was stopped.
    EXPECT_EQ(Alpha(p), 0);
    z->Proved(false);
    EXPECT_FALSE(p->activeSelf()) << "the same state is no toggle";
}

TEST_F(SubPanels, TheSlideRunsInScaledTimeAndHaltsAtTimeScaleZero) {
    eng::GameObject* p = Panel("P");
    SubPanel_ZobrazSchovej* z = Prepinac(Stav::Zobrazeny);
    // Built by hand and not with Zaznam(), which would turn the visibility change on. Here only
    // the slide may act.
    SubPanel_ZobrazSchovej::PanelNastaveni zaznam;
    zaznam.panel = p;
    zaznam.posun = {true, 5, {{0, 0, 0}, {-400, 0, 0}}};
    z->panel.push_back(std::move(zaznam));
    z->gameObject().SetActive(true);
    z->Proved();
    tw.Step(10);
    const eng::Vector3 kde = Pozice(p);
    EXPECT_LT(kde.x, 0);
    EXPECT_GT(kde.x, -400);
    eng::Time::SetTimeScale(0);
    tw.StepSeconds(1);
    EXPECT_EQ(Pozice(p), kde) << "paused";
    eng::Time::SetTimeScale(1);
    tw.StepSeconds(2);
    // The position is compared exactly, so the slide has to finish on its end point and not merely
    // close to it.
    EXPECT_EQ(Pozice(p), eng::Vector3(-400, 0, 0));
    EXPECT_TRUE(p->activeSelf()) << "a slide alone leaves the object on";
}

TEST_F(SubPanels, IdleHideAndShowOnInput) {
    eng::InputSystem::Install();
    std::string error;
    // The script holds one key from 4.0 s to 4.1 s. The panel hides at 3 s, the key brings it back
    // at 4 s, and it must hide again about 3 s after that.
    ASSERT_TRUE(eng::ScriptedInput::Install("4.0 key down A\n4.1 key up A\n", error)) << error;
    eng::GameObject* p = Panel("P");
    SubPanel_ZobrazSchovej* z = Prepinac(Stav::Zobrazeny);
    z->necinnost = {true, 3};
    z->panel.push_back(Zaznam(p, 0, false));
    z->gameObject().SetActive(true);
    tw.StepSeconds(2.9);
    EXPECT_TRUE(p->activeSelf());
    tw.StepSeconds(0.2);
    EXPECT_FALSE(p->activeSelf()) << "3 s without input";
    tw.StepSeconds(1);
    EXPECT_TRUE(p->activeSelf()) << "the key shows it again";
    // This reaches about 6.9 s, just before the second limit at 7.0 to 7.1 s. The next 0.3 s goes
    // past it to 7.2 s.
    tw.StepSeconds(2.8);
    EXPECT_TRUE(p->activeSelf());
    tw.StepSeconds(0.3);
    EXPECT_FALSE(p->activeSelf()) << "3 s after the last input";
}

}  // namespace
