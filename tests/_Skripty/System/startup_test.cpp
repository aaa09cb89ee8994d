/*
 * Follows the game's start from the Init scene to the next scene and checks what decides the
 * choice: the benchmark, a scene shown once ever, or Menu. Process-wide statics are reset when a
 * StartupWorld is built, and stored integers are set by a test before the step that reads them.
 * Some tests run the whole Init scene, others build a SYSTEM object with just the components they
 * need and call its methods directly. The remaining ones check the platform flags taken from the
 * device and the label sent with the Platforma event.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"
#include "engine/store/prefs.h"
#include "tests/_Skripty/System/startup_fixture.h"

using hra::VR_System;
using VR = hra::VR_System::VR;

namespace {

// Counts lines that hold the text, not occurrences, as the comparison adds 0 or 1 per line. A file
// that cannot be opened gives 0.
int Lines(const std::string& path, const std::string& part) {
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
}

TEST(StartupSequence, InitSceneStartsInOrderAndHandsOverToMenuAfterTwoFrameEnds) {
    test::StartupWorld tw;
    tw.Load("Init");
    EXPECT_EQ(tw.Active(), "Init");
    tw.Step();  // first frame: quality, control scheme, hand-over; the load waits two frame ends
    EXPECT_EQ(tw.Active(), "Init");
    tw.Step();
    EXPECT_EQ(tw.Active(), "Menu");
    EXPECT_EQ(eng::Prefs::GetInt("VRSystem"), 35);
    EXPECT_TRUE(VR_System::MamOculusQuest());

    std::vector<std::string> order = {"VR System: Oculus Quest je vynuceno", "[Device Model]",
                                      "KvalitaSystem: Nastavuji defaultni grafiku", "VR System [Loaded device name]"};
    // One pass through the log: at moves on only when the next expected text turns up, and other
    // lines may lie between. It ends at 4 only if all four texts come in this order.
    std::size_t at = 0;
    for (const auto& line : tw.log().lines())
        if (at < order.size() && line.text.find(order[at]) != std::string::npos) ++at;
    EXPECT_EQ(at, order.size()) << "start-up lines out of order";
    EXPECT_NE(eng::GameObject::Find("SYSTEM"), nullptr) << "the system object survives the load";

    tw.Step(5);
    EXPECT_EQ(Lines(eng::Analytics::FilePath(), "\"Platforma\""), 1);
    EXPECT_EQ(Lines(eng::Analytics::FilePath(), "VR Oculus Quest"), 1);
}

TEST(StartupSequence, SecondInitInTheSameProcessDoesNothing) {
    test::StartupWorld tw;
    tw.Load("Init");
    tw.Step(3);
    ASSERT_EQ(tw.Active(), "Menu");
    // Called on the object that outlived the load. The once-per-process start has already
    // happened, so the hand-over count below must stay at 1.
    hra::NactiScenuInit::instance->Init();
    tw.Step(3);
    EXPECT_EQ(tw.log().Count("VR System [Loaded device name]"), 1);
    EXPECT_EQ(tw.Active(), "Menu");

    tw.Load("Init");  // the start-up scene again: the mode is forced again, the hand-over is not repeated
    tw.Step(5);
    EXPECT_EQ(tw.Active(), "Init");
    EXPECT_EQ(tw.log().Count("VR System: Oculus Quest je vynuceno"), 2);
}

// For both integers -1 stands for a key that is absent, which differs from a stored 0.
struct SceneChoice {
    const char* onceScene;  // scena.nactenaJednou
    int loadedOnceBefore;   // "nactiScenuInit_jednou"
    bool benchmark;
    const char* expected;
    int onceKeyAfter;  // -1: absent
};

class StartupFirstScene : public ::testing::TestWithParam<SceneChoice> {};

TEST_P(StartupFirstScene, ChoosesBenchmarkOnceEverSceneOrMenu) {
    const SceneChoice c = GetParam();
    test::StartupWorld tw;
    if (c.loadedOnceBefore >= 0) eng::Prefs::SetInt("nactiScenuInit_jednou", c.loadedOnceBefore);
    eng::GameObject* system = eng::GameObject::Create("SYSTEM");
    auto* nacti = system->AddComponent<hra::NactiScenuInit>();
    auto* kvalita = system->AddComponent<hra::KvalitaSystem>();
    system->AddComponent<VR_System>();
    nacti->scena.nactenaJednou = c.onceScene;
    kvalita->benchmark.aktivni = c.benchmark;
    // In VR the benchmark would also need benchmark.VR, so the mode is off and benchmark.aktivni
    // alone decides.
    VR_System::_vr = VR::Vypnuto;
    tw.Step();
    nacti->NactiScenu();
    tw.SecondsUntilSceneChange(1);
    EXPECT_EQ(tw.Active(), c.expected);
    if (c.onceKeyAfter < 0) {
        EXPECT_FALSE(eng::Prefs::HasKey("nactiScenuInit_jednou"));
    } else {
        EXPECT_EQ(eng::Prefs::GetInt("nactiScenuInit_jednou"), c.onceKeyAfter);
    }
    EXPECT_EQ(eng::Prefs::GetInt("benchmarkProveden"), c.benchmark ? 1 : 0);
}

// The benchmark goes first and leaves the once key absent, so Tutorial is not used up by it.
// Without it Tutorial is taken while the key is absent or 0, and 1 is then stored; with 1 stored
// the choice falls to Menu. An empty name also means Menu and leaves the key as it was, absent or
// 0.
INSTANTIATE_TEST_SUITE_P(Cases, StartupFirstScene,
                         ::testing::Values(SceneChoice{"", -1, false, "Menu", -1},
                                           SceneChoice{"", 0, false, "Menu", 0},
                                           SceneChoice{"Tutorial", -1, false, "Tutorial", 1},
                                           SceneChoice{"Tutorial", 0, false, "Tutorial", 1},
                                           SceneChoice{"Tutorial", 1, false, "Menu", 1},
                                           SceneChoice{"Tutorial", -1, true, "Benchmark", -1},
                                           SceneChoice{"", -1, true, "Benchmark", -1}));

TEST(StartupFirstSceneAgain, SecondCallLoadsAgainWithoutTheOnceEverScene) {
    test::StartupWorld tw;
    eng::GameObject* system = eng::GameObject::Create("SYSTEM");
    // SYSTEM has to outlive the load of Tutorial, or nacti would be gone before the second call.
    eng::DontDestroyOnLoad(system);
    auto* nacti = system->AddComponent<hra::NactiScenuInit>();
    nacti->scena.nactenaJednou = "Tutorial";
    nacti->NactiScenu();
    tw.SecondsUntilSceneChange(1);
    EXPECT_EQ(tw.Active(), "Tutorial");
    // A direct call is not held to once per process, unlike Init. The first call stored the once
    // key as 1, so Menu is what remains.
    nacti->NactiScenu();
    tw.SecondsUntilSceneChange(1);
    EXPECT_EQ(tw.Active(), "Menu");
}

TEST(StartupBenchmark, NotInVRUnlessAllowedAndNeverTwice) {
    test::StartupWorld tw;
    eng::GameObject* system = eng::GameObject::Create("SYSTEM");
    auto* kvalita = system->AddComponent<hra::KvalitaSystem>();
    system->AddComponent<VR_System>();
    kvalita->benchmark.aktivni = true;
    VR_System::_vr = VR::OculusQuest;
    EXPECT_FALSE(kvalita->TestProvadeniBenchmarku());
    kvalita->benchmark.VR = true;
    EXPECT_TRUE(kvalita->TestProvadeniBenchmarku());
    VR_System::_vr = VR::OculusGo;
    EXPECT_FALSE(kvalita->TestProvadeniBenchmarku()) << "never on the Go";
    VR_System::_vr = VR::Vypnuto;
    hra::PlatformyManager::_shield = true;
    EXPECT_FALSE(kvalita->TestProvadeniBenchmarku());
    // VR and the shield flag are both off now, so the stored 1 is the only reason left to refuse.
    hra::PlatformyManager::_shield = false;
    eng::Prefs::SetInt("benchmarkProveden", 1);
    EXPECT_FALSE(kvalita->TestProvadeniBenchmarku());
}

struct DeviceCase {
    const char* model;
    bool televisionMode;
    bool shield, tv;
};
class StartupPlatformFlags : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(StartupPlatformFlags, ShieldByModelTVByUiMode) {
    const DeviceCase c = GetParam();
    test::StartupWorld tw;
    eng::DeviceInfo d = test::Phone();
    d.model = c.model;
    d.televisionUiMode = c.televisionMode;
    // Replaces the phone set by the world, and must come before Init, which reads the device.
    eng::SystemInfo::Override(d);
    auto* p = eng::GameObject::Create("SYSTEM")->AddComponent<hra::PlatformyManager>();
    p->Init();
    EXPECT_EQ(hra::PlatformyManager::MamShield(), c.shield);
    EXPECT_EQ(hra::PlatformyManager::MamTV(), c.tv);
    EXPECT_EQ(tw.log().Contains("TV aktivovan, gamepad je vynuceny"), c.tv);
    EXPECT_FALSE(tw.log().Contains("abc123")) << "the device id is logged only as a hash";
    EXPECT_TRUE(tw.log().Contains("[Device Model] " + std::string(c.model)));
}

// The flags are independent: the first row sets both, SHIELD Tablet only the shield and Mi Box S
// only the television. Shield in mixed case sets neither.
INSTANTIATE_TEST_SUITE_P(Devices, StartupPlatformFlags,
                         ::testing::Values(DeviceCase{"NVIDIA SHIELD Android TV", true, true, true},
                                           DeviceCase{"SHIELD Tablet", false, true, false},
                                           DeviceCase{"Shield", false, false, false},
                                           DeviceCase{"Mi Box S", true, false, true},
                                           DeviceCase{"Pixel 7", false, false, false}));

TEST(StartupPlatformLabel, LabelByModeAndFlags) {
    test::ResetStartupStatics();
    const std::pair<int, const char*> table[] = {
        {0, "Normal"}, {30, "VR Oculus Go"}, {20, "VR Oculus Rift"}, {35, "VR Oculus Quest"},
        {40, "VR Pico"}, {8, "VR Daydream"}, {50, "VR Pimax Portal"}, {60, "VR Nolo Sonic"},
        {1, "VR Google | Tlacitkove"}, {4, "VR Google | Beztlacitkove"}, {6, "VR Kvorta | Tlacitkove"},
        {7, "VR Kvorta | Beztlacitkove"}, {5, "VR Jina"}};
    for (auto [mode, label] : table) {
        VR_System::_vr = VR(mode);
        EXPECT_EQ(hra::PlatformyManager::StatistikaPlatformy(), label) << mode;
    }
    // The loop ends with mode 5 still set, so VR is switched off before the TV label is tried.
    VR_System::_vr = VR::Vypnuto;
    hra::PlatformyManager::_tv = true;
    EXPECT_EQ(hra::PlatformyManager::StatistikaPlatformy(), "TV");
    hra::PlatformyManager::_tv = false;
}

TEST(StartupPlatformLabel, EventWaitsForTheMenuScene) {
    test::StartupWorld tw;
    eng::GameObject* system = eng::GameObject::Create("SYSTEM");
    system->AddComponent<hra::PlatformyManager>();
    system->AddComponent<hra::NactiScenuInit>();
    eng::DontDestroyOnLoad(system);
    eng::GameObject* analytics = eng::GameObject::Create("OzmoAnalyticsManager");
    analytics->AddComponent<hra::OzmoAnalyticsManager>();
    // Thirty frames outside Menu must not send anything; after Menu is loaded two frames are
    // enough for the single event.
    tw.Step(30);
    EXPECT_EQ(tw.log().Count("Analytics:"), 0);
    tw.Load("Menu");
    tw.Step(2);
    EXPECT_EQ(tw.log().Count("\"Platforma\""), 1);
    EXPECT_TRUE(tw.log().Contains("\"Normal\""));
}

}  // namespace
