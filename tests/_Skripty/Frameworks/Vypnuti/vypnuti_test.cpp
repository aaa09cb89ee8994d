// The quit question: the back key by device, back and back again, cancel without a panel
// manager, immediate quit buttons and the highlights on touch.
#include <gtest/gtest.h>

#include "_Skripty/Frameworks/Vypnuti/VypnutiManager.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/application.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/event_system.h"
#include "tests/support/test_world.h"

namespace {

using hra::VypnutiManager;
using VR = hra::VR_System::VR;

// Gives each test a canvas, an event system and a clean quit flag; panels, input script and
// manager are added by the helpers as needed. Device and quit request are static, hence the reset
// both before and after.
class Vypnuti : public ::testing::Test {
protected:
    void SetUp() override {
        hra::VR_System::_vr = VR::Vypnuto;
        eng::Application::ForgetQuit();
        canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
        events = eng::DefaultControls::CreateEventSystem();
    }
    void TearDown() override {
        eng::ShutdownInput();
        hra::VR_System::_vr = VR::Vypnuto;
        eng::Application::ForgetQuit();
    }
    // Installs scripted input and decides whether a keyboard is attached. Held keys are released
    // first, so a key pressed by an earlier script does not count as still down. A script that
    // fails to parse ends this helper but not the calling test, because ASSERT returns only from
    // the function it stands in.
    void Script(const std::string& text, bool klavesnice = true) {
        eng::InputSystem& input = eng::InputSystem::Install();
        std::string error;
        ASSERT_TRUE(eng::ScriptedInput::Install(text, error)) << error;
        input.keyboard().ReleaseAll();
        input.keyboard().SetPresent(klavesnice);
    }
    // Two panels, the first of them the manager's first; the quit question on the first.
    void Panely() {
        pm = eng::GameObject::Create("PanelManager")->AddComponent<hra::PanelManager>();
        for (const char* jmeno : {"Menu", "Jiny"}) {
            hra::PanelManager::Panely z;
            z.panel = &eng::DefaultControls::CreatePanel(canvas, jmeno)->gameObject();
            pm->panely.push_back(z);
        }
        // "Menu" is the panel to which cancelling returns, which is why a test first switches to
        // "Jiny".
        pm->prvniPanel = pm->panely[0].panel;
    }
    VypnutiManager* Manager(eng::Transform* kde = nullptr) {
        eng::GameObject* go = eng::GameObject::Create("Vypnuti", kde);
        // The object stays inactive while the fields are filled, because the manager acts on its
        // buttons as soon as it wakes. Activating it last lets it find the dialog and both button
        // lists complete.
        go->SetActive(false);
        vm = go->AddComponent<VypnutiManager>();
        dialog = &eng::DefaultControls::CreatePanel(canvas, "Quit Dialog")->gameObject();
        ted = eng::DefaultControls::CreateButton(&dialog->transform(), "Quit now", "Quit now");
        zrusit = eng::DefaultControls::CreateButton(&dialog->transform(), "Cancel", "Cancel");
        vm->dialog = dialog;
        vm->buttonZrusit = &zrusit->gameObject();
        vm->buttonky = {ted, zrusit};
        vm->vypnutiOkamzite = {ted};
        go->SetActive(true);
        return vm;
    }

    // The pointers below refer to objects owned by the world's scene. `vm`, `dialog`, `ted` and
    // `zrusit` are replaced by each call of Manager(), so a test that loops destroys the old
    // manager before making the next.
    test::TestWorld tw;
    eng::Transform* canvas = nullptr;
    eng::EventSystem* events = nullptr;
    hra::PanelManager* pm = nullptr;
    VypnutiManager* vm = nullptr;
    eng::GameObject* dialog = nullptr;
    eng::Button* ted = nullptr;
    eng::Button* zrusit = nullptr;
};

// Escape stands in for the hand controller's back button in a headset.
TEST_F(Vypnuti, TheBackKeyByDevice) {
    struct Case {
        VR vr;
        bool pad;        // the gamepad's B, else Escape
        float kdy;       // seconds after the manager wakes
        bool klavesnice;
        bool otevre;
        bool fasada = true;  // the VR input facade in the scene
    };
    // With no headset, Escape needs a keyboard while the gamepad's B works without one, and a
    // press 0.01 s after waking is ignored. On OculusQuest the key works only with the input
    // facade in the scene. The last three devices do not open the dialog at all.
    const Case cases[] = {
        {VR::Vypnuto, false, 0.5f, true, true},
        {VR::Vypnuto, true, 0.5f, true, true},
        {VR::Vypnuto, false, 0.5f, false, false},
        {VR::Vypnuto, true, 0.5f, false, true},
        {VR::Vypnuto, false, 0.01f, true, false},
        {VR::OculusQuest, false, 0.5f, true, true},
        {VR::OculusQuest, false, 0.5f, true, false, false},
        {VR::DaydreamVR, false, 0.5f, true, false},
        {VR::GoogleVRTlacitkove, false, 0.5f, true, false},
        {VR::KvortaVRBezTlacitek, false, 0.5f, true, false},
    };
    for (const Case& c : cases) {
        hra::VR_System::_vr = c.vr;
        // Script times are absolute, so each case adds its offset to the current real time: if the
        // clock stands at 1.8, a press at 0.5 is written as 2.3. The gamepad is connected in the
        // Escape cases as well.
        const float ted = eng::Time::realtimeSinceStartup();
        const std::string stisk = c.pad ? "pad down east" : "key down Escape";
        Script(std::to_string(ted) + " pad connect\n" + std::to_string(ted + c.kdy) + " " + stisk + "\n", c.klavesnice);
        eng::GameObject* fasada = c.fasada ? eng::GameObject::Create("VR_Kontroler") : nullptr;
        if (fasada) fasada->AddComponent<hra::VR_Kontroler>();
        Manager();
        // Runs past the latest press, at 0.5 s, so a closed dialog means that the press was
        // ignored and not that it is still to come.
        tw.StepSeconds(0.6);
        EXPECT_EQ(vm->DialogZobrazen(), c.otevre) << int(c.vr) << " " << stisk << " " << c.kdy << " " << c.klavesnice << c.fasada;
        // Destroyed at once, so the next case has only its own manager listening for the key.
        eng::DestroyImmediate(&vm->gameObject());
        if (fasada) eng::DestroyImmediate(fasada);
        eng::ShutdownInput();
    }
}

TEST_F(Vypnuti, BackOpensWithCancelSelectedAndBackAgainCancelsToTheFirstPanel) {
    Panely();
    // The release at 0.6 is needed for the second Escape to count as a new press; a key that is
    // still held would not go down again.
    Script("0.5 key down Escape\n0.6 key up Escape\n1.0 key down Escape\n");
    Manager();
    tw.Step();
    EXPECT_FALSE(dialog->activeSelf()) << "hidden on the first frame";
    // Moves away from the first panel, so that finding "Menu" at the end proves that the cancel
    // went back there.
    pm->ZobrazPanel("Jiny");
    // One frame and 0.55 s pass the first press at 0.5; the next 0.5 s pass the second one at 1.0.
    tw.StepSeconds(0.55);
    EXPECT_TRUE(vm->DialogZobrazen());
    EXPECT_EQ(events->currentSelectedGameObject(), &zrusit->gameObject());
    tw.StepSeconds(0.5);
    EXPECT_FALSE(vm->DialogZobrazen());
    EXPECT_EQ(pm->SoucasnyPanel()->JmenoPanelu(), "Menu");
    EXPECT_FALSE(eng::Application::quitRequested());
}

TEST_F(Vypnuti, CancelWithoutAPanelManagerOnlyHides) {
    Manager();
    tw.Step();
    vm->ProvedVypnutiDialog();
    EXPECT_TRUE(vm->DialogZobrazen());
    // Manager() gives the cancel button no action, so the test attaches one itself. With no
    // PanelManager in the scene there is no panel to return to, and hiding the dialog is all that
    // is left.
    zrusit->onClick.AddSceneListener(vm, &VypnutiManager::ZrusVypnuti);
    zrusit->Press();
    EXPECT_FALSE(vm->DialogZobrazen());
}

TEST_F(Vypnuti, ImmediateQuitButtonsQuitUnlessTheyHaveTheirOwnAction) {
    for (bool vlastni : {false, true}) {
        eng::Application::ForgetQuit();
        eng::GameObject* go = eng::GameObject::Create("Vypnuti");
        go->SetActive(false);
        auto* m = go->AddComponent<VypnutiManager>();
        eng::Button* b = eng::DefaultControls::CreateButton(canvas, "Quit now", "Quit now");
        int vlastnich = 0;
        // The button's own action is attached before the manager wakes, so the manager can see it
        // and leave the button alone.
        if (vlastni) b->onClick.AddSceneListener(m, [&](VypnutiManager&) { ++vlastnich; });
        // The empty entry checks that a gap in the list is passed over and the button before it
        // still works.
        m->vypnutiOkamzite = {b, nullptr};
        go->SetActive(true);
        b->Press();
        EXPECT_EQ(eng::Application::quitRequested(), !vlastni);
        EXPECT_EQ(vlastnich, vlastni ? 1 : 0);
        EXPECT_EQ(tw.log().Contains("Vypinam hru"), !vlastni);
        // The first round logs the quit message and the second expects none, so the log has to be
        // emptied in between.
        tw.log().Clear();
    }
}

// No frame is run after Manager(), so the buttons must be hidden by the time activation returns.
// The expected value differs from the other devices for DaydreamVR alone.
TEST_F(Vypnuti, InDaydreamTheImmediateQuitButtonsHide) {
    for (VR vr : {VR::Vypnuto, VR::DaydreamVR, VR::OculusQuest}) {
        hra::VR_System::_vr = vr;
        Manager();
        EXPECT_EQ(ted->gameObject().activeSelf(), vr != VR::DaydreamVR) << int(vr);
        eng::DestroyImmediate(&vm->gameObject());
    }
}

// On touch outside VR a highlighted button looks like its normal self; other colours stay.
TEST_F(Vypnuti, HighlightsGoOffOnTouchOutsideVR) {
    auto* k = eng::GameObject::Create("KonfigurujJoysticky")->AddComponent<hra::KonfigurujJoystickyNastaveni>();
    struct Case {
        VR vr;
        hra::KonfigurujJoystickyNastaveni::TypOvladani typ;
        bool vypnuto;
    };
    using T = hra::KonfigurujJoystickyNastaveni::TypOvladani;
    const Case cases[] = {{VR::Vypnuto, T::Dotykove, true}, {VR::Vypnuto, T::Tlacitkove, false}, {VR::OculusQuest, T::Dotykove, false}};
    for (const Case& c : cases) {
        hra::VR_System::_vr = c.vr;
        // The control scheme is set before the manager is created, so it finds the case's value
        // when it starts.
        k->typOvladani = c.typ;
        Manager();
        eng::ColorBlock barvy = zrusit->colors();
        // The colours differ from each other, so the comparison cannot succeed by chance. They are
        // set after waking and before the first frame, and that frame is when the manager has to
        // read them.
        barvy.normalColor = {0.2f, 0.3f, 0.4f, 1};
        barvy.highlightedColor = {1, 1, 0, 1};
        barvy.pressedColor = {1, 0, 0, 1};
        zrusit->SetColors(barvy);
        tw.Step();
        const eng::ColorBlock po = zrusit->colors();
        // When switched off, the yellow highlight becomes the normal (0.2, 0.3, 0.4), while the
        // pressed red is left as it was.
        EXPECT_EQ(po.highlightedColor == po.normalColor, c.vypnuto) << int(c.vr) << int(c.typ);
        EXPECT_EQ(po.pressedColor, eng::Color(1, 0, 0, 1));
        eng::DestroyImmediate(&vm->gameObject());
    }
}

}  // namespace
