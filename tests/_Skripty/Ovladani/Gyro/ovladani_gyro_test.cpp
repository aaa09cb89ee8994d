// Steering by the attitude sensor: the angles against the neutral orientation, the
// re-centres, the support test and the settings switch with its first-run default.
#include <gtest/gtest.h>

#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"
#include "_Skripty/Ovladani/Gyro/OvladaniGyroToggle.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/scripted_input.h"
#include "engine/input/sensors.h"
#include "engine/store/prefs.h"
#include "engine/ui/default_controls.h"
#include "scenes/init_dialogs.h"
#include "tests/support/test_world.h"

namespace {

using hra::OvladaniGyro;
using hra::OvladaniGyroSystem;

// The device turned by a scene rotation, as its sensor reports it from the next frame on.
void Natoc(eng::Quaternion q) { eng::ScriptedInput::SetAttitude(eng::RightHandedAttitude(q)); }

// The world member is built before the constructor body runs, so the scripted input is installed
// with a world already standing. The support flag and the VR mode are static and outlive a test,
// hence the resets here and in the destructors.
class Gyro : public ::testing::Test {
protected:
    Gyro() {
        std::string chyba;
        eng::ScriptedInput::Install("", chyba);
        OvladaniGyroSystem::podporovano = false;
        hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
    }
    ~Gyro() override { OvladaniGyroSystem::podporovano = false; }

    // The support test first, as the menu makes it; then the source with the object it turns.
    OvladaniGyro* Zdroj(bool senzor = true) {
        // A reported attitude is what makes the support test succeed. With senzor false nothing is
        // reported, and the source then starts as on a device without the sensor.
        if (senzor) Natoc(eng::Quaternion(1, 0, 0, 0));
        eng::GameObject::Create("OvladaniGyroSystem")->AddComponent<OvladaniGyroSystem>();
        eng::GameObject* go = eng::GameObject::Create("OvladaniGyro");
        auto* g = go->AddComponent<OvladaniGyro>();
        g->gyroObjekt = &eng::GameObject::Create("gyroObjekt", &go->transform())->transform();
        // One step lets the support test and the source start, so tests get a source that already
        // knows the answer.
        tw.Step();
        return g;
    }
    // The value is smoothed at 20 per second, so after a full second what is left of the old value
    // is far below the 0.01 the tests allow.
    void Ustal() { tw.StepSeconds(1); }

    test::TestWorld tw;
};

// The result holds yaw, pitch and roll in x, y and z, and 20 degrees mean full deflection: 10
// gives 0.5, while 30 would give 1.5 and is clamped to 1.
TEST_F(Gyro, AnglesAgainstTheNeutralOrientationGiveTheSteering) {
    const struct {
        const char* popis;
        eng::Quaternion natoceni;
        eng::Vector3 offset;
        eng::Vector3 ocekavano;
    } cases[] = {
        {"held as at calibration", eng::Euler(0, 0, 0), {0, 0, 0}, {0, 0, 0}},
        {"10 degrees right", eng::Euler(0, 10, 0), {0, 0, 0}, {0.5f, 0, 0}},
        {"10 degrees left", eng::Euler(0, -10, 0), {0, 0, 0}, {-0.5f, 0, 0}},
        {"30 degrees right is clamped", eng::Euler(0, 30, 0), {0, 0, 0}, {1, 0, 0}},
        {"level with a pitch offset", eng::Euler(0, 0, 0), {0, 10, 0}, {0, 0.5f, 0}},
        {"nose down", eng::Euler(10, 0, 0), {0, 0, 0}, {0, -0.5f, 0}},
        {"rolled", eng::Euler(0, 0, 10), {0, 0, 0}, {0, 0, -0.5f}},
    };
    OvladaniGyro* g = Zdroj();
    for (const auto& c : cases) {
        Natoc(eng::Quaternion(1, 0, 0, 0));
        // A new attitude is reported only from the next frame on, so this step must come before
        // the calibration below, or the previous case's turn would become neutral.
        tw.Step();
        g->offset = c.offset;
        g->SetAktivni(true);
        Natoc(c.natoceni);
        Ustal();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(g->vysledekJoysticku[i], c.ocekavano[i], 0.01f) << c.popis << " axis " << i;
    }
}

// The raw report of a phone turned right (mirrored: negative about its up axis) steers right
// through the factors; factors that leave the report unmirrored steer the other way.
TEST_F(Gyro, TheFactorsTurnTheRightHandedReportIntoTheScenesTurn) {
    OvladaniGyro* g = Zdroj();
    g->SetAktivni(true);
    // A unit quaternion holds half the angle, so 5 degrees here describe a turn of 10. The scalar
    // part comes first, as in the identity (1, 0, 0, 0).
    const float s = std::sin(5 * eng::Deg2Rad), c = std::cos(5 * eng::Deg2Rad);
    eng::ScriptedInput::SetAttitude(eng::Quaternion(c, 0, -s, 0));
    Ustal();
    EXPECT_NEAR(g->vysledekJoysticku.x, 0.5f, 0.01f);
    // The attitude is unchanged; only the factors differ, so the same report now gives the
    // opposite sign.
    g->multiplyZ = g->multiplyW = 1;
    Ustal();
    EXPECT_NEAR(g->vysledekJoysticku.x, -0.5f, 0.01f);
}

TEST_F(Gyro, TheValueFollowsTheDeviceSmoothly) {
    OvladaniGyro* g = Zdroj();
    g->SetAktivni(true);
    Natoc(eng::Euler(0, 10, 0));
    // After a single step the value must have left 0 but still be short of 0.5. An unsmoothed
    // value would break the upper bound at once.
    tw.Step();
    const float poJednom = g->vysledekJoysticku.x;
    EXPECT_GT(poJednom, 0.05f);
    EXPECT_LT(poJednom, 0.4f) << "smoothed at 20 per second";
    Ustal();
    EXPECT_NEAR(g->vysledekJoysticku.x, 0.5f, 0.01f);
}

TEST_F(Gyro, ARunStartRecentresAndTheGradualRecentreEndsOnTheAttitude) {
    OvladaniGyro* g = Zdroj();
    g->SetAktivni(true);
    Natoc(eng::Euler(0, 25, 0));
    Ustal();
    // 25 degrees would be 1.25, so the value sits at its limit.
    EXPECT_NEAR(g->vysledekJoysticku.x, 1, 0.01f);
    g->NastavGyroOffset();
    Ustal();
    EXPECT_NEAR(g->vysledekJoysticku.x, 0, 0.01f) << "the held attitude is neutral now";

    Natoc(eng::Euler(5, -40, 3));
    // Lets the sensor report the new attitude before the gradual re-centre starts towards it.
    tw.Step();
    g->NastavGyroOffsetAnimace(5);
    EXPECT_TRUE(g->NastavujiGyroOffset());
    tw.Step();
    // gyroOffset is kept in the sensor's right-handed form, so the expected attitude is converted
    // before the angle is taken.
    EXPECT_GT(eng::Angle(g->gyroOffset, eng::RightHandedAttitude(eng::Euler(5, -40, 3))), 0.1f) << "gradual";
    // The bound of 900 steps turns a re-centre that never ends into a failed check instead of a
    // test that hangs.
    for (int i = 0; i < 90 * 10 && g->NastavujiGyroOffset(); ++i) tw.Step();
    EXPECT_FALSE(g->NastavujiGyroOffset());
    EXPECT_LT(eng::Angle(g->gyroOffset, eng::RightHandedAttitude(eng::Euler(5, -40, 3))), 0.1f);
    Ustal();
    EXPECT_NEAR(eng::Magnitude(g->vysledekJoysticku), 0, 0.01f);
}

TEST_F(Gyro, WithoutSupportItStaysOffAndWithoutItsObjectTheValueStays) {
    OvladaniGyro* bez = Zdroj(false);
    eng::GameObject* tlacitko = eng::GameObject::Create("Recentre");
    bez->gyroOffsetTlacitko = tlacitko;
    bez->SetAktivni(true);
    EXPECT_FALSE(bez->Aktivni());
    EXPECT_FALSE(tlacitko->activeSelf());
    EXPECT_EQ(tw.log().Count("OvladaniGyro: Zarizeni nepodporuje gyro, vypinam"), 2) << "at start and now";
    EXPECT_EQ(tw.log().Count("Gyro System: Neni podporovano"), 1);

    // Support is forced on by hand, so the next call is accepted and its effect on the button can
    // be seen.
    OvladaniGyroSystem::podporovano = true;
    tlacitko->SetActive(true);
    bez->SetAktivni(true);
    EXPECT_TRUE(tlacitko->activeSelf()) << "switching on never shows it, nor hides it";
    bez->gyroObjekt = nullptr;
    // A marker value. With its object present, the turn of 10 degrees below would pull it towards
    // 0.5.
    bez->vysledekJoysticku = {0.3f, 0, 0};
    Natoc(eng::Euler(0, 10, 0));
    Ustal();
    EXPECT_EQ(bez->vysledekJoysticku, eng::Vector3(0.3f, 0, 0));
}

class GyroToggle : public Gyro {
protected:
    GyroToggle() {
        // Stored settings outlast a test, so they are cleared to make each one a first run.
        eng::Prefs::DeleteAll();
        hra::PlatformyManager::_tv = false;
        scenes::BuildDialogManager();
        eng::GameObject::Create("GUILokalizaceManager")->AddComponent<hra::GUILokalizaceManager>();
    }
    ~GyroToggle() override {
        hra::PlatformyManager::_tv = false;
        hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
    }
    hra::OvladaniGyroToggle* Prepinac(OvladaniGyro* g, bool vychozi = true) {
        eng::Toggle* t = eng::DefaultControls::CreateToggle(nullptr, "Tilt steering", "Tilt steering");
        // The object is inactive while the component is added and its fields are filled, so the
        // switch cannot start with half of them unset. It starts once the object is activated
        // below.
        t->gameObject().SetActive(false);
        auto* p = t->gameObject().AddComponent<hra::OvladaniGyroToggle>();
        p->toggle = t;
        p->ovladaniGyro = g;
        p->defaultniHodnota = vychozi;
        // Connected before activation, so changes the switch makes to its own toggle while
        // starting also reach Proved.
        t->onValueChanged.AddSceneListener(p, [](hra::OvladaniGyroToggle& c, bool) { c.Proved(); });
        t->gameObject().SetActive(true);
        tw.Step();
        return p;
    }
};

TEST_F(GyroToggle, TheFirstRunDefaultIsWrittenOnceAndTheSwitchCalibratesAtOnce) {
    OvladaniGyro* g = Zdroj();
    hra::OvladaniGyroToggle* p = Prepinac(g);
    EXPECT_EQ(eng::Prefs::GetInt("ovladanigyro"), 1);
    EXPECT_TRUE(p->toggle->isOn());
    p->toggle->SetIsOn(false);
    EXPECT_FALSE(g->Aktivni());
    EXPECT_EQ(eng::Prefs::GetInt("ovladanigyro"), 0);
    EXPECT_TRUE(tw.log().Contains("Gyro: Vypinam okamzite"));
    // A second switch plays the part of a later run: the key exists with the value 0, so the
    // default of 1 must not replace it, and the first-run message stays at one.
    Prepinac(g);
    EXPECT_EQ(eng::Prefs::GetInt("ovladanigyro"), 0) << "the player's choice stays";
    EXPECT_EQ(tw.log().Count("OvladaniGyroToggle: Prvni spusteni, nastavuji defaultni hodnotu"), 1);

    // Against the earlier neutral attitude 15 degrees would steer 0.75. A result of 0 shows that
    // switching on took the held attitude as neutral.
    Natoc(eng::Euler(0, 15, 0));
    tw.Step();
    p->toggle->SetIsOn(true);
    EXPECT_TRUE(g->Aktivni());
    Ustal();
    EXPECT_NEAR(g->vysledekJoysticku.x, 0, 0.01f) << "held as switched on is neutral";
}

TEST_F(GyroToggle, AnUnsupportedDeviceExplainsForFourSecondsAndStoresNothing) {
    OvladaniGyro* g = Zdroj(false);
    hra::OvladaniGyroToggle* p = Prepinac(g);
    // The default is on, yet neither the key nor the toggle is set, so a missing sensor comes
    // before the first-run default.
    EXPECT_FALSE(eng::Prefs::HasKey("ovladanigyro"));
    EXPECT_FALSE(p->toggle->isOn());
    p->toggle->SetIsOn(true);
    // The toggle goes back to off within the call, without waiting for a step.
    EXPECT_FALSE(p->toggle->isOn());
    EXPECT_FALSE(eng::Prefs::HasKey("ovladanigyro"));
    auto okna = eng::FindObjectsOfType<hra::DialogOkno>();
    // Exactly one window: putting the toggle back must not raise a second explanation. The
    // assertion also guards the indexing below.
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(okna[0]->delkaTrvaniZobrazeni, 4);
    EXPECT_EQ(okna[0]->dialogText->text(), hra::GUILokalizaceManager::instance->LokalizacePotrebujesGyroscope());
}

TEST_F(GyroToggle, ItIsHiddenOnATVAndInVR) {
    const struct {
        const char* popis;
        bool tv;
        hra::VR_System::VR vr;
        bool vidim;
    } cases[] = {
        {"phone", false, hra::VR_System::VR::Vypnuto, true},
        {"TV", true, hra::VR_System::VR::Vypnuto, false},
        {"headset", false, hra::VR_System::VR::OculusQuest, false},
        {"AR cube", false, hra::VR_System::VR::MergeCube, false},
    };
    OvladaniGyro* g = Zdroj();
    for (const auto& c : cases) {
        // Both flags are set before the switch is created, because Prepinac steps the world once
        // and the switch decides in that step whether to show itself.
        hra::PlatformyManager::_tv = c.tv;
        hra::VR_System::_vr = c.vr;
        EXPECT_EQ(Prepinac(g)->gameObject().activeSelf(), c.vidim) << c.popis;
    }
}

}  // namespace
