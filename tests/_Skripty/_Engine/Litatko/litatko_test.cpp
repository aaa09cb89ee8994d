// The flying machine in the run controller's scene: its speed per mode over time, what a
// contact does by mode and tag, and its unlock state by platform.
#include <gtest/gtest.h>

#include <string>

#include "_Skripty/Reklama/ReklamaManager.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/_Engine/Engine/EnginePast.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "_Skripty/_Engine/Litatko/LitatkoKoupeni.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "scenes/menu/animations.h"
#include "scenes/vr.h"
#include "engine/xr/tracking.h"
#include "tests/_Skripty/_Engine/Engine/engine_fixture.h"

namespace {

using namespace enginetest;

// Let loads the scene afresh and takes off, so references to a machine or hand from an earlier
// flight are stale after it. Obstacles and the hand have to be created after Let for the same
// reason.
class LitatkoLet : public EngineScena {
protected:
    // The headset's right hand points; its anchor records the haptics.
    eng::xr::HandController& PravaRuka() {
        // The rig has to exist before a controller can be connected to it, and two steps pass
        // before the anchor is read, so that the connection has reached the hand.
        eng::Instantiate(scenes::VRRigTemplate());
        scenes::BuildVRKontroler();
        eng::xr::XR::Connect("Right", eng::xr::kHandController | eng::xr::Right);
        tw.Step(2);
        return *hra::VR_Kamera::instance->oculusRift.rightHandAnchor->GetComponent<eng::xr::HandController>();
    }

    // Flies in `mode` (the events run while their flag is on) and returns the machine.
    hra::Litatko& Let(Mode mode) {
        // Both event flags are off while the scene loads, so no event is running at that point.
        // The flag of the wanted event goes on between loading and take-off, because the flight
        // depends on it.
        hra::EngineEvent::KOTHAktivni = hra::EngineEvent::MoSAktivni = false;
        Nacti();
        hra::EngineEvent::KOTHAktivni = mode == Mode::KOTH;
        hra::EngineEvent::MoSAktivni = mode == Mode::MOS;
        Vzlet(mode);
        return *Engine::soucasneLitatko;
    }
    // A static box with the tag a little ahead of the flying body.
    void Prekazka(const char* tag) {
        eng::GameObject* go = eng::GameObject::Create("Prekazka");
        go->SetTag(tag);
        // The centre is 3 ahead along the flight axis and the box is 0.5 deep, so its near face is
        // 2.75 away. It is wide and high enough that a body flying straight cannot miss it.
        go->transform().SetPosition(Tr().position() + eng::Vector3(0, 0, 3));
        go->AddComponent<eng::BoxCollider>()->SetSize({3, 3, 0.5f});
    }
};

// The machine's speed setting in world scale. The speeds below are this base plus the growth,
// which is not scaled.
constexpr float kZaklad = kLet * Engine::nasobicVelikost;

// Growth is added on top of an unchanged base speed. Forty seconds are enough for every cap in the
// table: Madness needs 170 / 5 = 34 s, Horizon 200 / 6 and the events 100 / 3, both about 33.3 s.
// A rate of 0 means constant speed.
TEST_F(LitatkoLet, SpeedGrowsByModeToItsCapAndDefenderSlowsToAStop) {
    const struct {
        Mode mode;
        float rust;  // per second
        float strop;
    } cases[] = {
        {Mode::Explorer, 0, 0},  {Mode::Madness, 5, 170}, {Mode::Destroyer, 0, 0}, {Mode::Attacker, 0, 0},
        {Mode::Cannoneer, 0, 0}, {Mode::Horizon, 6, 200}, {Mode::KOTH, 3, 100},    {Mode::MOS, 3, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::JmenoModu(c.mode));
        hra::Litatko& l = Let(c.mode);
        // Take-off may already have added a fraction of a second of growth, so it is measured and
        // subtracted to keep the ten-second check exact.
        float zacatek = l.RychlostLetu() - kZaklad;
        EXPECT_NEAR(zacatek, 0, c.rust * 0.2f) << "the growth starts with the flight";
        tw.StepSeconds(10);
        // The tolerance is two frames of growth, plus a small constant so that the modes without
        // growth do not demand exact equality.
        EXPECT_NEAR(l.RychlostLetu() - kZaklad - zacatek, c.rust * 10, c.rust * 2 * test::kFrame + 1e-3f);
        tw.StepSeconds(30);
        EXPECT_FLOAT_EQ(l.RychlostLetu(), kZaklad + c.strop) << "the growth stops at its cap";
        EXPECT_FLOAT_EQ(l.RychlostLetuZakladni(), kZaklad);
    }
    // Defender loses 10 per second from 70, so three seconds take off 30 and it stands still after
    // seven. The two waits add up to 7.5 s, which also proves that the speed stops at zero instead
    // of turning negative.
    hra::Litatko& defender = Let(Mode::Defender);
    EXPECT_NEAR(defender.RychlostLetu(), 70, 2) << "a fixed start, whatever the machine's own speed";
    float predtim = defender.RychlostLetu();
    tw.StepSeconds(3);
    EXPECT_NEAR(predtim - defender.RychlostLetu(), 30, 0.3f);
    tw.StepSeconds(4.5);
    EXPECT_EQ(defender.RychlostLetu(), 0) << "stopped after 7 s, not below";
    EXPECT_EQ(Rb().velocity().z, 0);
}

// The trap multiplies the base alone by 1.5; the growth reached so far is added unscaled and
// stands still while the trap is active. It resumes from the same value, so two more seconds in
// Madness add 10.
TEST_F(LitatkoLet, FastTrapFliesHalfAsFastAgainWhileTheGrowthPauses) {
    hra::Litatko& l = Let(Mode::Madness);
    tw.StepSeconds(4);
    // Four seconds at 5 per second give about 20. The lower bound makes sure there is real growth
    // to pause, otherwise the equality below would prove little.
    float rust = l.zrychlovani;
    ASSERT_GT(rust, 15);
    hra::EnginePast::instance->aktivniPast = hra::EnginePast::Typ::RychlyLet;
    tw.StepSeconds(3);
    EXPECT_FLOAT_EQ(l.zrychlovani, rust);
    EXPECT_FLOAT_EQ(l.RychlostLetu(), rust + kZaklad * 1.5f);
    hra::EnginePast::instance->aktivniPast = hra::EnginePast::Typ::Vypnuto;
    tw.StepSeconds(2);
    EXPECT_NEAR(l.zrychlovani, rust + 10, 0.2f) << "the growth goes on where it paused";
    EXPECT_NEAR(l.RychlostLetu(), kZaklad + l.zrychlovani, 0.1f);
}

// The same tag can mean opposite things: "Enemy" ends an Explorer or Defender run but not a
// Destroyer one, while "Untagged" ends Destroyer and leaves Defender flying. Pickups, traps, shots
// and debris are passed through in the modes listed.
TEST_F(LitatkoLet, ContactEndsTheRunByModeAndTag) {
    const struct {
        Mode mode;
        const char* tag;
        bool konec;
    } cases[] = {
        {Mode::Explorer, "Untagged", true},  {Mode::Explorer, "Enemy", true},    {Mode::Attacker, "Zed", true},
        {Mode::Destroyer, "Enemy", false},   {Mode::Destroyer, "Untagged", true}, {Mode::Defender, "Enemy", true},
        {Mode::Defender, "Untagged", false}, {Mode::Defender, "Past", false},    {Mode::Madness, "Past", false},
        {Mode::Madness, "Sbirani", false},   {Mode::Horizon, "Zrychleni", false}, {Mode::Explorer, "Strela", false},
        {Mode::Explorer, "Rozbity", false},  {Mode::Cannoneer, "EnemyTest", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Engine::JmenoModu(c.mode)) + " " + c.tag);
        Let(c.mode);
        tw.log().Clear();
        Prekazka(c.tag);
        tw.StepSeconds(1);
        if (!c.konec) {
            // Rules out a run that goes on merely because the machine was held up at the obstacle
            // or never got to it.
            EXPECT_GT(Tr().position().z, 4) << "flown through";
        }
        EXPECT_EQ(E().konecHry, c.konec);
        EXPECT_EQ(E().startHry, !c.konec);
        // The message names the tag and then the object that was hit, for example "Enemy |
        // Prekazka". A Defender run ends on an enemy without this message, so that mode is
        // excluded here.
        EXPECT_EQ(tw.log().Contains(std::string("Konec hry [Litatko]: ") + c.tag + " | Prekazka"),
                  c.konec && c.mode != Mode::Defender);
    }
}

TEST_F(LitatkoLet, CrashEndsTheRunOnceWithOneShakeAndOneVibration) {
    Let(Mode::Explorer);
    // Built after the flight has begun, since Let loads the scene anew; it has to be there before
    // the crash to record the vibration.
    eng::xr::HandController& ruka = PravaRuka();
    Prekazka("Untagged");
    tw.StepSeconds(1);
    ASSERT_TRUE(E().konecHry);
    // Both ways of ending a run are called again after the crash. Neither may repeat the message,
    // the shake or the vibration.
    Engine::soucasneLitatko->UkonciHru();
    E().KonecHryMetoda();
    tw.Step();
    EXPECT_EQ(tw.log().Count("Konec hry [Litatko]: Untagged | Prekazka"), 1);
    int konec = 0;
    // Compares whole lines, because the crash message also begins with "Konec hry" and a search
    // for part of a line would count it too.
    for (const auto& line : tw.log().lines()) konec += line.text == "Konec hry";
    EXPECT_EQ(konec, 1) << "the run ended once";
    EXPECT_EQ(hra::ChovaniKamery::instance->PocetShake(), 1);
    EXPECT_EQ(ruka.haptics.count, 1);
    EXPECT_FLOAT_EQ(ruka.haptics.amplitude, 0.2f);
    EXPECT_FLOAT_EQ(ruka.haptics.duration, 0.6f);
    auto* collider = Engine::soucasneLitatko->GetComponent<eng::Collider>();
    EXPECT_FALSE(collider->isTrigger()) << "the wreck collides";
}

// The lean follows the steering at nabehAnimace x the sensitivity per second, and the run start
// has already multiplied nabehAnimace by the sensitivity; it mirrors with the traps and the
// invert toggle, and Horizon does not pitch. The engine sings with the steering at time scale 1.
TEST_F(LitatkoLet, LeanFollowsTheSteeringAtItsRateAndTheEngineSingsWithIt) {
    using Past = hra::EnginePast::Typ;
    // The axes differ in sign and size so that a swap would show. Both leans still move equally
    // fast, because the steering sets the target and not the rate: at a rate of 2, after 0.2 s
    // they are near 0.4 and -0.4, short of 1 and -0.5.
    const eng::Vector2 volant{1, -0.5f};
    const struct {
        const char* popis;
        Mode mode;
        float citlivost;
        bool invert;
        Past past;
        float strana, vyska;  // "Strana" and "Vyska" as shares of the two lean values
    } cases[] = {
        {"explorer", Mode::Explorer, 1, false, Past::Vypnuto, 1, 1},
        {"half sensitivity", Mode::Explorer, 0.5f, false, Past::Vypnuto, 1, 1},
        {"inverted", Mode::Attacker, 1, true, Past::Vypnuto, 1, -1},
        {"horizontal mirror", Mode::Madness, 1, false, Past::PretocHorizontalne, -1, 1},
        {"vertical mirror, inverted", Mode::Explorer, 1, true, Past::PretocVertikalne, 1, 1},
        {"horizon keeps level", Mode::Horizon, 1, false, Past::Vypnuto, 1, 0},
    };
    // Euler angles come back as 0 to 360, so a lean of -10 degrees reads as 350. This turns it
    // back into a signed angle.
    auto stupne = [](float a) { return a > 180 ? a - 360 : a; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        // Stored before Let, because the start of the run takes the sensitivity into the lean
        // rate.
        eng::Prefs::SetFloat(kKlicCitlivost, c.citlivost);
        eng::Prefs::SetInt(kKlicInvert, c.invert ? 1 : 0);
        hra::Litatko& l = Let(c.mode);
        // The lean is measured on this child, because the animation turns the model and not the
        // machine that carries it.
        eng::Transform& model = eng::GameObject::Create("Model", &l.transform())->transform();
        l.animator = l.gameObject().AddComponent<eng::Animator>();
        l.animator->SetController(scenes::MachineLean());
        l.au = l.gameObject().AddComponent<eng::AudioSource>();
        hra::EnginePast::instance->aktivniPast = c.past;
        Volant(volant);
        tw.StepSeconds(0.2);
        // The steering reaches the machine a frame or two after it is set.
        const float rychlost = l.rychlost.nabehAnimace * c.citlivost, zpozdeni = 2.5f * rychlost * float(test::kFrame);
        // The sensitivity enters twice, once at the run start and once per frame, so 0.5 gives a
        // rate of 2 x 0.25 = 0.5 and not 1.
        EXPECT_FLOAT_EQ(rychlost, 2 * c.citlivost * c.citlivost);
        EXPECT_NEAR(l.animaceStrana, 0.2f * rychlost, zpozdeni);
        EXPECT_NEAR(l.animaceVyska, -0.2f * rychlost, zpozdeni);
        // The machine's own lean values stay unmirrored; the sign is applied on the way to the
        // animator. The vertical trap and the invert toggle each flip the pitch, so together they
        // cancel out.
        EXPECT_NEAR(l.animator->GetFloat("Strana"), c.strana * l.animaceStrana, 1e-5f);
        EXPECT_NEAR(l.animator->GetFloat("Vyska"), c.vyska * l.animaceVyska, 1e-5f);
        eng::Vector3 naklon = eng::EulerAngles(model.localRotation());
        EXPECT_NEAR(stupne(naklon.z), -c.strana * l.animaceStrana * scenes::kNaklonStrana, 0.05f) << "Strana";
        EXPECT_NEAR(stupne(naklon.x), -c.vyska * l.animaceVyska * scenes::kNaklonVyska, 0.05f) << "Vyska";
        // The pitch uses the size of both axes regardless of sign: (0.5 + 1) x 0.8 + 0.8 = 2.
        EXPECT_NEAR(l.au->pitch(), (0.5f + 1) * 0.8f + 0.8f, 1e-4f);
        eng::Time::SetTimeScale(0.5f);
        tw.Step();
        EXPECT_LE(l.au->pitch(), 0.1f + 1e-6f)
            << "slow motion and pauses take it down to a source's lowest pitch once the process has run a second";
        // The time scale is global, so it has to be back at 1 before the next case flies and
        // measures its rates.
        eng::Time::SetTimeScale(1);
    }
}

TEST_F(LitatkoLet, GarageMachinesHoverAndGlideAndTheFarOnesAreNotDrawn) {
    Nacti();
    hra::Litatko* l = Stroj("Druhe");
    // The curve rises from 0 to 0.5 and is run through at speed 0.5, so one pass takes two
    // seconds. After one second it is halfway, at 0.25; after 2.05 s it has wrapped to 0.025 of
    // the curve, a height of about 0.013.
    l->levitaceVyskova = {true, eng::AnimationCurve::Linear(0, 0, 1, 0.5f), 0.5f};
    tw.StepSeconds(1);
    EXPECT_NEAR(l->transform().localPosition().y, 0.25f, 0.02f) << "half way along the curve after 1 s at 0.5";
    tw.StepSeconds(1.05);
    EXPECT_LT(l->transform().localPosition().y, 0.05f) << "the curve starts over";
    // The shift is subtracted from x: -30 takes the machine up to 35, and the later +30 brings it
    // back to 5. The flag chooses between gliding and jumping.
    l->PosunLitatko(-30, true);
    tw.StepSeconds(3);
    EXPECT_NEAR(l->transform().position().x, 35, 0.1f) << "glided to its new place";
    EXPECT_EQ(l->stavViditelnosti, std::optional<bool>(false)) << "beyond 19.8 from the camera";
    l->PosunLitatko(30, false);
    EXPECT_NEAR(l->transform().position().x, 5, 1e-3f) << "moved at once";
    // The jump changes the position at once, but whether the machine is drawn is decided in a
    // step.
    tw.Step();
    EXPECT_EQ(l->stavViditelnosti, std::optional<bool>(true));
}

// The advert manager is reached through a static pointer that would outlive the test's world, so
// it is cleared before the base class is torn down.
class LitatkoOdemceni : public EngineScena {
protected:
    ~LitatkoOdemceni() override { hra::ReklamaManager::instance = nullptr; }
};

// On a headset a missing value counts as locked, just like a stored 0, unless the scene itself
// unlocks the machine. On phones without adverts the stored value is ignored and the machine is
// open; turning adverts on makes it count again.
TEST_F(LitatkoOdemceni, UnlockStateIsReadOnlyOnHeadsetsAndWhereAdvertsAreOn) {
    const struct {
        const char* nazev;
        VR vr;
        bool reklamy;
        int ulozeno;  // -1: nothing stored
        bool veScene;
        bool odemceno;
    } cases[] = {
        {"headset, stored 0", VR::OculusQuest, false, 0, false, false},
        {"headset, nothing stored", VR::OculusQuest, false, -1, false, false},
        {"headset, stored 1", VR::OculusQuest, false, 1, false, true},
        {"headset, unlocked in the scene", VR::OculusQuest, false, 0, true, true},
        {"phone, stored 0", VR::Vypnuto, false, 0, false, true},
        {"phone viewer, stored 0", VR::GoogleVRTlacitkove, false, 0, false, true},
        {"phone with adverts on, stored 0", VR::Vypnuto, true, 0, false, false},
    };
    Nacti();
    auto* manager = eng::GameObject::Create("ReklamaManager")->AddComponent<hra::ReklamaManager>();
    tw.Step();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nazev);
        hra::VR_System::_vr = c.vr;
        manager->SetDeaktivace(!c.reklamy);
        // Deleting the key differs from storing 0, so both states get a case of their own. The key
        // equals the name given to the machine object below.
        if (c.ulozeno < 0) eng::ProtectedPrefs::DeleteKey("Zamceny");
        else eng::ProtectedPrefs::SetInt("Zamceny", c.ulozeno);
        eng::GameObject* zamek = eng::GameObject::Create("Zamek");
        // Set up while inactive, so the machine wakes with its scene values.
        eng::GameObject* go = eng::GameObject::Create("Zamceny");
        go->SetActive(false);
        auto* k = go->AddComponent<hra::LitatkoKoupeni>();
        k->ziskano = c.veScene;
        k->zamek = zamek;
        // Activation wakes the component, which settles the unlock state and the sign right away,
        // so the checks need no step.
        go->SetActive(true);
        EXPECT_EQ(k->ziskano, c.odemceno);
        EXPECT_EQ(zamek->activeSelf(), !c.odemceno) << "the lock sign shows exactly while locked";
        if (c.vr == VR::OculusQuest) {
            // Locking again falls back to the scene's value: the machine opened by a stored 1
            // becomes locked, the one unlocked in the scene does not.
            k->UzamkniLitatko();
            EXPECT_EQ(k->ziskano, c.veScene) << "a machine unlocked in the scene stays unlocked";
        }
        eng::Destroy(go);
        eng::Destroy(zamek);
        tw.Step();
    }
}

}  // namespace
