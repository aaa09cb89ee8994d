// The game camera in the game's own scene: the chase, the VR placement, the cockpit view with
// and without tilt, the turret's inner offset, the AR cube mode, the shakes and the clearing
// of the cockpit view.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "_Skripty/_Engine/Litatko/LitatkoStrileni.h"
#include "engine/core/time.h"
#include "engine/store/prefs.h"
#include "engine/xr/image_tracker.h"
#include "tests/_Skripty/_Engine/Enemy/menu_beh_fixture.h"

namespace menubeh {
namespace {

using hra::ChovaniKamery;
using VR = hra::VR_System::VR;

// Absolute tolerance on each component for positions in plain placement. Tests widen it to 1e-2f
// for angles read back in degrees, and to 1e-3f or 2e-3f where the chase or physics leaves a small
// remainder.
constexpr float kPresnost = 1e-4f;

// Checks each axis apart, so a failure names the axis. Angles are compared as bare numbers with no
// wrap-around: 359.99 against 0 fails although the two directions almost agree. A tolerance of 0
// demands equality.
void ExpectNear(eng::Vector3 a, eng::Vector3 b, float tolerance = kPresnost) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Fixture for the camera tests. Call Nastav before Let, because the view is settled when the run
// starts; Let then starts the run and calms it, and JedenKrok advances physics by a known amount.
// K and Cam read the camera through its static instance on each call, so they stay right after a
// scene reload.
class Kamera : public MenuBeh {
protected:
    // The settings the run's view is chosen from, as the settings panel writes them.
    static void Nastav(bool kabina, bool normal = false, bool horizontal = false, bool vertical = false) {
        // All four keys are written on each call, the ones that are off too, so a test looping
        // over cases cannot inherit a choice from the case before.
        const std::pair<const char*, bool> klice[] = {
            {"KameraKabina", kabina}, {"TiltNormal", normal}, {"TiltHorizontal", horizontal}, {"TiltVertical", vertical}};
        for (const auto& [klic, zapnuto] : klice) {
            eng::Prefs::SetInt(klic, zapnuto);
            eng::Prefs::SetInt(std::string(klic) + "_defaultniNastaven", 1);
        }
    }
    // A run of the mode whose machine hangs still on the spot; nothing comes at it.
    void Let(Mode mode, VR vr = VR::Vypnuto) {
        // Static and read at the start of the run, so it is set before Hraj. The default argument
        // also puts back what an earlier Let in the same test chose.
        hra::VR_System::_vr = vr;
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without a run of its own.
        ASSERT_TRUE(Hraj(mode));
        Ticho();
        Duch();
        hra::Litatko& l = *Engine::soucasneLitatko;
        // With both hovers off the machine stops moving against the body, so positions can be
        // compared and a test can write the hover results itself.
        l.levitaceVyskova.aktivni = false;
        l.levitaceDopredna.aktivni = false;
        tw.Step(3);
    }
    static ChovaniKamery& K() { return *ChovaniKamery::instance; }
    static eng::Transform& Cam() { return K().transform(); }
    // Runs frames until exactly one more physics step has run.
    void JedenKrok() {
        // A frame need not contain a physics step, hence the wait on fixedTime instead of a frame
        // count. The loop ends only when physics time moves, so it must not be called in a paused
        // run.
        const float pred = eng::Time::fixedTime();
        while (eng::Time::fixedTime() == pred) tw.Step();
    }
};

TEST_F(Kamera, TheChaseLagsSidewaysAndUpAt14PerSecondWhileItsDepthIsLockedToTheBody) {
    Let(Mode::Explorer);
    eng::Transform& telo = E().transform();
    // Long enough for the lagging axes to close in on the target, so the jump below starts from a
    // settled camera.
    for (int i = 0; i < 90; ++i) tw.Step();
    ExpectNear(Cam().position(), telo.position() + K().offsetZezadu, 1e-3f);
    ExpectNear(Cam().eulerAngles(), K().offsetRotace, 1e-2f);

    telo.SetPosition(telo.position() + eng::Vector3{3, 2, 5});
    const eng::Vector3 pred = Cam().position();
    // The expected value holds for one step only: after a second one the camera would have covered
    // more of the gap than t.
    JedenKrok();
    const eng::Vector3 cil = telo.position() + K().offsetZezadu;
    // The share of the remaining gap closed in one step. With a step of 0.02 s, for example, t is
    // 0.28, so a 3 unit jump in x moves the camera 0.84 and the 2 units in y move it 0.56.
    const float t = eng::Time::fixedDeltaTime() * 14;
    EXPECT_NEAR(Cam().position().x, pred.x + (cil.x - pred.x) * t, kPresnost);
    EXPECT_NEAR(Cam().position().y, pred.y + (cil.y - pred.y) * t, kPresnost);
    EXPECT_NEAR(Cam().position().z, cil.z, kPresnost) << "depth follows at once";
}

TEST_F(Kamera, InVRTheCameraSitsRigidlyBehindTheBodyAndThenTheMachine) {
    // Set before the scene loads, since the first check is made with no run started and the camera
    // must already be placed for the headset, behind the body.
    hra::VR_System::_vr = VR::OculusQuest;
    Nacti();
    ExpectNear(Cam().position(), E().transform().position() + K().offsetZezaduVR);
    // From here a machine exists and takes over from the body as the anchor. The hover written
    // below keeps the two apart, so the last position check tells which of them the camera
    // follows.
    Let(Mode::Madness, VR::OculusQuest);
    // The hover holds the machine above and ahead of the body.
    Engine::soucasneLitatko->vysledekLevitaceVyskova = 0.3f;
    Engine::soucasneLitatko->vysledekLevitaceDopredna = 0.2f;
    tw.Step();
    JedenKrok();
    // The body still creeps a thousandth of a unit in a step after its placement.
    ExpectNear(Cam().position(), Engine::soucasneLitatko->transform().position() + K().offsetZezaduVR, 2e-3f);
    ExpectNear(Cam().eulerAngles(), K().offsetRotaceVR, 1e-2f);
}

TEST_F(Kamera, TheCockpitViewWithoutTiltSitsInTheMachineLevel) {
    Nastav(true);
    Let(Mode::Explorer);
    EXPECT_TRUE(ChovaniKamery::kameraKabina);
    hra::Litatko& l = *Engine::soucasneLitatko;
    EXPECT_FALSE(l.komponenty.partikly->activeSelf()) << "the flames would fill the view";
    // A roll the camera must not take over: without tilt it has no parent and its angles stay at
    // zero.
    l.transform().SetLocalEulerAngles({0, 0, 30});
    tw.Step();
    EXPECT_EQ(Cam().parent(), nullptr);
    // The eye point's local position is added unrotated, so the 30 degree roll does not swing the
    // camera sideways.
    ExpectNear(Cam().position(), l.transform().position() + l.komponenty.kameraPozice->localPosition());
    ExpectNear(Cam().eulerAngles(), {0, 0, 0}, 1e-2f);
}

TEST_F(Kamera, TheTurretsCockpitNeverTiltsAndItsInnerOffsetFollowsTheAim) {
    // The normal tilt is switched on here on purpose: in Explorer it parents the camera to the
    // cabin, in Cannoneer the camera must stay free.
    Nastav(true, true);
    Let(Mode::Cannoneer);
    hra::Litatko& l = *Engine::soucasneLitatko;
    if (!l.komponenty.strileni) l.komponenty.strileni = l.gameObject().AddComponent<hra::LitatkoStrileni>();
    l.komponenty.strileni->animaceStrana = 0.5f;
    l.komponenty.strileni->animaceVyska = -1;
    tw.Step();
    EXPECT_EQ(Cam().parent(), nullptr);
    // A sideways aim of 0.5 gives 10 degrees about y, and a height aim of -1 gives +20 about x, so
    // the height axis changes sign. After game over the offset returns to zero although the test
    // leaves both aim values as they are.
    ExpectNear(K().komponenty.offset->localEulerAngles(), {20, 10, 0}, 1e-2f);
    E().KonecHryMetoda();
    tw.Step();
    ExpectNear(K().komponenty.offset->localEulerAngles(), {0, 0, 0}, 1e-2f);
}

TEST_F(Kamera, TheTiltRidesTheCabinOncePerRunUntilGameOver) {
    Nastav(true, true);
    Let(Mode::Explorer);
    hra::Litatko& l = *Engine::soucasneLitatko;
    ASSERT_EQ(Cam().parent(), l.kabina.get());
    ExpectNear(Cam().localEulerAngles(), {0, 0, 0}, 1e-2f);
    l.transform().SetLocalEulerAngles({0, 0, 30});
    tw.Step();
    // The camera's own local rotation was zero, so the 30 degrees come purely from its parent, the
    // cabin.
    EXPECT_NEAR(Cam().eulerAngles().z, 30, 1e-2f) << "it tilts with the machine";
    E().KonecHryMetoda();
    tw.Step(3);
    EXPECT_EQ(Cam().parent(), nullptr);
    EXPECT_FALSE(ChovaniKamery::kameraKabina);
}

TEST_F(Kamera, TheTiltChoicesComeFromTheirKeysPerDeviceKind) {
    // vKabine says whether the camera ends up as a child of the cabin. Without a headset the
    // normal key decides and the other two together do nothing; with one, the normal key alone is
    // not enough.
    struct Case {
        VR vr;
        bool normal, horizontal, vertical;
        bool vKabine;
    } cases[] = {
        {VR::Vypnuto, true, false, false, true},  {VR::Vypnuto, false, true, true, false},
        {VR::OculusQuest, true, false, false, false},  // the headset tilts only with a controller or pad
    };
    for (const Case& c : cases) {
        Nastav(true, c.normal, c.horizontal, c.vertical);
        // Each case gets a fresh scene, loaded after its keys are written, so no parenting or run
        // state carries over.
        tw.Load("Menu");
        tw.StepSeconds(0.5);
        Let(Mode::Explorer, c.vr);
        EXPECT_EQ(Cam().parent() == Engine::soucasneLitatko->kabina.get(), c.vKabine) << int(c.vr) << c.normal;
        E().KonecHryMetoda();
        tw.Step();
    }
}

TEST_F(Kamera, TheARCubeModeIgnoresTheCockpitView) {
    // The same settings put the camera into the cabin when VR is off, so the device kind alone
    // makes the difference here.
    Nastav(true, true);
    // Seen by the tracker, so the run is not paused for a lost cube.
    eng::xr::ImageTracker::SetTracking(true);
    Let(Mode::Explorer, VR::MergeCube);
    JedenKrok();
    EXPECT_EQ(Cam().parent(), nullptr);
    ExpectNear(Cam().position(), Engine::soucasneLitatko->transform().position() + K().offsetZezaduVR);
}

TEST_F(Kamera, ALoadAndGameOverClearTheCockpitView) {
    Nastav(true);
    Let(Mode::Explorer);
    EXPECT_TRUE(ChovaniKamery::kameraKabina);
    E().KonecHryMetoda();
    // Checked with no frame in between: game over clears the flag itself, not in a later update.
    EXPECT_FALSE(ChovaniKamery::kameraKabina);
    tw.Load("Menu");
    tw.StepSeconds(0.5);
    Let(Mode::Explorer);
    EXPECT_TRUE(ChovaniKamery::kameraKabina);
    // The second way out: the scene is loaded with the run still going. The flag is static and
    // outlives the scene, so the load has to clear it.
    tw.Load("Menu");
    EXPECT_FALSE(ChovaniKamery::kameraKabina);
}

TEST_F(Kamera, AShakeInVRWobblesTheMachinesShakeTransformAndSettlesOnlyWhenThereIsOne) {
    Let(Mode::Madness, VR::OculusQuest);
    hra::Litatko& l = *Engine::soucasneLitatko;
    // Kept as a plain pointer so the same transform can still be watched once the machine's
    // reference to it is cleared below.
    eng::Transform* model = l.trepani.trepani.get();
    ASSERT_TRUE(model);
    K().ShakeKamery();
    tw.Step(10);
    EXPECT_NE(model->localPosition().x, 0);
    tw.StepSeconds(12);
    EXPECT_EQ(model->localPosition().x, 0);
    EXPECT_EQ(model->localPosition().y, 0);

    l.trepani.trepani = nullptr;
    const eng::Vector3 pred = model->localPosition();
    K().ShakeKamery();
    tw.Step(10);
    // Exact equality: without the reference the shake must not touch the transform at all.
    ExpectNear(model->localPosition(), pred, 0);
}

TEST_F(Kamera, InTheHeadsetTheTiltTurnsTheHeadsetCameraWithTheTrackedObject) {
    // The tracked object stands at (15, 40, 25). Horizontal alone passes on only z, vertical alone
    // only x, and the y turn of 40 comes through only when both are on.
    struct Case {
        bool horizontal, vertical;
        eng::Vector3 uhly;
    } cases[] = {{true, false, {0, 0, 25}}, {false, true, {15, 0, 0}}, {true, true, {15, 40, 25}}};
    for (const Case& c : cases) {
        Nastav(true, false, c.horizontal, c.vertical);
        hra::VR_System::_vr = VR::OculusQuest;
        Nacti();
        // A pad in use lets the headset tilt; the activation's tracked object stands turned.
        eng::GameObject::Create("Pad")->AddComponent<hra::KonfigurujJoystickyNastaveni>()->PouzivamGamepad(true);
        hra::VR_Nastaveni* vr = hra::VR_Nastaveni::instance;
        ASSERT_TRUE(vr) << "the menu's own activation";
        eng::Transform* sledovany = &eng::GameObject::Create("Sledovany")->transform();
        sledovany->SetRotation(eng::Euler(15, 40, 25));
        vr->sledovani.objekt = sledovany;

        Let(Mode::Explorer, VR::OculusQuest);
        eng::Transform& hlava = *hra::VR_Kamera::instance->InstanceTransform();
        EXPECT_EQ(Cam().parent(), Engine::soucasneLitatko->kabina.get());
        ExpectNear(hlava.eulerAngles(), c.uhly, 1e-2f);
        E().KonecHryMetoda();
        // Past the run the scene's rig follow would copy the turned object again.
        vr->sledovani.objekt = nullptr;
        tw.Step();
        // Game over must also undo the turn of the headset camera, or the next view would start
        // crooked.
        ExpectNear(hlava.localEulerAngles(), {0, 0, 0}, 1e-2f);
    }
}

}  // namespace
}  // namespace menubeh
