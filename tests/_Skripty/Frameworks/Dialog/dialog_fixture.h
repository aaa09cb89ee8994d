/*
 * Gives every dialog test the same start: an open dialog queue, VR off, input and an event system,
 * and a dialog manager in a fresh world. Tests show windows through dm and advance the frames with
 * StepTo, which follows real time and so also works while the game's time scale is 0. The
 * control-scheme holder is missing until a test calls AddHolder, because the handling of presses
 * depends on it.
 */
#pragma once
// A headless world with the dialog manager as the start-up scene builds it, the control-scheme
// holder, an event system and scripted input.
#include <gtest/gtest.h>

#include <string>

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/event_system.h"
#include "scenes/init_dialogs.h"
#include "tests/support/test_world.h"

namespace dialogtest {

using hra::DialogManager;
using hra::DialogOkno;
using Schema = hra::KonfigurujJoystickyNastaveni::TypOvladani;

class DialogWorld : public ::testing::Test {
protected:
    DialogWorld() {
        // The queue flag is static, so a test that ended with a window on screen would otherwise
        // block the queued windows of the next one.
        DialogOkno::muzuDalsiDialog = true;
        hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
        eng::InputSystem::Install();
        events = eng::DefaultControls::CreateEventSystem();
        dm = scenes::BuildDialogManager();
    }
    // Time scale and VR mode are also process-wide and are put back here.
    ~DialogWorld() override {
        eng::ShutdownInput();
        eng::Time::SetTimeScale(1);
        hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
    }

    hra::KonfigurujJoystickyNastaveni* AddHolder(Schema schema = Schema::Nezjisteno) {
        auto* holder = eng::GameObject::Create("KonfigurujJoystickyNastaveni")
                           ->AddComponent<hra::KonfigurujJoystickyNastaveni>();
        holder->typOvladani = schema;
        return holder;
    }
    void Script(const std::string& text) {
        std::string error;
        // A fatal assertion leaves only this helper: the test is marked as failed, but its body
        // goes on.
        ASSERT_TRUE(eng::ScriptedInput::Install(text, error)) << error;
    }
    double Now() { return tw.world().time().realtime; }
    // Runs frames until the real time since the start reaches t.
    void StepTo(double t) {
        while (Now() < t - 1e-9) tw.Step();
    }
    static float Scale(const eng::Ref<eng::Transform>& okno) { return okno->localScale().x; }
    static DialogOkno* Okno(const eng::Ref<eng::Transform>& okno) { return okno->GetComponent<DialogOkno>(); }

    test::TestWorld tw;
    eng::EventSystem* events = nullptr;
    DialogManager* dm = nullptr;
};

}  // namespace dialogtest
