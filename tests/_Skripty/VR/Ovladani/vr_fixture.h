/*
 * Tests derive from VRScena and add just the parts they need: the constructor resets the statics
 * and creates the input system and the mode holder, while Kontroler(), Rig(), Connect() and Pad()
 * supply the rest on call. Kontroler() has to run before Levy() or Pravy(), which follow the
 * pointer it stores. Connect() returns the id through which a test later sets the controller's
 * features or disconnects it. The static mode, pitch offset and recenter flag outlive a test, so
 * the destructor puts them back and shuts the input down.
 */
#pragma once
// A headset scene for the VR input tests: the VR mode holder in a mode, the input facade with
// its two readers, a rig from the game's template, scripted hand controllers and a pad.
#include <gtest/gtest.h>

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/input_system.h"
#include "engine/store/prefs.h"
#include "engine/xr/tracking.h"
#include "engine/xr/xr.h"
#include "scenes/vr.h"
#include "tests/support/test_world.h"

namespace vrtest {

using eng::xr::XR;
using VR = hra::VR_System::VR;

class VRScena : public ::testing::Test {
protected:
    VRScena() {
        hra::VR_System::_vr = VR::OculusQuest;
        hra::VR_System::naklonVertikalniOffset = 0;
        hra::VR_System::recenterProbehl = false;
        input = &eng::InputSystem::Install();
        system = eng::GameObject::Create("VR_System")->AddComponent<hra::VR_System>();
    }
    ~VRScena() override {
        eng::ShutdownInput();
        hra::VR_System::_vr = VR::Vypnuto;
        hra::VR_System::naklonVertikalniOffset = 0;
        hra::VR_System::recenterProbehl = false;
    }

    hra::VR_Kontroler& Kontroler() {
        kontroler = scenes::BuildVRKontroler();
        return *kontroler;
    }
    hra::VR_Kamera& Rig() {
        eng::Instantiate(scenes::VRRigTemplate());
        return *hra::VR_Kamera::instance;
    }
    int Connect(eng::xr::Hand hand) {
        const bool left = hand == eng::xr::Hand::Left;
        return XR::Connect(left ? "Left" : "Right", eng::xr::kHandController | (left ? eng::xr::Left : eng::xr::Right)).id;
    }
    eng::Gamepad& Pad() { return input->AddGamepad("Pad"); }
    hra::XR_Ovladac& Levy() { return *kontroler->XROvladac.levy; }
    hra::XR_Ovladac& Pravy() { return *kontroler->XROvladac.pravy; }

    test::TestWorld tw;
    eng::InputSystem* input = nullptr;
    hra::VR_System* system = nullptr;
    hra::VR_Kontroler* kontroler = nullptr;
};

}  // namespace vrtest
