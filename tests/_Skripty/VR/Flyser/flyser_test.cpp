// The mounting accessory: the camera pitch offset with its first-run value, the tilt of the
// rig's first child only while mounted, the steering value by mounting, and the second
// accessory's panel; and in the game's scenes on the Go headset its panel and a mounting that
// reloads the menu with the rig tilted.
#include <gtest/gtest.h>

#include "_Skripty/VR/FeelReal/FeelRealSystem.h"
#include "_Skripty/VR/Flyser/FlyserManager.h"
#include "_Skripty/VR/Flyser/FlyserSystem.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/default_controls.h"
#include "engine/xr/xr.h"
#include "scenes/menu/panels.h"
#include "scenes/menu/vr_zobrazeni.h"
#include "scenes/register.h"
#include "tests/_Skripty/System/startup_fixture.h"

namespace {

using hra::FlyserManager;
using hra::FlyserSystem;
using Misto = FlyserSystem::PoziceOvladaceEnum;

// Shared ground for the accessory tests. The members, with the test world among them, are built
// before the constructor body wipes the prefs, so no system or panel component exists yet that
// could have read an older offset or mounting.
class Flyser : public ::testing::Test {
protected:
    Flyser() { eng::Prefs::DeleteAll(); }
    // Creates the system object and runs one frame, so its start-up code is done before a test
    // reads it. Called again after the first object is destroyed, it acts as a restart on whatever
    // the prefs then hold.
    FlyserSystem* System() {
        auto* s = eng::GameObject::Create("FlyserSystem")->AddComponent<FlyserSystem>();
        tw.Step();
        return s;
    }
    // Builds the accessory panel, by default with a camera rig that has one child to tilt. With
    // rig false the caller supplies its own rig and prvni stays null. The text is attached before
    // the two frames run, because tests read what the panel writes into it.
    FlyserManager* Panel(bool rig = true) {
        if (rig) {
            eng::GameObject* r = eng::GameObject::Create("VR Rig");
            r->AddComponent<hra::VR_Kamera>();
            prvni = &eng::GameObject::Create("TrackingSpace", &r->transform())->transform();
        }
        auto* m = eng::GameObject::Create("Accessory")->AddComponent<FlyserManager>();
        m->offsetText = eng::DefaultControls::CreateText(&m->transform(), "", "Camera pitch");
        tw.Step(2);
        return m;
    }

    test::TestWorld tw;
    eng::Transform* prvni = nullptr;
};

// The offset starts at -30 and each call adds its argument, so two calls with 5 give -30 + 5 + 5 =
// -20, in the prefs as well as in the text.
TEST_F(Flyser, TheFirstRunOffsetIsWrittenOnceAndChangesAddUp) {
    FlyserSystem* s = System();
    EXPECT_EQ(s->OffsetKamera(), -30);
    EXPECT_EQ(eng::Prefs::GetFloat("Flyser_nastaveni_OffsetHodnota"), -30);
    EXPECT_EQ(eng::Prefs::GetInt("Flyser_nastaveni_DefaultNastaven"), 1);
    FlyserManager* m = Panel();
    m->ProvedNastaveniOffsetu(5);
    m->ProvedNastaveniOffsetu(5);
    EXPECT_EQ(eng::Prefs::GetFloat("Flyser_nastaveni_OffsetHodnota"), -20);
    EXPECT_EQ(m->offsetText->text(), "-20");
    // The object must be gone at once, so that the next System() is a new instance that has only
    // the prefs to read. They already hold the flag value 1, which is why -20 survives instead of
    // -30.
    eng::DestroyImmediate(&s->gameObject());
    EXPECT_EQ(System()->OffsetKamera(), -20) << "kept, not set back to the first-run value";
}

// The stored integers are the numeric values of the mounting enum: 0 leaves the child untilted,
// while 1, 2 and 3 each expect the same first-run pitch of -30.
TEST_F(Flyser, OnlyAMountedControllerTiltsTheRigsFirstChild) {
    const struct {
        int ulozeno;
        bool naklon;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        // Each row gets its own world and wiped prefs, otherwise the rig and mounting of the row
        // before could decide the result. The mounting is written before the system is created, as
        // it is picked up at start-up and not set through a call.
        test::TestWorld w;
        eng::Prefs::DeleteAll();
        eng::Prefs::SetInt("Flyser_nastaveni", c.ulozeno);
        eng::GameObject::Create("FlyserSystem")->AddComponent<FlyserSystem>();
        eng::GameObject* r = eng::GameObject::Create("VR Rig");
        r->AddComponent<hra::VR_Kamera>();
        eng::Transform* t = &eng::GameObject::Create("TrackingSpace", &r->transform())->transform();
        auto* m = eng::GameObject::Create("Accessory")->AddComponent<FlyserManager>();
        m->offsetText = eng::DefaultControls::CreateText(&m->transform(), "", "Camera pitch");
        w.Step(2);
        EXPECT_EQ(int(FlyserSystem::instance->PoziceOvladace()), c.ulozeno);
        const eng::Quaternion ocekavano = c.naklon ? eng::Euler(-30, 0, 0) : eng::Quaternion(1, 0, 0, 0);
        EXPECT_NEAR(eng::Angle(t->rotation(), ocekavano), 0, 0.01f) << c.ulozeno;
        EXPECT_EQ(m->offsetText->text(), "-30") << "shown in any case";
    }
}

// The rig here has no child, so there is nothing to tilt. The change must still be saved, -30 - 5
// = -35, and the skipped tilt shows only in the log.
TEST_F(Flyser, ARigWithoutAFirstChildKeepsTheOffsetAndSaysSo) {
    eng::Prefs::SetInt("Flyser_nastaveni", 1);
    System();
    eng::GameObject::Create("VR Rig")->AddComponent<hra::VR_Kamera>();
    FlyserManager* m = Panel(false);
    m->ProvedNastaveniOffsetu(-5);
    EXPECT_EQ(eng::Prefs::GetFloat("Flyser_nastaveni_OffsetHodnota"), -35);
    EXPECT_TRUE(tw.log().Contains("FlyserManager: rig nema prvniho potomka, naklon kamery vynechan"));
}

TEST_F(Flyser, TheSteeringValueUndoesTheMountingsRotation) {
    eng::GameObject::Create("VR_Kontroler")->AddComponent<hra::VR_Kontroler>();
    FlyserSystem* s = System();
    FlyserManager* m = Panel();
    // Straight lines replace the panel's curves, so an input of 45 gives 0.5 and the result can be
    // compared directly with a vector component.
    m->prubeh.nahoruDolu = eng::AnimationCurve::Linear(-90, -1, 90, 1);
    m->prubeh.naklon = eng::AnimationCurve::Linear(-90, -1, 90, 1);
    const eng::Quaternion ovladac = hra::VR_Kontroler::instance->OrientaceOvladace();
    // Right and left are mirror images: the pitch of -17 is shared and the other two angles swap
    // sign. The middle mounting has no rotation to undo.
    const struct {
        Misto misto;
        eng::Quaternion montaz;
    } cases[] = {{Misto::Prava, eng::Euler(-17, -41, 42)},
                 {Misto::Leva, eng::Euler(-17, 41, -42)},
                 {Misto::Stredni, eng::Quaternion(1, 0, 0, 0)}};
    for (const auto& c : cases) {
        s->SetPoziceOvladace(c.misto);
        const eng::Quaternion o = ovladac * eng::Inverse(c.montaz);
        const eng::Vector3 v = m->VratHodnotu();
        // The curves map +-90 degrees onto +-1.
        EXPECT_NEAR(v.x, (o * eng::Vector3(-1, 0, 0)).y, 1e-4f) << int(c.misto);
        EXPECT_NEAR(v.y, (o * eng::Vector3(0, 0, 1)).y, 1e-4f) << int(c.misto);
        EXPECT_EQ(v.z, 0);
    }
    // The loop ended on the middle mounting, so this value is the one that must come back
    // unchanged after switching off. Another row added last would change the reference but not the
    // rule.
    const eng::Vector3 stredni = m->VratHodnotu();
    s->SetPoziceOvladace(Misto::Vypnuto);
    EXPECT_EQ(m->VratHodnotu(), stredni) << "off keeps the last orientation";
}

// The battery text starts as 85% so that a dash can only come from the component. Text and connect
// calls are set up while the object is inactive, and the dash is expected right after activation,
// without a frame in between.
TEST_F(Flyser, TheSecondAccessoryIsNeverConnected) {
    eng::GameObject::Create("FeelRealSystem")->AddComponent<hra::FeelRealSystem>();
    auto* m = eng::GameObject::Create("Accessory")->AddComponent<hra::FeelRealManager>();
    m->gameObject().SetActive(false);
    m->baterie = eng::DefaultControls::CreateText(nullptr, "85%", "Battery Value");
    m->ProvedPripojeniBluetooth();
    m->ProvedPripojeniWiFi();
    m->gameObject().SetActive(true);
    EXPECT_FALSE(hra::FeelRealSystem::instance->Pripojeno());
    EXPECT_EQ(m->baterie->text(), "-");
}

// The game's scenes with the Go headset's mode set after the start, which forces the Quest's.
class FlyserNaGo : public ::testing::Test {
protected:
    // Runs the real start-up for at most 30 frames, until the menu is the active scene. The mode
    // is then written straight into the static field and the menu loaded again, so that its rig
    // and panels are built under that mode.
    FlyserNaGo() {
        test::ResetStartupStatics();
        scenes::RegisterGameScenes(tw.world().scenes());
        tw.Load("Init");
        for (int i = 0; i < 30 && eng::SceneManager::GetActiveScene().name != "Menu"; ++i) tw.Step();
        hra::VR_System::_vr = hra::VR_System::VR::OculusGo;
        eng::SceneManager::LoadScene("Menu");
        tw.Step(5);
    }
    // The headset mode lives in a static field that outlasts the world, so without this reset it
    // would leak into later tests of the same process.
    ~FlyserNaGo() override { test::ResetStartupStatics(); }
    // Presses a button by its path and gives the menu three frames to react. A failed ASSERT
    // leaves only this helper, not the calling test, so later checks there still run.
    void Stiskni(const std::string& cesta) {
        eng::Button* b = scenes::MenuButton(cesta);
        ASSERT_NE(b, nullptr) << cesta;
        ASSERT_TRUE(b->gameObject().activeInHierarchy()) << cesta;
        b->Press();
        tw.Step(3);
    }
    // Finds the rig's first child anew on each call, null when there is no rig. Mounting reloads
    // the menu and replaces the rig, so a pointer kept from before the press must not be used
    // afterwards.
    static eng::Transform* Prostor() {
        eng::Transform* rig = hra::VR_Nastaveni::instance ? hra::VR_Nastaveni::instance->InstanceKamera() : nullptr;
        return rig ? rig->GetChild(0) : nullptr;
    }

    test::TestWorld tw;
};

// Follows one mounting from the button through the prefs and the reload to the tilt: 1 is stored,
// the reloaded menu has the right-hand mounting, and the child stands at -30. One press of pitch
// up adds 5 and turns the rig at once to -25, with no second reload needed.
TEST_F(FlyserNaGo, MountRightIsStoredReloadsTheMenuAndTiltsTheRig) {
    ASSERT_NE(Prostor(), nullptr);
    EXPECT_EQ(Prostor()->name(), "TrackingSpace");
    EXPECT_NEAR(eng::Angle(Prostor()->localRotation(), eng::Quaternion(1, 0, 0, 0)), 0, 0.01f) << "not mounted yet";
    Stiskni(std::string(scenes::panel::kMenu) + "/" + scenes::kPrislusenstvi);
    Stiskni(std::string(scenes::kPrislusenstvi) + "/Mount right");
    EXPECT_EQ(eng::Prefs::GetInt("Flyser_nastaveni"), 1);
    tw.Step(5);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Menu");
    EXPECT_EQ(FlyserSystem::instance->PoziceOvladace(), Misto::Prava);
    ASSERT_NE(Prostor(), nullptr);
    EXPECT_NEAR(eng::Angle(Prostor()->rotation(), eng::Euler(-30, 0, 0)), 0, 0.01f);
    Stiskni(std::string(scenes::panel::kMenu) + "/" + scenes::kPrislusenstvi);
    Stiskni(std::string(scenes::kPrislusenstvi) + "/Camera pitch up");
    EXPECT_NEAR(eng::Angle(Prostor()->rotation(), eng::Euler(-25, 0, 0)), 0, 0.01f);
}

}  // namespace
