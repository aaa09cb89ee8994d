// The phone VR chooser: the tests before a viewer mode (gamepad, attitude sensor, the side the
// phone is held on), the chooser button hidden by device and mode, and in the game's own
// "InitVR" scene the choice that stores the mode and goes on to the menu.
#include <gtest/gtest.h>

#include <functional>

#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/VR/Menu/VR_Menu.h"
#include "engine/platform/orientation.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "scenes/init_dialogs.h"
#include "scenes/init_vr.h"
#include "scenes/menu/panels.h"
#include "scenes/register.h"
#include "tests/_Skripty/System/startup_fixture.h"

namespace {

using hra::VR_Menu;
using hra::VR_System;
using O = eng::DeviceOrientation;

// Collects the texts of all dialogs that are open now. Tests compare the whole list, so a missing
// message and an extra one both fail.
std::vector<std::string> Dialogy() {
    std::vector<std::string> texty;
    for (hra::DialogOkno* o : eng::FindObjectsOfType<hra::DialogOkno>()) texty.push_back(o->dialogText->text());
    return texty;
}

class Volba : public ::testing::Test {
protected:
    // Statics and prefs are cleared before any component exists, so none starts from an earlier
    // test's mode. The dialog manager and the localisation come before the chooser, whose refusals
    // need both. nactiScenu is switched off before the first frame, as this fixture registers no
    // scenes to go on to.
    Volba() {
        test::ResetStartupStatics();
        eng::Prefs::DeleteAll();
        scenes::BuildDialogManager();
        eng::GameObject::Create("GUILokalizaceManager")->AddComponent<hra::GUILokalizaceManager>();
        schema = eng::GameObject::Create("Schema")->AddComponent<hra::KonfigurujJoystickyNastaveni>();
        menu = eng::GameObject::Create("VR_Menu")->AddComponent<VR_Menu>();
        menu->nactiScenu = false;
        tw.Step();
    }
    // The tests write device flags and the VR mode into static fields, which would otherwise stay
    // set for whichever test runs next.
    ~Volba() override { test::ResetStartupStatics(); }
    // Dereferences the instance without a check, so it may be used only after the constructor has
    // created the localisation manager.
    static hra::GUILokalizaceManager& L() { return *hra::GUILokalizaceManager::instance; }

    test::TestWorld tw;
    hra::KonfigurujJoystickyNastaveni* schema = nullptr;
    VR_Menu* menu = nullptr;
};

// A phone held the wrong way gets a message with the angle to turn: 90 from either portrait side,
// 180 from the opposite landscape. Lying flat or unknown is refused without any dialog, since no
// turn can be named. Without the sensor the refusal names the sensor, even though the side is
// right.
TEST_F(Volba, AViewerNeedsTheSensorAndTheLeftSideDown) {
    const struct {
        const char* popis;
        bool gyro;
        O drzeni;
        bool vysledek;
        std::string zprava;
    } cases[] = {
        {"landscape left", true, O::LandscapeLeft, true, ""},
        {"portrait", true, O::Portrait, false, L().LokalizaceLandscapeLeft("90")},
        {"upside down", true, O::PortraitUpsideDown, false, L().LokalizaceLandscapeLeft("90")},
        {"landscape right", true, O::LandscapeRight, false, L().LokalizaceLandscapeLeft("180")},
        {"lying face up", true, O::FaceUp, false, ""},
        {"face down", true, O::FaceDown, false, ""},
        {"unknown", true, O::Unknown, false, ""},
        {"no sensor", false, O::LandscapeLeft, false, L().LokalizacePotrebujesGyroscope()},
    };
    for (const auto& c : cases) {
        eng::SystemInfo::Override(test::Phone(c.gyro));
        eng::Orientation::SetDevice(c.drzeni);
        // Dialogs stay open after a refusal. Without removing them at once, the message of the
        // portrait row would still be counted in the rows after it.
        for (hra::DialogOkno* o : eng::FindObjectsOfType<hra::DialogOkno>()) eng::DestroyImmediate(&o->gameObject());
        EXPECT_EQ(menu->TestVR(VR_Menu::VROrientace::LandscapeLeft), c.vysledek) << c.popis;
        EXPECT_EQ(Dialogy(), c.zprava.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.zprava}) << c.popis;
    }
    // The last row left a phone without a sensor, so the default phone is put back first. Then the
    // opposite side is asked for while the phone is held left, which must give 180 with the text
    // for the right side.
    eng::SystemInfo::Override(test::Phone());
    eng::Orientation::SetDevice(O::LandscapeLeft);
    for (hra::DialogOkno* o : eng::FindObjectsOfType<hra::DialogOkno>()) eng::DestroyImmediate(&o->gameObject());
    EXPECT_FALSE(menu->TestVR(VR_Menu::VROrientace::LandscapeRight));
    EXPECT_EQ(Dialogy(), std::vector<std::string>{L().LokalizaceLandscapeRight("180")});
}

// The phone is already held on the wanted side, so the refusal can come only from the missing
// gamepad. After the control scheme is switched to a gamepad, the same call passes with nothing
// else changed.
TEST_F(Volba, AGamepadIsAskedForWhenTheModesNeedOne) {
    menu->vyzadujeOvladac = true;
    eng::Orientation::SetDevice(O::LandscapeLeft);
    EXPECT_FALSE(menu->TestVR(VR_Menu::VROrientace::LandscapeLeft));
    EXPECT_EQ(Dialogy(), std::vector<std::string>{L().LokalizacePotrebujesGamepad()});
    schema->PouzivamGamepad(true);
    EXPECT_TRUE(menu->TestVR(VR_Menu::VROrientace::LandscapeLeft));
}

// Lying face up fails the viewer test, so the cube storing 5 shows that it skips the tests. It
// goes first to make the following 0 a real change. The Google viewer row is refused in this
// position and leaves that 0 in place.
TEST_F(Volba, TheCubeSkipsTheTestsAndEveryChoiceIsStoredUntilTheNextStart) {
    eng::Orientation::SetDevice(O::FaceUp);
    VR_Menu& m = *menu;
    const struct {
        std::function<void()> proved;
        int ulozeno;
    } cases[] = {{[&] { m.ProvedMergeCube(); }, 5},
                 {[&] { m.ProvedVypnutiVR(); }, 0},
                 {[&] { m.ProvedGoogleVRTlacitkove(); }, 0},
                 {[&] { m.ProvedZobrazPanelVRsVypinacem(); }, 0}};
    for (const auto& c : cases) {
        c.proved();
        // The default of -1 keeps a mode that was never stored apart from a stored 0. The running
        // mode is compared as well, since prefs and static field must agree.
        EXPECT_EQ(eng::Prefs::GetInt("VRSystem", -1), c.ulozeno);
        EXPECT_EQ(int(VR_System::VratVR()), c.ulozeno);
    }
    // Held on the left side, the own viewer passes the tests and stores 7. The switch then finds a
    // mode running and stores 0, instead of starting the default viewer.
    eng::Orientation::SetDevice(O::LandscapeLeft);
    menu->ProvedKvortaVRBezTlacitek();
    EXPECT_EQ(eng::Prefs::GetInt("VRSystem"), 7);
    menu->ProvedNastavDefaultniVRsVypinacem();
    EXPECT_EQ(eng::Prefs::GetInt("VRSystem"), 0) << "a switch turns a running mode off";
}

// The button stays visible only when the device is neither a TV nor a Shield and the mode is
// either off or one of the own viewers. Each false row breaks just one of these conditions.
TEST_F(Volba, TheChooserButtonShowsOnPhonesOutsideVRAndWithTheOwnViewers) {
    const struct {
        const char* popis;
        bool tv, shield;
        VR_System::VR vr;
        bool vidim;
    } cases[] = {
        {"phone", false, false, VR_System::VR::Vypnuto, true},
        {"own viewer", false, false, VR_System::VR::KvortaVRTlacitkove, true},
        {"Google viewer", false, false, VR_System::VR::GoogleVRTlacitkove, false},
        {"AR cube", false, false, VR_System::VR::MergeCube, false},
        {"headset", false, false, VR_System::VR::OculusQuest, false},
        {"TV", true, false, VR_System::VR::Vypnuto, false},
        {"Shield", false, true, VR_System::VR::Vypnuto, false},
    };
    for (const auto& c : cases) {
        // Device and mode are written before the new menu's first frame, in which it decides about
        // its button. Each row has a fresh button, so a state left by an earlier row cannot pass
        // for the result.
        hra::PlatformyManager::_tv = c.tv;
        hra::PlatformyManager::_shield = c.shield;
        VR_System::_vr = c.vr;
        eng::GameObject* tlacitko = eng::GameObject::Create("VR");
        auto* m = eng::GameObject::Create("Menu")->AddComponent<VR_Menu>();
        m->VRMenuTlacitko = tlacitko;
        tw.Step();
        EXPECT_EQ(tlacitko->activeSelf(), c.vidim) << c.popis;
    }
}

// The fixture's own menu has already had its first frame without needing a gamepad, so a second
// one is made with the requirement set before it starts. No gamepad scheme is chosen, and the
// running viewer mode must be off one frame later.
TEST_F(Volba, WithoutAGamepadAModeThatNeedsOneIsSwitchedOffAtStart) {
    VR_System::_vr = VR_System::VR::GoogleVRTlacitkove;
    auto* m = eng::GameObject::Create("Menu")->AddComponent<VR_Menu>();
    m->vyzadujeOvladac = true;
    m->nactiScenu = false;
    tw.Step();
    EXPECT_EQ(VR_System::VratVR(), VR_System::VR::Vypnuto);
    EXPECT_TRUE(tw.log().Contains("Nemam gamepad, vypinam VR"));
}

// The game's start-up handing over to its chooser scene on a phone.
class VolbaVInitVR : public ::testing::Test {
protected:
    // Runs the start-up until the menu is reached, at most 30 frames, and only then opens the
    // chooser. The mode is turned off in the static field alone, so the prefs still hold the
    // start's value, which the test uses to prove that a refused choice writes nothing.
    VolbaVInitVR() {
        test::ResetStartupStatics();
        scenes::RegisterGameScenes(tw.world().scenes());
        tw.Load("Init");
        for (int i = 0; i < 30 && Aktivni() != "Menu"; ++i) tw.Step();
        VR_System::_vr = VR_System::VR::Vypnuto;
        eng::SceneManager::LoadScene("InitVR");
        tw.Step(3);
    }
    ~VolbaVInitVR() override { test::ResetStartupStatics(); }
    static std::string Aktivni() { return eng::SceneManager::GetActiveScene().name; }

    test::TestWorld tw;
};

// The same button is pressed twice and only the phone's position differs. In portrait the choice
// ends in a dialog asking for a turn of 90, and both the scene and the stored 35 stay. Held left,
// the choice is accepted.
TEST_F(VolbaVInitVR, PortraitIsAskedToTurnAndLandscapeLeftTakesTheGoogleViewerToTheMenu) {
    ASSERT_EQ(Aktivni(), "InitVR");
    const std::string viewer = std::string(scenes::kVRMenu) + "/Google viewer";
    eng::Orientation::SetDevice(O::Portrait);
    scenes::MenuButton(viewer)->Press();
    tw.Step(3);
    EXPECT_EQ(Dialogy(), std::vector<std::string>{hra::GUILokalizaceManager::instance->LokalizaceLandscapeLeft("90")});
    EXPECT_NE(eng::FindObjectsOfType<hra::DialogOkno>().front()->gameObject().name().find("Potrebuji Landscape"),
              std::string::npos)
        << "in the scene's own window";
    EXPECT_EQ(eng::Prefs::GetInt("VRSystem"), 35) << "the start's mode stays";

    eng::Orientation::SetDevice(O::LandscapeLeft);
    scenes::MenuButton(viewer)->Press();
    // Read directly after the press, with no frame between: the mode must be stored before the
    // scene changes, because the menu that loads next is built from it.
    EXPECT_EQ(eng::Prefs::GetInt("VRSystem"), 1);
    EXPECT_EQ(VR_System::VratVR(), VR_System::VR::GoogleVRTlacitkove);
    tw.Step(3);
    EXPECT_EQ(Aktivni(), "Menu") << "the start-up goes on";
}

}  // namespace
