// The run controller from the scene's start to the moment a run flies.
#include <functional>

#include "_Skripty/Frameworks/Dialog/DialogZprava.h"
#include "_Skripty/Reklama/ReklamaManager.h"
#include "_Skripty/_Engine/Engine/Hangar.h"
#include "engine/render/particles.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "tests/_Skripty/_Engine/Engine/engine_fixture.h"

namespace enginetest {
namespace {

using EngineStart = EngineScena;

// Each row loads the scene twice. The first load only creates the singletons the row's lambda may
// need, the lambda then sets the flags, and the second load is the scene start under test. The
// rows with two flags fix the precedence: the first event beats the second, and the garage beats
// the menu.
TEST_F(EngineStart, FirstPanelIsChosenFromTheStaticsKeptOverTheReload) {
    const struct {
        const char* popis;
        std::function<void()> nastav;
        const char* panel;  // "" = every panel hidden
        Mode mode;
    } cases[] = {
        {"nothing pending", [] {}, "Mise nebo Arkady", Mode::Explorer},
        {"first event", [] { hra::EngineEvent::KOTHAktivni = true; }, "Eventy", Mode::KOTH},
        {"second event", [] { hra::EngineEvent::MoSAktivni = true; }, "Eventy", Mode::MOS},
        {"both events: the first wins",
         [] { hra::EngineEvent::KOTHAktivni = hra::EngineEvent::MoSAktivni = true; }, "Eventy", Mode::KOTH},
        {"mission back to its menu",
         [] {
             hra::EngineMise::hrajuMise = true;
             // This call needs a living LevelSystem, which is why the scene is loaded once before
             // the row's lambda runs. With hrajuMise alone the start hides every panel; this extra
             // request turns the same flag into the "Mise" panel.
             hra::LevelSystem::instance->SetDoMenu(true);
         },
         "Mise", Mode::Explorer},
        {"mission", [] { hra::EngineMise::hrajuMise = true; }, "", Mode::Explorer},
        {"back to the garage", [] { hra::EngineArkady::garaz = true; }, "Garaz", Mode::Explorer},
        {"back to the menu", [] { hra::EngineArkady::menu = true; }, "Mise nebo Arkady", Mode::Explorer},
        {"garage before menu", [] { hra::EngineArkady::garaz = hra::EngineArkady::menu = true; }, "Garaz",
         Mode::Explorer},
        {"play again", [] { Engine::playAgainArcade = true; }, "Ingame", Mode::Explorer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        // Static flags outlive a scene load, so without this reset the flags of the row before
        // would choose this row's panel.
        VycistiStatiky();
        Nacti();
        c.nastav();
        // Sampled before the second load, because that start clears the request it honours. It is
        // true only in the row with both flags: the garage is honoured there and the menu request
        // must stay pending. With the menu flag alone it is false, since that request is used up.
        bool menuCekalo = hra::EngineArkady::menu && hra::EngineArkady::garaz;
        Nacti();
        if (*c.panel) {
            EXPECT_EQ(Panel(), c.panel);
            EXPECT_TRUE(PanelAktivni(c.panel));
        } else {
            for (const char* p : kPanely) EXPECT_FALSE(PanelAktivni(p)) << p;
            EXPECT_FALSE(hra::EngineGarage::instance->popisky.offset->gameObject().activeSelf());
            EXPECT_FALSE(E().UI.animatorTmaveKraje->activeSelf());
        }
        EXPECT_EQ(Engine::mode, c.mode);
        EXPECT_FALSE(hra::EngineArkady::garaz) << "an honoured request is cleared";
        EXPECT_EQ(hra::EngineArkady::menu, menuCekalo) << "only the honoured request is cleared";
        // Checked in every row, so the mission row also shows that its menu request does not last
        // beyond one start.
        EXPECT_EQ(hra::LevelSystem::instance->DoMenu(), false);
    }
}

// Each row brackets the start between two instants: startHry must still be false at pred and have
// its final value at po. Arcade starts between 0.9 and 1.1 s after Play, a mission between 1.9 and
// 2.1 s. The row with time scale 0 has the same limits as plain arcade, which proves that the
// delay ignores game time.
TEST_F(EngineStart, DelayedStartWaitsRealTimeAndAGameOverMeanwhileGivesNoFlight) {
    const struct {
        const char* popis;
        bool mise;
        float timeScale;
        double konecPo;  // < 0: no game over
        double pred, po;
        bool leti;
    } cases[] = {
        {"arcade", false, 1, -1, 0.9, 1.1, true},
        {"mission", true, 1, -1, 1.9, 2.1, true},
        {"arcade under a pause", false, 0, -1, 0.9, 1.1, true},
        {"game over while waiting", false, 1, 0.5, 0.9, 3.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        VycistiStatiky();
        Nacti();
        Zaparkuj();
        hra::EngineMise::hrajuMise = c.mise;
        int blokTest = 0;
        // Counts how often the start calls the hook: once for a run that flies, not at all after a
        // game over. It captures a local of this iteration by reference, so it must not be called
        // once the iteration has ended.
        Engine::prostredi.blokDestroyTest = [&blokTest] { ++blokTest; };
        // Set before Play, so the whole delay passes under this scale.
        eng::Time::SetTimeScale(c.timeScale);
        E().Play();
        // Play lowers muzuStart at once, long before startHry rises. Between the two the
        // controller is neither in its menu nor flying.
        EXPECT_FALSE(E().muzuStart) << "the delayed start has begun";
        // Time already spent since Play, so that pred and po stay measured from the press. In the
        // game over row 0.5 s pass first, then 0.9 - 0.5 = 0.4 s up to pred, then 2.1 s up to po
        // at 3.0 s.
        double ubehlo = 0;
        if (c.konecPo >= 0) {
            tw.StepSeconds(c.konecPo);
            E().konecHry = true;
            ubehlo = c.konecPo;
        }
        tw.StepSeconds(c.pred - ubehlo);
        EXPECT_FALSE(E().startHry);
        tw.StepSeconds(c.po - c.pred);
        EXPECT_EQ(E().startHry, c.leti);
        EXPECT_EQ(blokTest, c.leti ? 1 : 0);
        // The position check below needs game time to run. At scale 0 the machine of the paused
        // row could not have moved, although its run has started.
        eng::Time::SetTimeScale(1);
        tw.StepSeconds(0.5);
        // Compared with leti rather than just expected to be true, so the row with the game over
        // must also stay where it was.
        EXPECT_EQ(Tr().position().z > 1, c.leti) << "z " << Tr().position().z;
    }
}

// Play without a current machine does not fail but waits for one. The test presses twice during
// that wait and once more during the delay that follows, and uses nabehAnimace as a counter of
// preparations.
TEST_F(EngineStart, SecondPlayWhileTheMachineIsAwaitedStartsOneRun) {
    // A sensitivity other than 1 is needed here: preparing scales nabehAnimace by it, and with a
    // factor of 1 a second preparation would leave no trace.
    eng::Prefs::SetFloat(kKlicCitlivost, 2);
    Nacti();
    // With its collider on, the garage trigger could make a parked machine current by itself and
    // end the wait too early.
    hra::EngineGarage::instance->collider->SetEnabled(false);
    Engine::soucasneLitatko = nullptr;
    E().Play();
    E().Play();
    tw.Step(5);
    EXPECT_TRUE(E().muzuStart) << "still waiting for a machine in the garage";
    hra::Litatko* l = Zaparkuj();
    tw.Step(2);
    EXPECT_FALSE(E().muzuStart);
    // Preparing takes the value from 2 to 2 * 2 = 4. Had each of the two waiting presses prepared
    // the machine, the factor would have been applied twice.
    EXPECT_FLOAT_EQ(l->rychlost.nabehAnimace, 2 * 2.f) << "the machine was prepared once";
    // This press falls into the delayed start, when muzuStart is already false. It must neither
    // prepare the machine again nor disturb the start, so the value is still 4 at the end.
    E().Play();
    tw.StepSeconds(1.1);
    EXPECT_TRUE(E().startHry);
    EXPECT_FLOAT_EQ(l->rychlost.nabehAnimace, 4.f);
}

// Several modes share a collection: Destroyer and Cannoneer play the Attacker's, MOS plays that of
// KOTH. Explorer alone has the factor 0.8, and Madness alone passes false to the light hook.
TEST_F(EngineStart, EachModeStartsItsMusicAndLight) {
    const struct {
        Mode mode;
        const char* kolekce;
        float nasobic;
        bool menSvetlo;
    } cases[] = {
        {Mode::Explorer, "Explorer", 0.8f, true}, {Mode::Madness, "Madness", 0.6f, false},
        {Mode::Destroyer, "Attacker", 0.6f, true}, {Mode::Attacker, "Attacker", 0.6f, true},
        {Mode::Cannoneer, "Attacker", 0.6f, true}, {Mode::Horizon, "Horizon", 0.6f, true},
        {Mode::Defender, "Defender", 0.6f, true},  {Mode::KOTH, "KOTH", 0.6f, true},
        {Mode::MOS, "KOTH", 0.6f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        VycistiStatiky();
        // Play refuses an event mode while no event runs, so both event rows need a flag. The
        // first event's flag is enough for MOS too.
        hra::EngineEvent::KOTHAktivni = c.mode == Mode::KOTH || c.mode == Mode::MOS;
        Nacti();
        Zaparkuj()->typ = c.mode;
        // Written after the load because the scene start picks a mode itself. In the MOS row the
        // flag above makes it pick KOTH, which has to be replaced here.
        Engine::mode = c.mode;
        // Starts at -1, which no bool converts to, so a hook that was never called fails the
        // comparison in either case.
        int svetlo = -1;
        Engine::prostredi.menSvetlo = [&svetlo](bool men) { svetlo = men; };
        E().Play();
        ASSERT_TRUE(hra::HudbaManager::instance);
        EXPECT_EQ(hra::HudbaManager::instance->PosledniKolekce(), c.kolekce);
        EXPECT_FLOAT_EQ(hra::HudbaManager::instance->HlasitostNasobic(), c.nasobic);
        EXPECT_EQ(svetlo, int(c.menSvetlo));
        EXPECT_EQ(Panel(), "Ingame");
    }
}

// Covers two ways into a run. Normally Play itself prepares the machine and lets the others linger
// for about 2 s; with play again pending, the garage trigger has done that work before Play is
// pressed and the others vanish at once.
TEST_F(EngineStart, PlayPreparesTheCurrentMachineAndSendsTheOthersAway) {
    const struct {
        bool playAgain;
        double druheZije;  // the other machine is still there this long after Play
    } cases[] = {{false, 1.9}, {true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playAgain);
        VycistiStatiky();
        eng::Prefs::SetFloat(kKlicCitlivost, 1.5f);
        eng::Prefs::SetInt(kKlicInvert, 1);
        eng::Prefs::SetFloat("Obtiznost", 0.5f);
        // Has to be set before the load, because the garage trigger acts on it as soon as a
        // machine stands in it.
        Engine::playAgainArcade = c.playAgain;
        Nacti();
        hra::Litatko* l = Zaparkuj();
        // With play again pending the garage trigger has started the run already.
        if (!c.playAgain) l->transform().SetLocalPosition({0.7f, 0.2f, 0.1f});
        // Held through a Ref because the object is destroyed while the test still asks about it;
        // the Ref then tests false.
        eng::Ref<hra::Litatko> druhe = Stroj("Druhe");
        E().Play();
        EXPECT_TRUE(l->Aktivni());
        EXPECT_EQ(l->gameObject().tag(), "Player");
        EXPECT_FLOAT_EQ(l->transform().position().x, 0);
        // Play centres the machine sideways, from 0.7 to 0, but keeps its height of 0.2. In the
        // other row the machine was never moved, so both are 0.
        EXPECT_FLOAT_EQ(l->transform().position().y, c.playAgain ? 0 : 0.2f);
        EXPECT_FLOAT_EQ(l->rychlost.nabehAnimace, 2 * 1.5f);
        EXPECT_FLOAT_EQ(l->RychlostLetu(), kLet * Engine::nasobicVelikost);
        // The base speed must be scaled together with the current one.
        EXPECT_FLOAT_EQ(l->RychlostLetuZakladni(), kLet * Engine::nasobicVelikost);
        EXPECT_FLOAT_EQ(E().rychlostZataceni, kZataceni * Engine::nasobicVelikost);
        EXPECT_FLOAT_EQ(E().citlivost, 1.5f);
        // A stored invert setting of 1 becomes a factor of -1 for the steering.
        EXPECT_FLOAT_EQ(E().invertControl, -1);
        EXPECT_FLOAT_EQ(E().obtiznost, 0.5f);
        EXPECT_FALSE(Engine::playAgainArcade);
        EXPECT_FALSE(hra::EngineGarage::instance->collider->enabled()) << "the garage trigger is off for the run";
        if (c.playAgain) {
            EXPECT_FALSE(druhe) << "the garage's own start sent the other machine away at once";
            continue;
        }
        ASSERT_TRUE(druhe);
        // These four checks describe the time between Play and the removal: the other machine
        // still exists, but it is inactive, has lost its tag and its parent, and its collider is
        // off, so it takes no part in the run.
        EXPECT_FALSE(druhe->Aktivni());
        EXPECT_EQ(druhe->gameObject().tag(), "Untagged");
        EXPECT_EQ(druhe->transform().parent(), nullptr);
        EXPECT_FALSE(druhe->GetComponent<eng::Collider>()->enabled());
        if (c.druheZije > 0) tw.StepSeconds(c.druheZije);
        // Together with the next step this brackets the removal: still there after 1.9 s, gone
        // after 2.1 s.
        EXPECT_TRUE(druhe);
        tw.StepSeconds(0.2);
        EXPECT_FALSE(druhe) << "the other machine is gone";
        EXPECT_TRUE(Stroj("Explorer"));
    }
}

// The first press never flies a locked machine. On the headset it only tells the player to go on
// playing and the machine stays locked; outside VR it unlocks the machine, and the next press
// flies it.
TEST_F(EngineStart, LockedMachineStartsNoRun) {
    const struct {
        VR vr;
        const char* zprava;
        bool odemceno;
    } cases[] = {
        {VR::OculusQuest, "PLAY MISSIONS TO UNLOCK", false},
        {VR::Vypnuto, "YOU HAVE A NEW MACHINE NOW!", true},
    };
    Nacti();
    eng::GameObject::Create("ReklamaRewardManager")->AddComponent<hra::ReklamaRewardManager>();
    for (const auto& c : cases) {
        SCOPED_TRACE(hra::VRNazev(c.vr));
        VycistiStatiky();
        // Set after the statics are reset and before the load, so the scene already starts in this
        // mode.
        hra::VR_System::_vr = c.vr;
        Nacti();
        auto* koupeni = Zaparkuj()->GetComponent<hra::LitatkoKoupeni>();
        // Both flags are lowered, so that the machine counts neither as won nor as owned by
        // default.
        koupeni->ziskano = koupeni->ziskanoDefault = false;
        // Drops the messages of the load and of the row before, so that the expected text can come
        // only from this press.
        tw.log().Clear();
        E().Play();
        // Longer than the 1 s delay of an arcade start, so a run begun by mistake would show in
        // startHry.
        tw.StepSeconds(1.5);
        EXPECT_TRUE(tw.log().Contains(c.zprava));
        EXPECT_TRUE(E().muzuStart) << "the scene stays in its menu";
        EXPECT_FALSE(E().startHry);
        EXPECT_EQ(koupeni->ziskano, c.odemceno);
        // An unlock is also written to the protected store, under the machine's name.
        EXPECT_EQ(eng::ProtectedPrefs::GetInt("Explorer"), c.odemceno ? 1 : 0);
        E().Play();
        tw.StepSeconds(1.1);
        EXPECT_EQ(E().startHry, c.odemceno) << "an unlocked machine flies at the next press";
    }
}

TEST_F(EngineStart, EventModeWithoutARunningEventOnlyShowsItsMessage) {
    Nacti();
    auto* zprava = hra::EngineEvent::instance->gameObject().AddComponent<hra::DialogZprava>();
    zprava->text = "NO EVENT NOW";
    hra::EngineEvent::instance->dialogNemohuPustit = zprava;
    Zaparkuj();
    // Neither event flag is on, so the mode alone asks for an event. The refusal must leave
    // muzuStart true, or the player could not press again.
    Engine::mode = Mode::MOS;
    E().Play();
    tw.StepSeconds(1.2);
    EXPECT_TRUE(tw.log().Contains("NO EVENT NOW"));
    EXPECT_TRUE(E().muzuStart);
    EXPECT_FALSE(E().startHry);
}

// Has no fixture, so it registers the scene and clears the statics itself, before and after.
TEST(EngineGarageTrigger, ParkedMachineBecomesCurrentWithItsType) {
    test::TestWorld tw;
    VycistiStatiky();
    tw.Register("Hra", StavScenu);
    // Deliberately not the parked machine's type: only then does Explorer at the end prove that
    // the trigger wrote the mode.
    Engine::mode = Mode::Horizon;
    tw.Load("Hra");
    tw.Step(5);
    ASSERT_TRUE(Engine::soucasneLitatko);
    EXPECT_EQ(Engine::soucasneLitatko->gameObject().name(), "Explorer") << "the machine beside stays out";
    EXPECT_EQ(Engine::mode, Mode::Explorer);
    VycistiStatiky();
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A scene builder takes no arguments, so a test hands its wish over through this variable. It must
// be set before the load that should see it.
bool vseSplneno = false;

// The game scene in miniature with the second machine locked in the scene, fade bars and a
// level menu manager that has yet to initialise.
void StavScenuSeZamcenym() {
    Engine* engine = StavScenu();
    auto* druhe = engine->komponenty.litatkaParent->Find("Druhe")->GetComponent<hra::LitatkoKoupeni>();
    druhe->ziskano = druhe->ziskanoDefault = false;
    engine->UI.zatmivackaPruhy = eng::GameObject::Create("Zatmivacka");
    auto* levely = eng::FindObjectOfType<hra::LevelManager>(true);
    // Keeps the unlocking of all machines waiting until a test raises the flag itself.
    levely->init = false;
    levely->vseSplneno = vseSplneno;
}

// On the stand-alone headset unless a test says otherwise.
class EngineStartVse : public EngineScena {
protected:
    EngineStartVse() {
        hra::VR_System::_vr = VR::OculusQuest;
        tw.Register("HraZamceno", StavScenuSeZamcenym);
    }
    ~EngineStartVse() override {
        // Unlocking writes these keys to the store. Left behind, they could hand later tests
        // machines that are already unlocked.
        eng::ProtectedPrefs::DeleteKey("Druhe");
        eng::ProtectedPrefs::DeleteKey("Explorer");
        vseSplneno = false;
    }

    void NactiZamceno() {
        tw.Load("HraZamceno");
        tw.Step();
    }
    // Looks the machine up on each call, because a reload replaces the object. A machine of that
    // name must exist, as the result is dereferenced unchecked.
    hra::LitatkoKoupeni& Druhe() { return *Stroj("Druhe")->GetComponent<hra::LitatkoKoupeni>(); }
};

// The store is read on the headsets; with every level done each scene start unlocks every
// machine, once the level menu manager has initialised.
TEST_F(EngineStartVse, AllLevelsDoneUnlocksEveryMachineAtEachSceneStart) {
    const struct {
        const char* popis;
        bool vseSplneno;
        bool odemceno;
    } cases[] = {{"levels left to play", false, false}, {"every level done", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            eng::ProtectedPrefs::DeleteKey("Druhe");
            vseSplneno = c.vseSplneno;
            NactiZamceno();
            // Three more frames with init still false show that the start waits for the manager,
            // however long that takes, instead of reading vseSplneno too early.
            tw.Step(3);
            EXPECT_FALSE(Druhe().ziskano) << "not before the level manager has initialised";
            hra::LevelManager::instance->init = true;
            tw.Step();
            EXPECT_EQ(Druhe().ziskano, c.odemceno);
            EXPECT_EQ(eng::ProtectedPrefs::GetInt("Druhe"), c.odemceno ? 1 : 0);
        }
    }
}

TEST_F(EngineStartVse, SpeedParticlesPlayOnlyForMachinesOfSpeed80AndMore) {
    hra::VR_System::_vr = VR::Vypnuto;
    // 79.9 and 80 stand on either side of the limit, and 80 itself belongs to the machines with
    // particles.
    for (float let : {79.9f, 80.f, 150.f}) {
        SCOPED_TRACE(let);
        Nacti();
        auto* partikly = eng::GameObject::Create("Partikly Rychlost")->AddComponent<eng::ParticleSystem>();
        // The particles must be silent before Play, so that isPlaying can only come from the start
        // of the flight.
        partikly->playOnAwake = false;
        partikly->Stop();
        E().komponenty.partiklyRychlost = partikly;
        Zaparkuj()->rychlost.let = let;
        E().Play();
        tw.StepSeconds(0.9);
        EXPECT_FALSE(partikly->isPlaying()) << "not before the flight";
        tw.StepSeconds(0.2);
        ASSERT_TRUE(E().startHry);
        EXPECT_EQ(partikly->isPlaying(), let >= 80);
    }
}

// The delayed start waits 1 s, then while a hangar reports the controller off-centre up to 4 s
// more of real time.
TEST_F(EngineStartVse, HangarHoldsTheStartWhileTheControllerIsOffCentreForAtMost4s) {
    const struct {
        const char* popis;
        bool hangar;
        double odchylenDo;  // real seconds after Play; 0: centred
        double start;
    } cases[] = {
        {"no hangar", false, 0, 1},
        {"centred", true, 0, 1},
        {"centred after 2.5 s", true, 2.5, 2.5},
        {"off-centre all along", true, 60, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        Nacti();
        hra::Hangar* hangar = nullptr;
        if (c.hangar) {
            hangar = eng::GameObject::Create("Hangar")->AddComponent<hra::Hangar>();
            hangar->zarovani.panel = eng::GameObject::Create("Zarovnani");
            // Hidden first, so that finding it active after Play shows that Play opened it.
            hangar->zarovani.panel->SetActive(false);
            hangar->ovladacOdchylen = c.odchylenDo > 0;
        }
        Zaparkuj();
        E().Play();
        if (hangar) {
            EXPECT_TRUE(hangar->zarovani.panel->activeSelf()) << "the alignment panel shows in VR";
        }
        double t = 0;
        // Counts frame by frame until the flight begins. The cap of 8 s lies beyond the longest
        // allowed wait of 5 s, so a start that never comes ends in a failed comparison and not in
        // an endless loop.
        for (; t < 8 && !E().startHry; t += test::kFrame) {
            if (hangar && t >= c.odchylenDo) hangar->ovladacOdchylen = false;
            tw.Step();
        }
        // The tolerance leaves room for the frames between a condition coming true and the start
        // noticing it.
        EXPECT_NEAR(t, c.start, 0.05);
        if (hangar) eng::Destroy(&hangar->gameObject());
    }
}

// The steps add up to 0.45, 0.55, 0.95 and 1.05 s. The first pair brackets the hiding in VR, the
// second pair the hiding outside it.
TEST_F(EngineStartVse, FadeInShowsTheBarsForASecondOutsideVrAndHidesThemAfterHalfOfOneInVr) {
    for (VR vr : {VR::Vypnuto, VR::OculusQuest}) {
        SCOPED_TRACE(hra::VRNazev(vr));
        hra::VR_System::_vr = vr;
        NactiZamceno();
        eng::GameObject* pruhy = E().UI.zatmivackaPruhy.get();
        EXPECT_EQ(pruhy->activeSelf(), true) << "shown outside VR, in VR left as the scene has them";
        // Stops game time, so bars that fade by it would never disappear.
        eng::Time::SetTimeScale(0);
        tw.StepSeconds(0.45);
        EXPECT_TRUE(pruhy->activeSelf());
        tw.StepSeconds(0.1);
        EXPECT_EQ(pruhy->activeSelf(), vr == VR::Vypnuto) << "in VR hidden after 0.5 s of real time";
        tw.StepSeconds(0.4);
        EXPECT_EQ(pruhy->activeSelf(), vr == VR::Vypnuto);
        tw.StepSeconds(0.1);
        EXPECT_FALSE(pruhy->activeSelf()) << "after 1 s, also while the game is paused";
        eng::Time::SetTimeScale(1);
    }
}

}  // namespace
}  // namespace enginetest
