/*
 * Checks the panel switcher: which panel is visible, which ones count as current and previous, and
 * what a switch does to the time scale, the selected button and the back action. The fixture
 * builds a canvas with three listed panels; tests show panels by object or by name and read the
 * result through small helpers. The back tests add a counting button to one panel and drive it
 * with scripted keys and a gamepad. The VR mode, the time scale and the input system are global,
 * so they are put back after each test.
 */
#include <gtest/gtest.h>

#include <map>

#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "scenes/vr.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/button.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/event_system.h"
#include "tests/support/test_world.h"

namespace {

using hra::PanelManager;
using Pauza = PanelManager::Panely::Pauza;
using VR = hra::VR_System::VR;

class Panels : public ::testing::Test {
protected:
    void SetUp() override {
        hra::VR_System::_vr = VR::Vypnuto;
        eng::Time::SetTimeScale(1);
        canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
        events = eng::DefaultControls::CreateEventSystem();
        pm = eng::GameObject::Create("PanelManager")->AddComponent<PanelManager>();
        // The order matters: R(0), R(1) and R(2) are the entries of A, B and C because Add appends
        // to the list.
        for (const char* name : {"A", "B", "C"}) Add(name);
    }
    void TearDown() override {
        eng::ShutdownInput();
        hra::VR_System::_vr = VR::Vypnuto;
        eng::Time::SetTimeScale(1);
    }
    // The default pause setting leaves the time scale alone, so only tests that choose another one
    // see it change.
    eng::GameObject* Add(const char* name, Pauza pauza = Pauza::Vypnuto) {
        eng::GameObject* p = &eng::DefaultControls::CreatePanel(canvas, name)->gameObject();
        PanelManager::Panely z;
        z.panel = p;
        z.pauza = pauza;
        pm->panely.push_back(z);
        panels[name] = p;
        return p;
    }
    // Uses at, so a mistyped name throws instead of quietly adding a null panel to the map.
    eng::GameObject* P(const char* name) { return panels.at(name); }
    std::map<std::string, eng::GameObject*> panels;
    PanelManager::Panely& R(int i) { return pm->panely[i]; }
    // Gives an empty string while no panel is current, so tests can compare names without a null
    // check.
    std::string Current() { return pm->SoucasnyPanel() ? pm->SoucasnyPanel()->JmenoPanelu() : ""; }
    std::string Previous() { return pm->MinulyPanel() ? pm->MinulyPanel()->JmenoPanelu() : ""; }
    // The assertion leaves only this helper when the script is rejected; the calling test goes on
    // with the failure recorded.
    void Script(const std::string& text) {
        eng::InputSystem::Install();
        std::string error;
        ASSERT_TRUE(eng::ScriptedInput::Install(text, error)) << error;
    }

    test::TestWorld tw;
    eng::Transform* canvas = nullptr;
    eng::EventSystem* events = nullptr;
    PanelManager* pm = nullptr;
};

TEST_F(Panels, CurrentAndPreviousTable) {
    eng::GameObject* stray = eng::GameObject::Create("Jiny");
    struct Step {
        const char* show;  // "" = the unlisted object
        const char* current;
        const char* previous;
        const char* active;  // the only active listed panel, "" = none
    };
    const Step steps[] = {
        {"A", "A", "", "A"}, {"B", "B", "A", "B"}, {"B", "B", "B", "B"},
        {"", "B", "B", ""}, {"C", "C", "B", "C"},
    };
    for (const Step& s : steps) {
        pm->ZobrazPanel(*s.show ? P(s.show) : stray);
        EXPECT_EQ(Current(), s.current) << s.show;
        EXPECT_EQ(Previous(), s.previous) << s.show;
        for (const char* n : {"A", "B", "C"}) EXPECT_EQ(P(n)->activeSelf(), std::string(n) == s.active) << s.show << n;
    }
    // From C with B before it, going back swaps the two: B becomes current and C previous, and the
    // second call swaps them again.
    pm->ZobrazMinulyPanel(false);
    EXPECT_EQ(Current(), "B");
    pm->ZobrazMinulyPanel(false);
    EXPECT_EQ(Current(), "C") << "two calls alternate";
    // An unknown name logs both messages and changes nothing, so C stays current.
    pm->ZobrazPanel("Nic");
    EXPECT_TRUE(tw.log().Contains("<color=red>PanelManager: Panel Nic nebyl nalezen</color>"));
    EXPECT_TRUE(tw.log().Contains("<color=red>PanelManager: Zadny panel nebyl prepnut</color>"));
    EXPECT_EQ(Current(), "C");
}

// A panel's shown hook that switches on at once (the AR cube's lost panel over a run's panel)
// leaves that panel shown and current, wherever it stands in the list.
TEST_F(Panels, ASwitchFromAShownHookKeepsItsPanel) {
    const struct {
        const char* hook;
        const char* next;
    } cases[] = {{"A", "C"}, {"C", "A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hook) + " -> " + c.next);
        // Drops the hook left by the previous case, which would otherwise fire during this case's
        // switches.
        for (auto& r : pm->panely) r.metodaZobrazPanel = nullptr;
        pm->ZobrazPanel(P("B"));
        const std::string next = c.next;
        for (auto& r : pm->panely)
            if (r.JmenoPanelu() == c.hook) r.metodaZobrazPanel = [this, next] { pm->ZobrazPanel(next); };
        pm->ZobrazPanel(P(c.hook));
        EXPECT_EQ(Current(), c.next);
        // The hook's panel was current for a moment, so it becomes the previous one, not B where
        // the case began.
        EXPECT_EQ(Previous(), c.hook);
        for (const char* n : {"A", "B", "C"}) EXPECT_EQ(P(n)->activeSelf(), std::string(n) == c.next) << n;
    }
}

TEST_F(Panels, PauseRunsTheCallbackBeforeTheTimeScale) {
    R(0).pauza = Pauza::Aktivace;
    R(1).pauza = Pauza::Deaktivace;
    std::vector<float> seen;
    pm->metodaPauzaAktivace = [&] { seen.push_back(eng::Time::timeScale()); };
    pm->metodaPauzaDeaktivace = [&] { seen.push_back(eng::Time::timeScale()); };
    pm->ZobrazPanel(P("A"));
    EXPECT_EQ(eng::Time::timeScale(), 0);
    pm->ZobrazPanel(P("C"));
    EXPECT_EQ(eng::Time::timeScale(), 0) << "Vypnuto leaves the time scale";
    pm->ZobrazPanel(P("B"));
    EXPECT_EQ(eng::Time::timeScale(), 1);
    // Entering the pause, the callback still sees 1, and leaving it still sees 0, so in both
    // directions it runs before the new scale is set.
    EXPECT_EQ(seen, (std::vector<float>{1, 0}));
}

TEST_F(Panels, FocusUsesSubstitutesForInactiveOrDisabledButtons) {
    eng::Button* main = eng::DefaultControls::CreateButton(&P("A")->transform(), "Main", "Main");
    eng::Button* spare = eng::DefaultControls::CreateButton(&P("A")->transform(), "Spare", "Spare");
    eng::Button* other = eng::DefaultControls::CreateButton(&P("B")->transform(), "Other", "Other");
    R(0).GUIVyber.vyber = &main->gameObject();
    R(1).GUIVyber.vyber = &other->gameObject();
    R(1).GUIVyber.vyberExit = &other->gameObject();
    struct Case {
        const char* what;
        bool mainActive, mainInteractable, spareSet;
        eng::GameObject* expected;  // null: the selection stays where it was
    };
    const Case cases[] = {
        {"default usable", true, true, true, &main->gameObject()},
        {"inactive default, substitute", false, true, true, &spare->gameObject()},
        {"not interactable, substitute", true, false, true, &spare->gameObject()},
        {"inactive default, no substitute", false, true, false, nullptr},
    };
    for (const Case& c : cases) {
        main->gameObject().SetActive(c.mainActive);
        main->SetInteractable(c.mainInteractable);
        R(0).GUIVyber.vyberNahradni = c.spareSet ? &spare->gameObject() : nullptr;
        // Puts the selection on B's button before each case, so an unchanged selection can be told
        // from a new one.
        pm->ZobrazPanel(P("B"));
        pm->ZobrazPanel(P("A"));
        eng::GameObject* expected = c.expected ? c.expected : &other->gameObject();
        EXPECT_EQ(events->currentSelectedGameObject(), expected) << c.what;
    }
    pm->ZobrazPanel(P("C"));
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr) << "a panel without a focus button clears it";
    pm->ZobrazPanelExit(P("A"));
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr) << "C has no exit button: cleared";
}

TEST_F(Panels, DelayedSwitchIsCancelledByALaterOne) {
    // With game time stopped, the delays below can only run out if they count real time.
    eng::Time::SetTimeScale(0);
    pm->ZobrazPanel("A", 0.05f);
    EXPECT_EQ(Current(), "");
    tw.Step();
    EXPECT_EQ(Current(), "A") << "under 0.1 s: the end of the frame";
    pm->ZobrazPanel("B", 0.1f);
    tw.StepSeconds(0.05);
    pm->ZobrazPanel("C", 0.1f);
    // B was due at 0.10 s and C, asked for at 0.05, is due at 0.15. At 0.13 B's moment has passed
    // without a switch and C's has not come, so A must still be current. The next step reaches
    // 0.18, after C.
    tw.StepSeconds(0.08);
    EXPECT_EQ(Current(), "A");
    tw.StepSeconds(0.05);
    EXPECT_EQ(Current(), "C") << "real time, and B never came";
    EXPECT_EQ(Previous(), "A");
}

TEST_F(Panels, FirstPanelShowsOnTheFirstFrame) {
    // Set before the first frame, because that is when the manager shows it.
    pm->prvniPanel = P("B");
    tw.Step();
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(pm->PrvniPanelZobrazen(), std::optional<bool>(true));
}

class BackInput : public Panels {
protected:
    int backs = 0;
    // Needs B as the second entry of the list, since it sets the escape button through R(1). It
    // also shows B, so that the back action applies to that panel.
    void Arm() {
        eng::Button* back = eng::DefaultControls::CreateButton(&P("B")->transform(), "Back", "Back");
        back->onClick.AddListener([this] { ++backs; });
        R(1).escapeButton = back;
        pm->ZobrazPanel(P("B"));
    }
};

TEST_F(BackInput, EscapeAndGamepadEastRunTheEscapeButton) {
    Arm();
    Script("0.1 key down Escape\n0.12 key up Escape\n0.2 pad connect\n0.3 pad down east\n0.32 pad up east\n");
    tw.StepSeconds(0.5);
    // One back from the Escape key and one from the gamepad, which the script connects before its
    // button is pressed.
    EXPECT_EQ(backs, 2);
}

TEST_F(BackInput, GatedByTheEscapeSwitch) {
    Arm();
    pm->NastavEscapePanel("B", false);
    Script("0.1 key down Escape\n0.12 key up Escape\n");
    tw.StepSeconds(0.3);
    EXPECT_EQ(backs, 0);
    pm->NastavEscapePanel("B", true);
    // Asks for the back action directly, since the scripted Escape was already spent while the
    // switch was off.
    pm->ZobrazEscapePanel();
    EXPECT_EQ(backs, 1);
    pm->NastavEscapePanel("Nic", true);
    EXPECT_TRUE(tw.log().Contains("Panel zruseni escape Nic nebyl nalezen"));
}

TEST_F(BackInput, InAStandaloneHeadsetTheControllerBackButtonGoesBack) {
    Arm();
    hra::VR_System::_vr = VR::OculusQuest;
    scenes::BuildVRKontroler();
    Script("0.1 key down Escape\n0.12 key up Escape\n0.2 pad connect\n0.3 pad down east\n0.32 pad up east\n");
    // This stretch takes in the Escape press, which does nothing in a headset. The gamepad press
    // at 0.3 falls into the next one, after the rig has been created.
    tw.StepSeconds(0.2);
    EXPECT_EQ(backs, 0) << "no rig, no back action";
    eng::GameObject::Create("Rig")->AddComponent<hra::VR_Kamera>();
    tw.StepSeconds(0.2);
    EXPECT_EQ(backs, 1) << "the desktop's B stands in for the controller's back button";
}

TEST_F(BackInput, InPhoneVREscapeSwitchesVROff) {
    tw.Register("Hra", [] {});
    tw.Load("Hra");
    // The loaded scene starts empty, so the canvas, the manager and the panels are built again and
    // the old pointers are dropped from the map. A comes first only to keep B at the index that
    // Arm uses.
    canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
    pm = eng::GameObject::Create("PanelManager")->AddComponent<PanelManager>();
    panels.clear();
    Add("A");
    Add("B");
    Arm();
    eng::GameObject::Create("Rig")->AddComponent<hra::VR_Kamera>();
    eng::GameObject* system = eng::GameObject::Create("SYSTEM");
    system->AddComponent<hra::VR_System>();
    hra::VR_System::_vr = VR::GoogleVRTlacitkove;
    Script("0.1 key down Escape\n0.12 key up Escape\n");
    tw.StepSeconds(0.3);
    EXPECT_EQ(hra::VR_System::_vr, VR::Vypnuto);
    // The press was used to leave VR and must not run the panel's back button as well.
    EXPECT_EQ(backs, 0);
}

}  // namespace

namespace {

// The back action is dropped, not postponed, while a window exists. The count is 1 after the
// second call, so the first one was not made up for once the window was gone.
TEST(BackInputDialog, WaitsWhileADialogWindowIsUp) {
    test::TestWorld tw;
    eng::Transform* canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
    auto* pm = eng::GameObject::Create("PanelManager")->AddComponent<PanelManager>();
    PanelManager::Panely z;
    z.panel = &eng::DefaultControls::CreatePanel(canvas, "A")->gameObject();
    int backs = 0;
    eng::Button* back = eng::DefaultControls::CreateButton(&z.panel->transform(), "Back", "Back");
    back->onClick.AddListener([&] { ++backs; });
    z.escapeButton = back;
    pm->panely.push_back(z);
    pm->ZobrazPanel(z.panel.get());
    eng::GameObject* window = eng::GameObject::Create("Okno");
    window->AddComponent<hra::DialogOkno>();
    pm->ZobrazEscapePanel();
    EXPECT_EQ(backs, 0);
    eng::DestroyImmediate(window);
    pm->ZobrazEscapePanel();
    EXPECT_EQ(backs, 1);
}

}  // namespace
