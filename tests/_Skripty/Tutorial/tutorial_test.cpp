// Tutorials of both generations: the page for the device and scheme, the once-per-installation
// key, forced starts, leaving on a press after the minimum time or by itself in real time, the
// follow-up panel, and the older generation's companions.
#include <gtest/gtest.h>

#include <string>

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Tutorial/Pomocne/TutorialPouzivamGamepad.h"
#include "_Skripty/Tutorial/Pomocne/TutorialSpust.h"
#include "_Skripty/Tutorial/Pomocne/TutorialVypnuti.h"
#include "_Skripty/Tutorial/TutorialManager_V2.h"
#include "_Skripty/Tutorial/_OLD/TutorialManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/store/prefs.h"
#include "engine/ui/default_controls.h"
#include "tests/support/seen_once.h"
#include "tests/support/test_world.h"

namespace {

using hra::TutorialManager;
using hra::TutorialManager_V2;
using VR = hra::VR_System::VR;
using Typ = hra::KonfigurujJoystickyNastaveni::TypOvladani;

// Every test starts from the same small menu world: three panels under one manager, one scheme
// component and one VR component. Panel 0 is the starting panel and stands for the player's own
// choice, panel 1 carries the tutorial, and panel 2 is the follow-up that a leave must open. Tests
// build their tutorial managers themselves, because the page settings and times differ.
class Tutorialy : public ::testing::Test {
protected:
    void SetUp() override {
        // The VR mode is static and outlives a test, so it is set before the objects that may read
        // it are created.
        hra::VR_System::_vr = VR::Vypnuto;
        tw.Register("Menu", [] {});
        tw.Load("Menu");
        eng::Transform* canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
        pm = eng::GameObject::Create("PanelManager")->AddComponent<hra::PanelManager>();
        // The order matters: Panel(i) looks panels up by index, and both manager helpers take 1 as
        // the tutorial and 2 as the follow-up.
        for (const char* jmeno : {"Mise nebo Arkady", "Tutorial", "Garaz"}) {
            hra::PanelManager::Panely z;
            z.panel = &eng::DefaultControls::CreatePanel(canvas, jmeno)->gameObject();
            pm->panely.push_back(z);
        }
        pm->prvniPanel = pm->panely[0].panel;
        schema = eng::GameObject::Create("Schema")->AddComponent<hra::KonfigurujJoystickyNastaveni>();
        vr = eng::GameObject::Create("VR_System")->AddComponent<hra::VR_System>();
        tw.Step();
    }
    // The VR mode and the time scale are global. A test that stops time or enters a headset would
    // otherwise pass that state on to the next one.
    void TearDown() override {
        hra::VR_System::_vr = VR::Vypnuto;
        eng::Time::SetTimeScale(1);
    }

    // Pages start inactive, so a page found active later must have been switched on by the code
    // under test.
    eng::GameObject* Stranka(const char* jmeno) {
        eng::GameObject* go = eng::GameObject::Create(jmeno);
        go->SetActive(false);
        return go;
    }
    // A current manager named TutorialManager with every page set, each named after its record.
    TutorialManager_V2* NovyManager(float autoVypnuti = 0) {
        eng::GameObject* go = eng::GameObject::Create("TutorialManager");
        go->SetActive(false);
        auto* tm = go->AddComponent<TutorialManager_V2>();
        auto& p = tm->platformy;
        // The pointers lead into the manager's own settings, so the loop below fills the real
        // records. The texts are compared exactly by the tests, also inside the stored key, and
        // must keep matching the record names.
        const std::pair<TutorialManager_V2::TutorialNastaveni*, const char*> stranky[] = {
            {&p.mergeCube, "mergeCube"},     {&p.VR.gamepad, "VR.gamepad"},   {&p.VR.oculusGO, "VR.oculusGO"},
            {&p.VR.oculusRift, "VR.oculusRift"}, {&p.VR.oculusQuest, "VR.oculusQuest"},
            {&p.VR.pimaxPortal, "VR.pimaxPortal"}, {&p.VR.pico, "VR.pico"},   {&p.VR.daydream, "VR.daydream"},
            {&p.VR.noloSonic, "VR.noloSonic"}, {&p.VR.normalni, "VR.normalni"}, {&p.appleTV, "appleTV"},
            {&p.ovladac, "ovladac"},         {&p.desktop, "desktop"},         {&p.mobil, "mobil"},
            {&p.ostatni, "ostatni"}};
        for (auto [s, jmeno] : stranky) {
            s->UI = Stranka(jmeno);
            // Zero switches the automatic leave off: 0 gives {false, 0}, while 10 gives {true,
            // 10}.
            s->autoVypnuti = {autoVypnuti > 0, autoVypnuti};
        }
        // A press leaves the tutorial only from two seconds on; the press times in the scripts are
        // chosen on either side of this limit.
        tm->vypnutiInterakci = {true, 2};
        tm->panel = {pm, Panel(1), Panel(2)};
        go->SetActive(true);
        tw.Step();
        return tm;
    }
    // Here the component is added to an active object and filled afterwards, before the first
    // step. The older manager has no press or time settings set here; leaving in those ways is
    // tested through TutorialVypnuti.
    TutorialManager* StaryManager() {
        auto* tm = eng::GameObject::Create("Stary")->AddComponent<TutorialManager>();
        // This array and the names below are matched by position. A new page has to go into both
        // at the same index, and the loop bound of 13 has to grow with them.
        TutorialManager::Stranka* stranky[] = {&tm->mergeCube, &tm->VRGamepad, &tm->VRDaydream, &tm->VROculusGO,
                                               &tm->VROculusRift, &tm->VROculusQuest, &tm->VRPico, &tm->VR,
                                               &tm->appleTV, &tm->ovladac, &tm->desktop, &tm->mobil, &tm->ostatni};
        const char* jmena[] = {"mergeCube", "VRGamepad", "VRDaydream", "VROculusGO", "VROculusRift", "VROculusQuest",
                               "VRPico", "VR", "appleTV", "ovladac", "desktop", "mobil", "ostatni"};
        for (int i = 0; i < 13; ++i) *stranky[i] = Stranka(jmena[i]);
        tm->panelTutorial = Panel(1);
        tm->panelPoTutorialu = Panel(2);
        tm->panelManager = pm;
        tw.Step();
        return tm;
    }
    // The index is not checked; only 0 to 2 are valid with the panels from SetUp.
    eng::GameObject* Panel(int i) { return pm->panely[std::size_t(i)].panel.get(); }
    // No current panel reads as an empty string, so a comparison then fails with a readable text
    // instead of dereferencing null.
    std::string Soucasny() { return pm->SoucasnyPanel() ? pm->SoucasnyPanel()->JmenoPanelu() : ""; }
    // A failed ASSERT returns only from this helper, not from the calling test, which goes on with
    // the failure recorded.
    void Skript(const std::string& s) {
        std::string error;
        ASSERT_TRUE(eng::ScriptedInput::Install(s, error)) << error;
    }
    // Scripts use absolute times on the real clock, which keeps running between the cases of a
    // loop. With the clock at 12, Za(2.5) gives "14.500000". Call it just before the start it is
    // measured from, with no step in between.
    std::string Za(double s) const { return std::to_string(eng::Time::realtimeSinceStartup() + s); }
    // Sets together the three inputs that page selection depends on. Both generations read them
    // from the same place, so one call serves both managers.
    void Zarizeni(VR rezim, Typ typ, bool gamepad) {
        hra::VR_System::_vr = rezim;
        schema->typOvladani = typ;
        schema->PouzivamGamepad(gamepad);
    }

    // Members are built in declaration order and destroyed in reverse, so this one exists before
    // the world and outlasts it.
    test::FirstVisit poprve;
    test::TestWorld tw;
    // These are plain pointers to objects in the scene. A test that destroys one of those objects
    // must not use its pointer afterwards.
    hra::PanelManager* pm = nullptr;
    hra::KonfigurujJoystickyNastaveni* schema = nullptr;
    hra::VR_System* vr = nullptr;
};

// Selection is called directly, without starting a tutorial. The rows also fix the precedence:
// mergeCube wins over a gamepad, a gamepad wins over the other headsets tried with one, and
// outside VR the touch scheme wins over a gamepad.
TEST_F(Tutorialy, ThePageFitsTheDeviceAndTheSchemeInBothGenerations) {
    struct Case {
        VR rezim;
        Typ typ;
        bool gamepad;
        const char* soucasna;
        const char* starsi;
    } cases[] = {
        // In the headset the Quest page, unless a classic gamepad is in use.
        {VR::OculusQuest, Typ::Tlacitkove, false, "VR.oculusQuest", "VROculusQuest"},
        {VR::OculusQuest, Typ::Dotykove, false, "VR.oculusQuest", "VROculusQuest"},
        {VR::OculusQuest, Typ::Tlacitkove, true, "VR.gamepad", "VRGamepad"},
        {VR::OculusRift, Typ::Tlacitkove, false, "VR.oculusRift", "VROculusRift"},
        {VR::OculusGo, Typ::Tlacitkove, false, "VR.oculusGO", "VROculusGO"},
        {VR::DaydreamVR, Typ::Tlacitkove, false, "VR.daydream", "VRDaydream"},
        {VR::PicoVR, Typ::Tlacitkove, false, "VR.pico", "VRPico"},
        // The older generation takes its Quest page for every Quest-like headset.
        {VR::PimaxPortal, Typ::Tlacitkove, false, "VR.pimaxPortal", "VROculusQuest"},
        {VR::NoloSonic, Typ::Tlacitkove, false, "VR.noloSonic", "VROculusQuest"},
        {VR::GoogleVRTlacitkove, Typ::Dotykove, false, "VR.normalni", "VR"},
        {VR::KvortaVRBezTlacitek, Typ::Dotykove, true, "VR.gamepad", "VRGamepad"},
        {VR::MergeCube, Typ::Dotykove, true, "mergeCube", "mergeCube"},
        // Outside VR: the scheme; no desktop in this system for the current generation.
        {VR::Vypnuto, Typ::Tlacitkove, true, "ovladac", "ovladac"},
        {VR::Vypnuto, Typ::Tlacitkove, false, "ostatni", "desktop"},
        {VR::Vypnuto, Typ::Dotykove, false, "mobil", "mobil"},
        {VR::Vypnuto, Typ::Dotykove, true, "mobil", "mobil"},
        {VR::Vypnuto, Typ::Nezjisteno, false, "ostatni", "ostatni"},
    };
    // The same two managers serve all rows, so selection has to follow the current mode and scheme
    // on each call and not keep its first answer.
    TutorialManager_V2* tm = NovyManager();
    TutorialManager* stary = StaryManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.soucasna) + " / " + c.starsi);
        Zarizeni(c.rezim, c.typ, c.gamepad);
        EXPECT_EQ(tm->VyberStranku().UI->name(), c.soucasna);
        // The older generation returns a page pointer that can be null. The ASSERT protects the
        // dereference below, at the price of skipping the remaining rows.
        ASSERT_NE(stary->VyberStranku(), nullptr);
        EXPECT_EQ(stary->VyberStranku()->name(), c.starsi);
    }
}

// Three starts of the same page: the first shows it and stores the key, the second finds the key
// and goes straight to the follow-up, and the forced one shows the page in spite of the key.
TEST_F(Tutorialy, APageShowsOnceUnlessForcedAndAShownOneLeavesAtOnce) {
    hra::VR_System::_vr = VR::OculusQuest;
    TutorialManager_V2* tm = NovyManager();
    EXPECT_TRUE(tm->ProvedSpustTutorial(0, false));
    tw.Step();
    EXPECT_EQ(Soucasny(), "Tutorial");
    EXPECT_EQ(tm->ZobrazenaStranka(), "VR.oculusQuest");
    EXPECT_TRUE(tm->platformy.VR.oculusQuest.UI->activeSelf());
    EXPECT_EQ(eng::Prefs::GetInt("TutorialManager_VR.oculusQuest_tutorial"), 1);
    EXPECT_FALSE(tm->TutorialOpusten());

    // Going back to the neutral panel makes sure that the second start, and not the first, is what
    // leads to the follow-up.
    pm->ZobrazPanel(Panel(0));
    tm->ProvedSpustTutorial();
    tw.Step();
    EXPECT_TRUE(tm->TutorialOpusten()) << "shown before: left at once";
    EXPECT_EQ(Soucasny(), "Garaz");
    EXPECT_FALSE(tm->platformy.VR.oculusQuest.UI->activeSelf());
    EXPECT_TRUE(tw.log().Contains("TM: Opoustim tutorial"));

    // The flag for having left must also be reset by a new start; it was true just before this
    // call.
    tm->ProvedSpustTutorialVynut();
    tw.Step();
    EXPECT_EQ(Soucasny(), "Tutorial") << "forced";
    EXPECT_FALSE(tm->TutorialOpusten());
}

TEST_F(Tutorialy, APageWithoutItsObjectLeavesSilentlyWhereTheOlderOneComplains) {
    TutorialManager_V2* tm = NovyManager();
    // With VR off and the scheme as created, selection ends at ostatni, so this is the one page
    // that has to be missing.
    tm->platformy.ostatni.UI = nullptr;
    EXPECT_FALSE(tm->ProvedSpustTutorial(0, false));
    tw.Step();
    EXPECT_TRUE(tm->TutorialOpusten());
    EXPECT_EQ(Soucasny(), "Garaz");
    EXPECT_FALSE(tw.log().Contains("nesplnil podminku"));

    struct Case {
        Typ typ;
        const char* hlaska;
    } cases[] = {
        {Typ::Tlacitkove, "<color=red>TM: V tlacitkovem ovladani zadny panel nesplnil podminku, nastav alespon Ostatni! (Null objekt)</color>"},
        {Typ::Dotykove, "<color=red>TM: Zadny panel nesplnil podminku, nastav alespon Ostatni! (Null objekt)</color>"},
    };
    for (const Case& c : cases) {
        TutorialManager* stary = StaryManager();
        // The button scheme can take desktop, the touch scheme mobil, and both fall back to
        // ostatni. All three are emptied so that neither case finds a page.
        stary->desktop = nullptr;
        stary->mobil = nullptr;
        stary->ostatni = nullptr;
        schema->typOvladani = c.typ;
        // Clearing the log ties the message to this case, not to an earlier pass.
        tw.log().Clear();
        EXPECT_FALSE(stary->SpustTutorial(0, false));
        // No step comes before this check: the older manager has to leave within the call itself.
        EXPECT_TRUE(stary->TutorialOpusten());
        EXPECT_TRUE(tw.log().Contains(c.hlaska)) << c.hlaska;
    }
}

// At time scale zero a countdown in game time would never end. With ten real seconds set, the page
// must still be up at 9.9 and gone at 9.9 + 0.2 = 10.1.
TEST_F(Tutorialy, TheAutomaticLeaveCountsRealSecondsAtTimeScaleZero) {
    hra::VR_System::_vr = VR::OculusQuest;
    TutorialManager_V2* tm = NovyManager(10);
    // With the press turned off, only the timer can end this tutorial.
    tm->vypnutiInterakci.aktivni = false;
    eng::Time::SetTimeScale(0);
    tm->ProvedSpustTutorial();
    tw.StepSeconds(9.9);
    EXPECT_FALSE(tm->TutorialOpusten());
    EXPECT_EQ(Soucasny(), "Tutorial");
    tw.StepSeconds(0.2);
    EXPECT_TRUE(tm->TutorialOpusten());
    EXPECT_EQ(Soucasny(), "Garaz");
    EXPECT_EQ(tm->ZobrazenaStranka(), "");
}

TEST_F(Tutorialy, OutsideVRAPressAfterTheMinimumTimeLeaves) {
    struct Case {
        const char* co;
        const char* dolu;
        const char* nahoru;
    } cases[] = {
        {"a key", "key down Space", "key up Space"},
        {"a gamepad button", "pad down south", "pad up south"},
        {"a touch", "touch down 1 300 300", "touch up 1 300 300"},
        {"a left click", "mouse down left", "mouse up left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.co);
        // The previous case stored its page as shown. Without the reset this start would leave at
        // once and the early check would fail.
        eng::Prefs::DeleteAll();
        schema->typOvladani = Typ::Tlacitkove;
        TutorialManager_V2* tm = NovyManager();
        // Each case presses twice, with a release between so that the second counts as a new
        // press. The one at 1 s falls under the two-second minimum and the one at 2.5 s passes it;
        // the checks at 2 and 2.7 s enclose the second.
        Skript("0 pad connect\n" + Za(1) + " " + c.dolu + "\n" + Za(1.1) + " " + c.nahoru + "\n" + Za(2.5) + " " +
               c.dolu + "\n" + Za(2.6) + " " + c.nahoru + "\n");
        tm->ProvedSpustTutorial();
        tw.StepSeconds(2);
        EXPECT_FALSE(tm->TutorialOpusten()) << "the press at 1 s is too early";
        tw.StepSeconds(0.7);
        EXPECT_TRUE(tm->TutorialOpusten());
        EXPECT_EQ(Soucasny(), "Garaz");
        // A manager left alive would share the input and the panels with the next case's manager.
        eng::DestroyImmediate(&tm->gameObject());
    }
}

// The press routine ends with every leave: after the automatic leave the player's own choice of
// panel is not overturned by a later press.
TEST_F(Tutorialy, APressAfterTheAutomaticLeaveChangesNothing) {
    schema->typOvladani = Typ::Tlacitkove;
    // The automatic leave comes at 3 s, and the press at 4.5 s is well past the two-second
    // minimum, so it would count if anything were still waiting for it.
    TutorialManager_V2* tm = NovyManager(3);
    Skript(Za(4.5) + " key down Space\n" + Za(4.6) + " key up Space\n");
    tm->ProvedSpustTutorial();
    tw.StepSeconds(3.2);
    EXPECT_EQ(Soucasny(), "Garaz");
    pm->ZobrazPanel(Panel(0));
    tw.StepSeconds(2);
    EXPECT_EQ(Soucasny(), "Mise nebo Arkady");
    // A second leave would show up here as a count of 2, even if the panel happened to look right.
    EXPECT_EQ(tw.log().Count("TM: Opoustim tutorial"), 1);
}

TEST_F(Tutorialy, TheCurrentManagerHoldsOneReferenceOnTheExtendedTouchSwitch) {
    // The switch must start off for the count to be readable, so the scheme object is removed
    // first. After that the two managers take the count to 2, and it falls to 1 and then 0 as they
    // are destroyed.
    eng::DestroyImmediate(&schema->gameObject());
    EXPECT_FALSE(eng::Touchscreen::extendedSupportEnabled());
    TutorialManager_V2* a = NovyManager();
    TutorialManager_V2* b = NovyManager();
    EXPECT_TRUE(eng::Touchscreen::extendedSupportEnabled());
    eng::DestroyImmediate(&a->gameObject());
    EXPECT_TRUE(eng::Touchscreen::extendedSupportEnabled()) << "the other still holds one";
    eng::DestroyImmediate(&b->gameObject());
    EXPECT_FALSE(eng::Touchscreen::extendedSupportEnabled());
}

TEST_F(Tutorialy, TheOlderLeaveOnPressAndItsAutomaticLeave) {
    struct Case {
        const char* co;
        bool automaticky;
        double stisk;  // seconds after the start, 0: none
        // Zero means the tutorial is not expected to end, so only the check at jesteNe is made.
        double opusteno;  // by then the tutorial is left
        double jesteNe;   // and not yet by then
    } cases[] = {
        {"a press after 2 s", false, 2.5, 2.7, 2.4},
        {"a press within 2 s is ignored", false, 1, 0, 2.4},
        {"the leave after its time", true, 0, 5.1, 4.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.co);
        eng::Prefs::DeleteAll();
        schema->typOvladani = Typ::Tlacitkove;
        TutorialManager* stary = StaryManager();
        stary->SpustTutorial();
        // The component goes on the desktop page, which is the one shown for the button scheme
        // without a gamepad outside VR. Its two-second minimum is not set here, so the test relies
        // on the component's own value.
        auto* v = stary->desktop->AddComponent<hra::TutorialVypnuti>();
        v->tutorialManager = stary;
        v->autoVypnuti = {c.automaticky, 5};
        if (c.stisk > 0) Skript(Za(c.stisk) + " key down Space\n" + Za(c.stisk + 0.1) + " key up Space\n");
        tw.StepSeconds(c.jesteNe);
        EXPECT_FALSE(stary->TutorialOpusten());
        if (c.opusteno > 0) {
            // Steps only the remainder, since the clock already stands at jesteNe: 2.7 - 2.4 = 0.3
            // s for the press and 5.1 - 4.9 = 0.2 s for the timer.
            tw.StepSeconds(c.opusteno - c.jesteNe);
            EXPECT_TRUE(stary->TutorialOpusten());
            EXPECT_EQ(Soucasny(), "Garaz");
        }
        eng::DestroyImmediate(&stary->gameObject());
    }
}

// The trigger handlers are called by hand, so no physics contact is needed; the collider only
// brings along an object with the right tag. Enter, 4 s, an optional exit and another 6.2 s make
// 10.2 s, just past the ten-second wait.
TEST_F(Tutorialy, TheTriggerZoneStartsTheOlderTutorialAfterItsWait) {
    struct Case {
        const char* co;
        const char* tag;
        bool odejde;
        bool poOpusteni;
        bool spusteno;
    } cases[] = {
        {"stays 10 s", "Player", false, false, true},
        {"leaves within 10 s", "Player", true, false, false},
        {"leaves, but starts anyway when asked", "Player", true, true, true},
        {"another tag", "Enemy", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.co);
        eng::Prefs::DeleteAll();
        schema->typOvladani = Typ::Tlacitkove;
        TutorialManager* stary = StaryManager();
        eng::Prefs::SetInt(stary->Klic(*stary->desktop), 1);  // shown before: only a forced start shows it
        auto* zona = eng::GameObject::Create("Zona")->AddComponent<hra::TutorialSpust>();
        zona->tutorialManager = stary;
        zona->spoustejPoOpusteni = c.poOpusteni;
        eng::GameObject* hrac = eng::GameObject::Create("Hrac");
        hrac->SetTag(c.tag);
        auto* collider = hrac->AddComponent<eng::BoxCollider>();
        pm->ZobrazPanel(Panel(0));
        tw.Step();
        zona->OnTriggerEnter(*collider);
        tw.StepSeconds(4);
        if (c.odejde) zona->OnTriggerExit(*collider);
        // In the case that left, this entry must not undo the exit: the tutorial still has to stay
        // unstarted when the wait ends.
        zona->OnTriggerEnter(*collider);  // a second entry does nothing
        tw.StepSeconds(6.2);
        EXPECT_EQ(stary->desktop->activeSelf(), c.spusteno);
        EXPECT_EQ(Soucasny(), c.spusteno ? "Tutorial" : "Mise nebo Arkady");
        // The zone goes first because it points to the manager destroyed next.
        eng::DestroyImmediate(&zona->gameObject());
        eng::DestroyImmediate(&stary->gameObject());
    }
}

// Exactly one of the two pictures is visible at a time. The last case shows that a gamepad alone
// is not enough: outside VR the other picture stays.
TEST_F(Tutorialy, TheGamepadPictureShowsWithAClassicGamepadInVR) {
    auto* s = eng::GameObject::Create("Obrazek")->AddComponent<hra::TutorialPouzivamGamepad>();
    s->gamepad = eng::GameObject::Create("Gamepad");
    s->ostatni = eng::GameObject::Create("Ovladace");
    struct Case {
        VR rezim;
        bool gamepad;
        bool padViditelny;
    } cases[] = {
        {VR::OculusQuest, true, true},
        {VR::OculusQuest, false, false},
        {VR::Vypnuto, true, false},
    };
    for (const Case& c : cases) {
        Zarizeni(c.rezim, Typ::Tlacitkove, c.gamepad);
        // The component picks up the changed mode and gamepad during a frame, so the pictures can
        // be checked only after a step.
        tw.Step();
        EXPECT_EQ(s->gamepad->activeSelf(), c.padViditelny);
        EXPECT_EQ(s->ostatni->activeSelf(), !c.padViditelny);
    }
}

}  // namespace
