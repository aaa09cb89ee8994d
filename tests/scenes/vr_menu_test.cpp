// The game's own scenes in the forced headset mode: the rig made in "Init" and kept for the
// menu, the world-space canvas and its layouts, the rig following the game camera through a
// run and its world shift, the VR settings panel with its first-start default, and the
// canvases' kept walks through the menu and a run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/Ovladani/VR_Ovladani.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/render/screen.h"
#include "engine/store/prefs.h"
#include "engine/xr/vendor_runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/menu/panels.h"
#include "scenes/menu/vr_nastaveni.h"
#include "scenes/register.h"
#include "tests/_Skripty/System/startup_fixture.h"
#include "tests/engine/ui/kept_walk.h"

namespace {

// The constructor plays the real start, from Init into Menu, so each test begins with the rig
// already made and the menu settled. The accessors follow the settings instance without a check,
// and so are valid only once that start has succeeded.
class VRMenu : public ::testing::Test {
protected:
    VRMenu() {
        // The startup state is static and shared between tests, so it is reset both before the
        // scenes load and after the test.
        test::ResetStartupStatics();
        hra::VR_System::naklonVertikalniOffset = 0;
        hra::Engine::playAgainArcade = false;
        scenes::RegisterGameScenes(tw.world().scenes());
        tw.Load("Init");
        // Init hands over to the menu after some frames. The limit of 20 keeps a start that never
        // arrives from hanging the test, and the first test asserts the scene's name.
        for (int i = 0; i < 20 && eng::SceneManager::GetActiveScene().name != "Menu"; ++i) tw.Step();
        tw.Step(5);
    }
    ~VRMenu() override {
        test::ResetStartupStatics();
        hra::VR_System::naklonVertikalniOffset = 0;
    }
    static hra::VR_Nastaveni& N() { return *hra::VR_Nastaveni::instance; }
    static eng::Transform& Rig() { return *N().InstanceKamera(); }
    static eng::Transform& Canvas() { return N().canvas->transform(); }
    // ASSERT_NE leaves the function it stands in, which must return void; the path is printed so
    // that a missing button can be told from the others.
    static void Stiskni(const std::string& cesta) {
        eng::Button* b = scenes::MenuButton(cesta);
        ASSERT_NE(b, nullptr) << cesta;
        b->Press();
    }
    // Goes from the menu through the garage into a started run. The step lets the garage come up
    // before Play is pressed, and the flag is checked because the caller measures a moving
    // machine.
    void Hraj() {
        Stiskni(std::string(scenes::panel::kMenu) + "/Arcade");
        tw.Step();
        Stiskni(std::string(scenes::panel::kGaraz) + "/Play");
        tw.StepSeconds(1.5);
        ASSERT_TRUE(hra::Engine::instance->startHry);
    }

    test::TestWorld tw;
};

TEST_F(VRMenu, TheRigMadeInInitShowsTheMenuOnAWorldSpaceCanvas) {
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name, "Menu");
    ASSERT_NE(hra::VR_Nastaveni::instance, nullptr);
    EXPECT_TRUE(N().Init());
    EXPECT_EQ(Rig().gameObject().name(), "VR Rig(Clone)");
    // A second rig made by the menu would raise this count to 2.
    EXPECT_EQ(eng::FindObjectsOfType<hra::VR_Kamera>().size(), 1u) << "Init's rig, kept";
    EXPECT_EQ(N().canvas->renderMode(), eng::RenderMode::WorldSpace);
    EXPECT_EQ(N().canvas->worldCamera(), hra::VR_Kamera::instance->kamera.get());
    EXPECT_EQ(Canvas().parent(), nullptr) << "the menu layout stands in the world";
    EXPECT_FALSE(eng::GameObject::Find("Main Camera")) << "the scene camera is off";
    EXPECT_EQ(eng::GameObject::Find("KameraVRCerna"), nullptr);
    EXPECT_EQ(eng::xr::VendorRuntime::recenterCount(), 1) << "recentred once, in Init";
    EXPECT_EQ(hra::VR_Kontroler::instance->VratKontrolerOvladani(), hra::VR_Kontroler::VRKontrolerOvladani::NaklonVertikalni)
        << "the headset's default, written by the settings panel as the scene woke";
    EXPECT_EQ(eng::Prefs::GetInt("VRKontrolerOvladani_Nastaveno"), 1);
}

TEST_F(VRMenu, TheRunsPanelTravelsWithTheRigAndTheWorldShiftKeepsTheViewStill) {
    Hraj();
    EXPECT_EQ(Canvas().parent(), &Rig()) << "the Ingame layout";
    // The rig and the machine both move during a run, so the distance between them is compared,
    // not their places in the world.
    const eng::Vector3 odstup = Rig().position() - hra::Engine::instance->transform().position();
    tw.StepSeconds(1);
    EXPECT_NEAR(eng::Distance(Rig().position() - hra::Engine::instance->transform().position(), odstup), 0, 0.5f);
    bool posun = false;
    // Waits at most 5400 frames for the world shift and stops early when the run ends.
    for (int i = 0; i < 90 * 60 && !posun && !hra::Engine::instance->konecHry; ++i) {
        // Taken just before each step, so when the shift's line first appears in the log, the two
        // offsets are exactly one frame apart. A rig left behind by the shift would differ by the
        // whole distance.
        const eng::Vector3 pred = Rig().position() - hra::Engine::instance->transform().position();
        tw.Step();
        posun = tw.log().Contains("Engine: Rebase o");
        if (posun) {
            const eng::Vector3 po = Rig().position() - hra::Engine::instance->transform().position();
            EXPECT_NEAR(eng::Distance(pred, po), 0, 0.5f) << "the view stays behind the machine";
        }
    }
    // A run that ends before reaching the shift also passes, since how far the machine gets is not
    // what is tested.
    EXPECT_TRUE(posun || hra::Engine::instance->konecHry);
}

TEST_F(VRMenu, TheSettingsPanelsPitchButtonsTurnTheTiltsNeutral) {
    Stiskni(std::string(scenes::panel::kMenu) + "/" + scenes::kVRNastaveni);
    tw.Step(2);
    EXPECT_EQ(hra::PanelManager::instance->SoucasnyPanel()->JmenoPanelu(), scenes::kVRNastaveni);
    const std::string panel = scenes::kVRNastaveni;
    // The text is looked up only if the panel's Back button exists; otherwise it stays null and
    // the assertion below stops the test.
    auto* text = scenes::MenuButton(panel + "/Back") ? eng::GameObject::Find("Pitch")->GetComponent<eng::Text>() : nullptr;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "-30");
    for (int i = 0; i < 3; ++i) {
        Stiskni(panel + "/Pitch up");
        tw.Step();
    }
    EXPECT_EQ(text->text(), "-27");
    // The stored value is the change from the default and not the angle itself: three presses
    // store 3, and -30 + 3 gives the -27 shown.
    EXPECT_EQ(eng::Prefs::GetInt("VRKontrolerOvladaniOffset"), 3);
    // The local rotation is compared, since the rig's own turning would be mixed into the world
    // one.
    eng::Transform* offset = hra::VR_Ovladani::instance->kontroler.OffsetOvladace();
    EXPECT_NEAR(eng::Angle(offset->localRotation(), eng::Euler(-27, 0, 0)), 0, 1e-2) << "within the rig";
    Stiskni(panel + "/Back");
    tw.Step(2);
    EXPECT_EQ(hra::PanelManager::instance->SoucasnyPanel()->JmenoPanelu(), scenes::panel::kMenu);
}

// Casts over the whole screen, 40 pixels apart, as kept and after fresh walks.
void ExpectCastsAsFresh() {
    eng::EventSystem* events = eng::EventSystem::current();
    ASSERT_NE(events, nullptr);
    std::vector<std::vector<uitest::CastHit>> kept, fresh;
    // One probe fills both lists, so the same points come in the same order and the lists can be
    // compared whole.
    auto probe = [&](std::vector<std::vector<uitest::CastHit>>& out) {
        for (int y = 0; y < eng::Screen::height(); y += 40)
            for (int x = 0; x < eng::Screen::width(); x += 40) out.push_back(uitest::CastAt(*events, eng::Vector2(x, y)));
    };
    // The kept casts must come first: the single fresh cast after them renews the walks that the
    // second probe then uses.
    probe(kept);
    uitest::FreshCastAt(*events, eng::Vector2(0));
    probe(fresh);
    EXPECT_EQ(kept, fresh);
    // Two lists without a single hit would be equal too, so at least one point has to meet
    // something.
    bool any = false;
    for (const auto& hits : kept) any = any || !hits.empty();
    EXPECT_TRUE(any) << "the probe meets the interface somewhere";
}

// The reticle's casts use what was kept of each canvas's walk, and each frame's layout pass
// passes over what did not change: both as fresh walks would be, through the menu and a run. A
// frame can show a panel after its layout pass, so the pass is run again at the frame's end.
TEST_F(VRMenu, TheCanvasesAreCastAndLaidOutAsFreshWalksWouldThroughTheMenuAndARun) {
    // The layout is checked after every frame, but the casts over the whole screen only once at
    // the end of each batch.
    auto stepAndCheck = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            tw.Step();
            eng::UiSystem::Get().LayOut();
            EXPECT_THAT(uitest::LeftStale(), ::testing::IsEmpty());
        }
        ExpectCastsAsFresh();
    };
    stepAndCheck(3);
    Stiskni(std::string(scenes::panel::kMenu) + "/Arcade");
    stepAndCheck(3);
    Stiskni(std::string(scenes::panel::kGaraz) + "/Play");
    // Waits up to 4 batches of 30 frames, 120 in all, for the run to start, with the checks going
    // on meanwhile.
    for (int i = 0; i < 4 && !hra::Engine::instance->startHry; ++i) stepAndCheck(30);
    ASSERT_TRUE(hra::Engine::instance->startHry);
    // Up to 270 frames of the run, in batches of 45; a crash ends the loop early without failing
    // the test.
    for (int i = 0; i < 6 && !hra::Engine::instance->konecHry; ++i) stepAndCheck(45);
}

}  // namespace
