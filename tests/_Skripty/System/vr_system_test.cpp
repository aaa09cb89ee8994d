/*
 * Checks the VR mode and what hangs on it: the static questions asked about it, the way the start
 * goes on to its next scene, and the starting, stopping and recentring of XR. The mode is the
 * static VR_System::_vr, which tests set directly; building a StartupWorld switches it off again
 * and puts simulated values in place of the device and the headset. Waits run out only as the
 * world is stepped, so elapsed seconds can be compared with narrow bounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "engine/platform/orientation.h"
#include "engine/store/prefs.h"
#include "tests/_Skripty/System/startup_fixture.h"

using hra::VR_System;
using VR = hra::VR_System::VR;

namespace {

eng::xr::Simulation Headset(bool present, int initFrames = 3) {
    eng::xr::Simulation s;
    s.headsetPresent = present;
    s.initFrames = initFrames;
    return s;
}

TEST(StartupVRModes, EveryStaticTestOverEveryMode) {
    test::ResetStartupStatics();
    // The pointer type bool (*)() also picks the MamVR without an argument, since there is another
    // that takes a mode. Each set lists the modes that answer true. The values 2 and 99, which no
    // other row lists, still count as VR; the last two rows expect false even for mode 5.
    const std::map<std::string, std::pair<bool (*)(), std::set<int>>> tests = {
        {"MamVR", {&VR_System::MamVR, {1, 4, 5, 6, 7, 8, 20, 30, 35, 40, 50, 60, 2, 99}}},
        {"MamStandaloneVR", {&VR_System::MamStandaloneVR, {20, 30, 35, 8, 40, 60}}},
        {"MamOculus", {&VR_System::MamOculus, {20, 30, 35}}},
        {"MamOculusRift", {&VR_System::MamOculusRift, {20}}},
        {"MamOculusGo", {&VR_System::MamOculusGo, {30}}},
        {"MamOculusQuest", {&VR_System::MamOculusQuest, {35}}},
        {"MamDaydreamVR", {&VR_System::MamDaydreamVR, {8}}},
        {"MamPicoVR", {&VR_System::MamPicoVR, {40}}},
        {"MamPimaxPortalVR", {&VR_System::MamPimaxPortalVR, {50}}},
        {"MamNoloSonic", {&VR_System::MamNoloSonic, {60}}},
        {"MamQuestLike", {&VR_System::MamQuestLike, {35, 20, 50, 60}}},
        {"Mam6DOFVR", {&VR_System::Mam6DOFVR, {35, 20, 8, 50, 60}}},
        {"MamGoLike", {&VR_System::MamGoLike, {30, 40, 8}}},
        {"MamGoogleVR", {&VR_System::MamGoogleVR, {1, 4}}},
        {"MamKvortaVR", {&VR_System::MamKvortaVR, {6, 7}}},
        {"MamBeztlacitkoveVR", {&VR_System::MamBeztlacitkoveVR, {4, 7}}},
        {"MamTlacitkoveVR", {&VR_System::MamTlacitkoveVR, {20, 30, 35, 8, 40, 60, 1, 6, 50}}},
        {"MamMobilniVR", {&VR_System::MamMobilniVR, {1, 4, 6, 7, 50}}},
        {"MamMergeCube", {&VR_System::MamMergeCube, {5}}},
        {"MamMergeCubeVR", {&VR_System::MamMergeCubeVR, {}}},
        {"MamMergeCubePhone", {&VR_System::MamMergeCubePhone, {}}},
    };
    for (int mode : {0, 1, 4, 5, 6, 7, 8, 20, 30, 35, 40, 50, 60, 2, 99}) {
        VR_System::_vr = VR(mode);
        for (const auto& [name, test] : tests)
            EXPECT_EQ(test.first(), test.second.count(mode) == 1) << name << " for mode " << mode;
        EXPECT_EQ(int(VR_System::VratVR()), mode);
        // Asked about the very mode that is set, this form says true even for 0, no VR.
        EXPECT_TRUE(VR_System::MamVR(VR(mode)));
    }
    VR_System::_vr = VR::Vypnuto;
}

// The hand-over of the start-up, from an injected mode, sensor and stored keys.
struct HandOverCase {
    const char* what;
    int mode;
    bool gyroscope;
    bool dialogBezVR;
    int warnedBefore;      // "vrNemamGyroHlaska"
    int runStartedBefore;  // "InitVR_Zobrazeno"
    bool initVRScena;
    const char* scene;     // loaded next
    // Counted from the call of NactiInitVR; the upper bound leaves some room, as time passes in
    // whole frames.
    double minSeconds, maxSeconds;
    bool warning;
};

class StartupHandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(StartupHandOver, GoesOnByItsBranchAfterItsWait) {
    const HandOverCase c = GetParam();
    test::StartupWorld tw;
    eng::SystemInfo::Override(test::Phone(c.gyroscope));
    eng::Prefs::SetInt("vrNemamGyroHlaska", c.warnedBefore);
    eng::Prefs::SetInt("InitVR_Zobrazeno", c.runStartedBefore);
    eng::GameObject::Create("DialogManager")->AddComponent<hra::DialogManager>();
    eng::GameObject::Create("Jazyk")->AddComponent<hra::GUILokalizaceManager>();
    eng::GameObject* system = eng::GameObject::Create("SYSTEM");
    auto* vr = system->AddComponent<VR_System>();
    system->AddComponent<hra::NactiScenuInit>();
    vr->nastaveni.dialogBezVR = c.dialogBezVR;
    vr->nastaveni.initVRScena = c.initVRScena;
    VR_System::_vr = VR(c.mode);
    tw.Step();

    vr->NactiInitVR();
    // Gives -1 when no change comes within 20 s, which the lower bound then rejects, as no row has
    // one below 0.
    double seconds = tw.SecondsUntilSceneChange();
    EXPECT_EQ(tw.Active(), c.scene) << c.what;
    EXPECT_GE(seconds, c.minSeconds) << c.what;
    EXPECT_LE(seconds, c.maxSeconds) << c.what;
    EXPECT_EQ(tw.log().Contains("YOU NEED DEVICE WITH GYROSCOPE"), c.warning) << c.what;
    // A single line shows that the hand-over ran through this call alone and not also from the
    // components' own start.
    EXPECT_EQ(tw.log().Count("VR System [Loaded device name]: "), 1) << c.what;
    if (c.warning) {
        EXPECT_EQ(eng::Prefs::GetInt("vrNemamGyroHlaska"), 1);
    }
}

// Rows 0 and 3 have the same stored values and differ in mode: the headset goes to Menu, the phone
// to InitVR. A phone without the sensor goes to Menu even with InitVR_Zobrazeno at 0, after 12 s
// with the warning or at once when it was already shown. Names are built from the index because
// test names may not hold the spaces and commas of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Branches, StartupHandOver,
    ::testing::Values(
        HandOverCase{"stand-alone headset", 35, true, false, 0, 0, true, "Menu", 0, 0.05, false},
        HandOverCase{"phone without sensor, warning on", 0, false, true, 0, 0, true, "Menu", 12, 12.1, true},
        HandOverCase{"warning shown once ever", 0, false, true, 1, 0, true, "Menu", 0, 0.05, false},
        HandOverCase{"phone that never played opens the chooser", 0, true, false, 0, 0, true, "InitVR", 0, 0.05, false},
        HandOverCase{"phone that played goes on", 0, true, false, 0, 1, true, "Menu", 0, 0.05, false},
        HandOverCase{"phone viewer locks landscape first", 1, true, false, 0, 1, true, "Menu", 3, 3.1, false},
        HandOverCase{"chooser scene off", 0, true, false, 0, 0, false, "Menu", 0, 0.05, false}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(StartupHandOverOrientation, PhoneViewerBranchLocksLandscapeLeft) {
    test::StartupWorld tw;
    eng::Prefs::SetInt("InitVR_Zobrazeno", 1);
    eng::Orientation::Set(eng::ScreenOrientation::Portrait);
    eng::GameObject* system = eng::GameObject::Create("SYSTEM");
    auto* vr = system->AddComponent<VR_System>();
    system->AddComponent<hra::NactiScenuInit>();
    vr->Init();
    EXPECT_EQ(eng::Orientation::current(), eng::ScreenOrientation::Portrait);
    VR_System::_vr = VR::GoogleVRTlacitkove;
    vr->NactiInitVR();
    // Falls within the 3 s this branch waits before loading, so the lock is seen before the next
    // scene comes.
    tw.StepSeconds(1.5);
    EXPECT_EQ(eng::Orientation::current(), eng::ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(tw.log().Contains("VRSystem: Landscape Left"));
    // Ending the restriction brings back Portrait, which was in force before the lock.
    vr->OmezOrientaci(false);
    EXPECT_EQ(eng::Orientation::current(), eng::ScreenOrientation::Portrait);
}

class StartupXR : public ::testing::Test {
protected:
    void SetUp() override {
        tw.Load("Menu");
        eng::GameObject* system = eng::GameObject::Create("SYSTEM");
        vr = system->AddComponent<VR_System>();
        eng::GameObject::Create("DialogManager")->AddComponent<hra::DialogManager>();
        eng::GameObject::Create("Jazyk")->AddComponent<hra::GUILokalizaceManager>();
        loads = 0;
        // Added after Menu was loaded, so the count starts at 0 and leaves out that first load.
        eng::SceneManager::sceneLoaded().AddListener([this](eng::Scene, eng::LoadSceneMode) { ++loads; });
    }
    test::StartupWorld tw;
    VR_System* vr = nullptr;
    int loads = 0;
};

TEST_F(StartupXR, FailedStartSwitchesVROffDeletesTheModeAndReloads) {
    eng::xr::XR::Simulate(Headset(false));
    VR_System::_vr = VR::GoogleVRTlacitkove;
    eng::Prefs::SetInt("VRSystem", 1);
    // The simulated headset is absent, so the start fails; ten steps cover the simulation's
    // default of 3 initialising frames and the reload.
    vr->StartRoutine(vr->StartXR());
    tw.Step(10);
    EXPECT_TRUE(tw.log().Contains("Initializing XR Failed."));
    EXPECT_TRUE(tw.log().Contains("VR IS NOT SUPPORTED ON THIS DEVICE."));
    EXPECT_EQ(VR_System::_vr, VR::Vypnuto);
    EXPECT_FALSE(eng::Prefs::HasKey("VRSystem"));
    EXPECT_EQ(loads, 1) << "the active scene is loaded again";
    EXPECT_EQ(tw.Active(), "Menu");
}

TEST_F(StartupXR, StartWithAHeadsetRunsAndStopRestartForcesVROff) {
    eng::xr::XR::Simulate(Headset(true, 2));
    VR_System::_vr = VR::DaydreamVR;
    vr->StartRoutine(vr->StartXR());
    tw.Step(4);
    EXPECT_TRUE(tw.log().Contains("XR started."));
    EXPECT_TRUE(vr->isPresent());

    // Set by hand so that StopXR(true) has no mode to switch off: it deinitialises but loads
    // nothing.
    VR_System::_vr = VR::Vypnuto;
    vr->StopXR(true);
    EXPECT_TRUE(tw.log().Contains("XR deinitialized."));
    tw.Step();
    EXPECT_EQ(loads, 0) << "with VR already off, stopping only stops";

    // With 0 initialising frames the loader is ready without a step. The mode is on this time, so
    // the same call switches it off and loads the scene again.
    eng::xr::XR::Simulate(Headset(true, 0));
    eng::xr::XR::InitializeLoader();
    VR_System::_vr = VR::DaydreamVR;
    vr->StopXR(true);
    tw.Step();
    EXPECT_EQ(VR_System::_vr, VR::Vypnuto);
    EXPECT_EQ(loads, 1);
}

TEST_F(StartupXR, RecentreOncePerProcessUnlessForced) {
    eng::xr::XR::Simulate(Headset(true, 0));
    eng::xr::XR::InitializeLoader();
    ASSERT_TRUE(eng::xr::XR::isInitializationComplete());
    auto& input = eng::xr::XR::inputSubsystems().at(0);
    vr->XRRecenter(false);
    // Skipped, because the first call has used up the one recentring of the process; true gets
    // past that, giving 2 in all.
    vr->XRRecenter(false);
    EXPECT_EQ(input.recenterCount, 1);
    vr->XRRecenter(true);
    EXPECT_EQ(input.recenterCount, 2);
    EXPECT_EQ(tw.log().Count("VR Nastaveni: Delam XR recenter"), 2);
}

TEST_F(StartupXR, ControllerListsFollowConnectionsNotDisconnections) {
    EXPECT_FALSE(vr->MamKontroler());
    auto left = eng::xr::XR::Connect("Left hand", eng::xr::HeldInHand | eng::xr::Controller | eng::xr::Left |
                                                      eng::xr::TrackedDevice);
    eng::xr::XR::Connect("Headset", eng::xr::HeadMounted | eng::xr::TrackedDevice);
    EXPECT_TRUE(vr->MamKontroler());
    EXPECT_TRUE(vr->MamKontrolerLevy());
    EXPECT_FALSE(vr->MamKontrolerPravy());
    EXPECT_TRUE(vr->MamXRZarizeni(eng::xr::HeadMounted));
    eng::xr::XR::Disconnect(left.id);
    EXPECT_TRUE(vr->MamKontroler()) << "a disconnection does not refresh the lists";
    // The flags are logged in an order of their own, not the one in which they were combined
    // above.
    EXPECT_TRUE(tw.log().Contains("VR System: Ovladac do ruky | Left hand | HeldInHand, TrackedDevice, Controller, Left"));
}

}  // namespace
