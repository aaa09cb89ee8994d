// The control scheme: chosen for the platform, then following the input seen, with the
// scene's highlight look and events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Skripty/Joysticky/KonfigurujJoysticky.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch_V2.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/event_system.h"
#include "engine/xr/xr.h"
#include "scenes/vr.h"
#include "tests/support/test_world.h"

namespace {

using Holder = hra::KonfigurujJoystickyNastaveni;
using Typ = Holder::TypOvladani;
using VR = hra::VR_System::VR;
using B = eng::GamepadButton;

// Holds the persistent holder under test and simulated devices. A test usually adds the scene's
// Partner, picks a platform with Start and then feeds input, with each helper stepping the world
// so that the running routine can react.
class Scheme : public ::testing::Test {
protected:
    // The reference is bound in the initializer list, after tw because of the member order, so the
    // input system exists before the holder is created.
    Scheme() : input(eng::InputSystem::Install()) {
        input.keyboard().SetPresent(true);
        input.touchscreen().SetPresent(true);
        holder = eng::GameObject::Create("KonfigurujJoystickyNastaveni")->AddComponent<Holder>();
    }
    ~Scheme() override {
        eng::ShutdownInput();
        hra::VR_System::_vr = VR::Vypnuto;
        hra::PlatformyManager::_tv = false;
    }
    hra::KonfigurujJoysticky* Partner() {
        return eng::GameObject::Create("KonfigurujJoysticky")->AddComponent<hra::KonfigurujJoysticky>();
    }
    // The two platform statics must be set before NastavPodlePlatformy makes its choice by them.
    // The step then lets the chosen routine begin.
    void Start(VR mode, bool tv = false) {
        hra::VR_System::_vr = mode;
        hra::PlatformyManager::_tv = tv;
        holder->NastavPodlePlatformy();
        tw.Step();
    }
    // The pad is added on first use only, so a test that has not called this yet runs with no
    // gamepad connected.
    eng::Gamepad& Pad() {
        if (!pad) pad = &input.AddGamepad("pad");
        return *pad;
    }
    // The button stays down for one whole step so that polling can see it, and the release gets a
    // step of its own so that the next press counts as new.
    void PadPress(B b = B::South) {
        Pad().Set(b, true);
        tw.Step();
        Pad().Set(b, false);
        tw.Step();
    }
    void KeyPress(eng::Key k) {
        input.keyboard().Set(k, true);
        tw.Step();
        input.keyboard().Set(k, false);
        tw.Step();
    }
    void Tap() {
        input.touchscreen().Begin(finger, {300, 300});
        tw.Step();
        // The increment happens after the end has been sent, so one id serves for both halves of a
        // tap and the next tap gets a fresh one.
        input.touchscreen().End(finger++, {300, 300});
        tw.Step(2);
    }

    test::TestWorld tw;
    eng::InputSystem& input;
    Holder* holder = nullptr;
    eng::Gamepad* pad = nullptr;
    int finger = 0;
};

TEST_F(Scheme, PhoneStartsOnTouchAndSwitchesBothWaysWithOrWithoutAKeyboard) {
    Partner();
    for (bool keyboard : {true, false}) {
        SCOPED_TRACE(keyboard ? "with a keyboard" : "a gamepad without keyboard");
        // The pad added in the first round stays connected; only the keyboard's presence differs
        // in the second, where Start chooses touch afresh.
        input.keyboard().SetPresent(keyboard);
        Start(VR::Vypnuto);
        EXPECT_EQ(holder->Ovladani(), Typ::Dotykove);
        PadPress();
        EXPECT_EQ(holder->Ovladani(), Typ::Tlacitkove);
        EXPECT_TRUE(holder->PouzivamGamepad());
        EXPECT_TRUE(tw.log().Contains("KJoyNas: Klavesa detekovana, schovavam touch panel"));
        Tap();
        EXPECT_EQ(holder->Ovladani(), Typ::Dotykove);
        EXPECT_FALSE(holder->PouzivamGamepad());
        EXPECT_TRUE(tw.log().Contains("KJoyNas: Touch detekovan, zobrazuji"));
    }
}

TEST_F(Scheme, TvStartsOnButtonsAndTheFirstTouchSwitchesToTouch) {
    Partner();
    Start(VR::Vypnuto, true);
    EXPECT_EQ(holder->Ovladani(), Typ::Tlacitkove);
    // The scheme is already on buttons, so the key changes nothing in it; what is checked is that
    // it doesn't pass for a gamepad.
    KeyPress(eng::Key::A);
    EXPECT_FALSE(holder->PouzivamGamepad()) << "a key is no gamepad";
    Tap();
    EXPECT_EQ(holder->Ovladani(), Typ::Dotykove);
}

TEST_F(Scheme, EscapeLeavesTheTouchSchemeAndOtherKeysEndIt) {
    Partner();
    Start(VR::Vypnuto);
    // Both keys are pressed and released in the same way, so only the choice of key explains the
    // different outcomes.
    KeyPress(eng::Key::Escape);
    EXPECT_EQ(holder->Ovladani(), Typ::Dotykove);
    KeyPress(eng::Key::Return);
    EXPECT_EQ(holder->Ovladani(), Typ::Tlacitkove);
}

TEST_F(Scheme, NothingSwitchesInAFrameWithoutTheScenePartner) {
    Start(VR::Vypnuto);
    // The button is not released, so nothing new goes down after the partner appears. The later
    // switch shows that the held state is read, not just the moment of pressing.
    Pad().Set(B::South, true);
    tw.Step(2);
    EXPECT_EQ(holder->Ovladani(), Typ::Dotykove);
    Partner();
    tw.Step();
    EXPECT_EQ(holder->Ovladani(), Typ::Tlacitkove) << "the held pad is seen once the partner is there";
}

// Start is called repeatedly on the same holder, and each choice has to end the routine of the
// previous one. Every part sends input that only the old routine would react to.
TEST_F(Scheme, OneRoutineAtATimeAcrossTheChoices) {
    Partner();
    Start(VR::Vypnuto);
    Start(VR::OculusQuest);
    EXPECT_EQ(holder->Ovladani(), Typ::Tlacitkove);
    Tap();
    EXPECT_EQ(holder->Ovladani(), Typ::Tlacitkove) << "the touch routine was stopped";

    Start(VR::Vypnuto);
    // Brings the phone scheme to buttons without a gamepad, so that the flag is still false when
    // the stick moves and could be set only by a VR routine left running.
    KeyPress(eng::Key::A);
    ASSERT_EQ(holder->Ovladani(), Typ::Tlacitkove);
    Pad().SetAxis(eng::GamepadAxis::LeftX, 0.9f);
    tw.Step(2);
    EXPECT_FALSE(holder->PouzivamGamepad()) << "the VR routine was stopped";
    // Centred again, so that the deflected stick doesn't count as input in the part that follows.
    Pad().SetAxis(eng::GamepadAxis::LeftX, 0);

    Start(VR::GoogleVRTlacitkove);
    EXPECT_EQ(holder->Ovladani(), Typ::Tlacitkove);
    PadPress();
    Tap();
    EXPECT_FALSE(holder->PouzivamGamepad()) << "phone VR runs neither routine";
    EXPECT_EQ(holder->Ovladani(), Typ::Tlacitkove);
}

TEST_F(Scheme, GamepadPressThresholds) {
    // Count stands for no button; such rows move the axis instead. The limit is strict, with 0.5
    // too little and 0.51 enough, and for sticks the sign doesn't matter, as -0.51 shows.
    const struct {
        const char* what;
        B button;
        eng::GamepadAxis axis;
        float value;
        bool pressed;
    } cases[] = {
        {"south", B::South, eng::GamepadAxis::Count, 0, true},
        {"north", B::North, eng::GamepadAxis::Count, 0, true},
        {"d-pad left", B::DpadLeft, eng::GamepadAxis::Count, 0, true},
        {"right shoulder", B::RightShoulder, eng::GamepadAxis::Count, 0, true},
        {"start", B::Start, eng::GamepadAxis::Count, 0, false},
        {"left stick at half", B::Count, eng::GamepadAxis::LeftX, 0.5f, false},
        {"left stick past half", B::Count, eng::GamepadAxis::LeftY, 0.51f, true},
        {"right stick past half", B::Count, eng::GamepadAxis::RightX, -0.51f, true},
        {"left trigger at half", B::Count, eng::GamepadAxis::LeftTrigger, 0.5f, false},
        {"right trigger past half", B::Count, eng::GamepadAxis::RightTrigger, 0.51f, true},
    };
    // These two checks must stay ahead of the loop, whose first call to Pad() connects the
    // gamepad.
    EXPECT_FALSE(holder->TestStiskuGamepadu()) << "no pad";
    EXPECT_FALSE(holder->MamPripojenyGamepad());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.button != B::Count) Pad().Set(c.button, true);
        else Pad().SetAxis(c.axis, c.value);
        tw.Step();
        EXPECT_EQ(holder->TestStiskuGamepadu(), c.pressed);
        // No key is down, so the general button test has to agree with the gamepad test in each
        // row.
        EXPECT_EQ(holder->TestStiskuTlacitka(), c.pressed);
        // Each input is released before the next row; one left held would make the rows that
        // expect no press fail.
        if (c.button != B::Count) Pad().Set(c.button, false);
        else Pad().SetAxis(c.axis, 0);
        tw.Step();
    }
    EXPECT_TRUE(holder->MamPripojenyGamepad());
}

TEST_F(Scheme, TouchAndMouseTests) {
    input.mouse().SetPresent(true);
    input.touchscreen().Begin(0, {10, 10});
    tw.Step();
    // The beginning and the end are each seen for one step only, while TestDotyku holds from the
    // beginning until the touch is gone, one step after its end.
    EXPECT_TRUE(holder->TestDotyku());
    EXPECT_TRUE(holder->TestDotykuBegan());
    tw.Step();
    EXPECT_FALSE(holder->TestDotykuBegan());
    input.touchscreen().End(0, {10, 10});
    tw.Step();
    EXPECT_TRUE(holder->TestDotykuEnded());
    tw.Step();
    EXPECT_FALSE(holder->TestDotyku());
    // Movement is a difference between two positions, so the first one only sets the starting
    // point.
    input.mouse().MoveTo({40, 40});
    tw.Step();
    EXPECT_FALSE(holder->TestMysi()) << "the first position is no movement";
    input.mouse().MoveTo({45, 40});
    tw.Step();
    EXPECT_TRUE(holder->TestMysi()) << "moved";
    // An idle step ends the movement, so the next positive result can come from the button alone.
    tw.Step();
    input.mouse().Set(eng::MouseButton::Right, true);
    tw.Step();
    EXPECT_TRUE(holder->TestMysi()) << "a button went down";
    EXPECT_FALSE(holder->TestStiskuTlacitka()) << "the mouse is no button scheme";
}

// Extended touch support is one switch shared by the stick and the holder. The users go from two
// to one, back to two, to one and then to none, and only the last step may turn it off.
TEST_F(Scheme, TwoUsersOfTheTouchSwitchTurnOffOneAtATime) {
    auto* stick = eng::GameObject::Create("Joystick")->AddComponent<hra::OvladaniJoystickTouch_V2>();
    input.touchscreen().Begin(0, {10, 10});
    tw.Step();
    stick->SetEnabled(false);
    EXPECT_TRUE(holder->TestDotyku()) << "the stick's switch-off leaves the holder's on";
    stick->SetEnabled(true);
    holder->SetEnabled(false);
    EXPECT_TRUE(eng::Touchscreen::extendedSupportEnabled()) << "the stick still has it";
    stick->SetEnabled(false);
    EXPECT_FALSE(eng::Touchscreen::extendedSupportEnabled());
    EXPECT_FALSE(holder->TestDotyku());
}

TEST_F(Scheme, EventsByScheme) {
    auto* k = Partner();
    std::vector<std::string> fired;
    // Each event gets a listener that records its name. The name is copied into the listener while
    // the list is captured by reference, so fired must outlive the calls.
    for (auto [e, jmeno] : {std::pair{&k->metody.dotyk, "dotyk"}, {&k->metody.tlacitka, "tlacitka"},
                            {&k->metody.VRKontroler, "VRKontroler"}, {&k->metody.VRGamepad, "VRGamepad"},
                            {&k->metody.zmena, "zmena"}})
        e->AddListener([&fired, jmeno = std::string(jmeno)] { fired.push_back(jmeno); });
    // Outside VR the scheme picks the first event, in VR the controller or gamepad event takes its
    // place, and an undetermined scheme has none. The change event comes last in each row.
    const struct {
        VR mode;
        Typ typ;
        bool gamepad;
        std::vector<std::string> expected;
    } cases[] = {
        {VR::Vypnuto, Typ::Dotykove, false, {"dotyk", "zmena"}},
        {VR::Vypnuto, Typ::Tlacitkove, true, {"tlacitka", "zmena"}},
        {VR::Vypnuto, Typ::Nezjisteno, false, {"zmena"}},
        {VR::OculusQuest, Typ::Tlacitkove, true, {"VRGamepad", "zmena"}},
        {VR::OculusQuest, Typ::Dotykove, false, {"VRKontroler", "zmena"}},
    };
    for (const auto& c : cases) {
        hra::VR_System::_vr = c.mode;
        // The scheme is written directly, so the row doesn't depend on a routine having seen any
        // input.
        holder->typOvladani = c.typ;
        holder->PouzivamGamepad(c.gamepad);
        // Cleared after the setters, so that only what Metody itself fires is compared.
        fired.clear();
        k->Metody();
        EXPECT_EQ(fired, c.expected);
    }
}

// A scene of two buttons on a canvas, a panel whose selection target is the first.
class SchemeHighlight : public Scheme {
protected:
    SchemeHighlight() {
        events = eng::DefaultControls::CreateEventSystem();
        eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
        panel = &eng::DefaultControls::CreatePanel(&canvas->transform(), "Menu")->gameObject();
        for (const char* jmeno : {"Arcade", "Settings"}) {
            eng::Button* b = eng::DefaultControls::CreateButton(&panel->transform(), jmeno, jmeno);
            eng::ColorBlock c;
            // The three colours differ, so taking the highlight away is visible. The pressed
            // colour keeps its default, which a test below compares against.
            c.normalColor = {0.2f, 0.2f, 0.2f, 1};
            c.highlightedColor = {1, 0, 0, 1};
            c.selectedColor = {0, 1, 0, 1};
            b->SetColors(c);
            buttons.push_back(b);
        }
        pm = eng::GameObject::Create("PanelManager")->AddComponent<hra::PanelManager>();
        hra::PanelManager::Panely zaznam;
        zaznam.panel = panel;
        // The first button is the panel's target, and the second stands in when the first is
        // inactive.
        zaznam.GUIVyber.vyber = &buttons[0]->gameObject();
        zaznam.GUIVyber.vyberNahradni = &buttons[1]->gameObject();
        pm->panely.push_back(zaznam);
        // Set before the step, so that the manager already has its first panel when it starts.
        pm->prvniPanel = panel;
        tw.Step();
    }
    int Count(const char* line) { return tw.log().Count(line); }

    eng::EventSystem* events = nullptr;
    eng::GameObject* panel = nullptr;
    hra::PanelManager* pm = nullptr;
    std::vector<eng::Button*> buttons;
};

TEST_F(SchemeHighlight, TouchRemovesTheLookAndKeysRestoreItOnceWithThePanelsButton) {
    auto* k = Partner();
    // The partner has stored the look of both buttons at this point, before touch removes it; the
    // restore depends on these stored colours.
    ASSERT_EQ(k->UlozenyHighlight().size(), 2u);
    Start(VR::Vypnuto);
    for (eng::Button* b : buttons) {
        EXPECT_EQ(b->colors().highlightedColor, b->colors().normalColor);
        EXPECT_EQ(b->colors().selectedColor, b->colors().normalColor);
        EXPECT_EQ(b->colors().pressedColor, eng::ColorBlock{}.pressedColor) << "the pressed colour is kept";
    }
    EXPECT_TRUE(k->highlightZrusen);
    // With nothing selected, a selection found later must come from restoring the highlight.
    events->SetSelectedGameObject(nullptr);
    // One of the buttons with a stored look disappears, so the restore has to get past an entry
    // whose button no longer exists. The test's own pointer is dropped as well, since it would
    // dangle.
    eng::DestroyImmediate(&buttons[1]->gameObject());
    buttons.pop_back();

    // The first key leaves the touch scheme and restores the look; the second finds it restored
    // already, so each message is logged once.
    KeyPress(eng::Key::Down);
    KeyPress(eng::Key::Up);
    EXPECT_EQ(buttons[0]->colors().highlightedColor, eng::Color(1, 0, 0, 1));
    EXPECT_EQ(buttons[0]->colors().selectedColor, eng::Color(0, 1, 0, 1));
    EXPECT_FALSE(k->highlightZrusen);
    EXPECT_EQ(Count("KJoy: Zapinam highlight"), 1);
    EXPECT_EQ(Count("KJoy: Zobrazuji spravny HL"), 1);
    EXPECT_EQ(events->currentSelectedGameObject(), &buttons[0]->gameObject()) << "the panel's button is highlighted";
    k->NastavHighlight();
    EXPECT_EQ(Count("KJoy: Zapinam highlight"), 1) << "restored only when it was removed";
}

TEST_F(SchemeHighlight, StandaloneHeadsetGamepadSelectsClassicallyAndHandInputGivesThePointerBack) {
    auto* vr = eng::GameObject::Create("VR_System")->AddComponent<hra::VR_System>();
    // In this mode the pad moves the selection between buttons instead of pointing, so using it
    // hides the reticle and selects the panel's button.
    vr->VRGamepad = hra::VR_System::TypVRGamepad::Klasicky;
    auto* kamera = eng::GameObject::Create("VR_Kamera")->AddComponent<hra::VR_Kamera>();
    kamera->reticle.canvas = &eng::GameObject::Create("Reticle")->transform();
    Partner();
    const struct {
        bool vyberAktivni;
        int vybrany;
    } cases[] = {{true, 0}, {false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vyberAktivni ? "its target" : "its stand-in");
        // With the target inactive the selection must go to the second button, which is why that
        // row expects index 1.
        buttons[0]->gameObject().SetActive(c.vyberAktivni);
        Start(VR::OculusQuest);
        EXPECT_EQ(holder->Ovladani(), Typ::Tlacitkove);
        EXPECT_TRUE(tw.log().Contains("KJoyNas: Zapinam prepinani VR"));
        EXPECT_TRUE(tw.log().Contains("KJoyNas: Nepouzivam gamepad"));
        PadPress();
        EXPECT_TRUE(holder->PouzivamGamepad());
        EXPECT_TRUE(Holder::PouzivamGamepadVRKlasicky());
        EXPECT_EQ(events->currentSelectedGameObject(), &buttons[c.vybrany]->gameObject());
        EXPECT_FALSE(kamera->Kurzor());
        EXPECT_TRUE(tw.log().Contains("KJoyNas: Pouzivam gamepad (klasicky)"));
        // No hand controller facade is built in this test, so a plain touch counts as hand input
        // and ends the pad's use, clearing the selection too.
        Tap();
        EXPECT_FALSE(holder->PouzivamGamepad());
        EXPECT_TRUE(kamera->Kurzor()) << "the reticle returns";
        EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    }
    // With the pointing mode the same flag must leave the reticle on, since the pad then aims with
    // it.
    vr->VRGamepad = hra::VR_System::TypVRGamepad::Ukazani;
    holder->PouzivamGamepad(true);
    EXPECT_TRUE(tw.log().Contains("KJoyNas: Pouzivam gamepad (ukazanim)"));
    EXPECT_TRUE(kamera->Kurzor()) << "pointing with the pad keeps the reticle";
}

TEST_F(SchemeHighlight, WithTheHeadsetInputFacadeOnlyHandControllerInputEndsThePadsUse) {
    eng::GameObject::Create("VR_System")->AddComponent<hra::VR_System>();
    auto* kamera = eng::GameObject::Create("VR_Kamera")->AddComponent<hra::VR_Kamera>();
    kamera->reticle.canvas = &eng::GameObject::Create("Reticle")->transform();
    // Once this facade exists, the decision rests on the hand controllers, and the tap that ended
    // the pad's use in the previous test no longer does.
    scenes::BuildVRKontroler();
    // The device id is kept because the button state below is set through it.
    const int ruka = eng::xr::XR::Connect("Right", eng::xr::kHandController | eng::xr::Right).id;
    Partner();
    Start(VR::OculusQuest);
    PadPress();
    ASSERT_TRUE(holder->PouzivamGamepad());
    Tap();
    EXPECT_TRUE(holder->PouzivamGamepad()) << "a finger is no hand controller";
    eng::xr::XR::SetFeature(ruka, eng::xr::BoolFeature::PrimaryButton, true);
    tw.Step(2);
    EXPECT_FALSE(holder->PouzivamGamepad());
    EXPECT_TRUE(kamera->Kurzor());
    // The simulated button is released and given a step while the world still exists, so the test
    // doesn't end with it held.
    eng::xr::XR::SetFeature(ruka, eng::xr::BoolFeature::PrimaryButton, false);
    tw.Step();
}

}  // namespace
