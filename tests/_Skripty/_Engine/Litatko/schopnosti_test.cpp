// The turbo and the slow motion of the machines in the game's own menu scene: their timings, the
// recharge that blocks both, the pause that ends a slow motion, and the inputs that start them.
#include <gtest/gtest.h>

#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/EngineSchopnosti.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "_Skripty/_Engine/Litatko/LitatkoSchopnosti.h"
#include "engine/audio/audio_source.h"
#include "tests/_Skripty/_Engine/Enemy/menu_beh_fixture.h"

namespace {

using hra::EngineSchopnosti;
using hra::LitatkoSchopnosti;
using menubeh::Mode;
using hra::Engine;

// S and ES dereference their targets without a check, so the tests call them after Let has put a
// machine in flight.
class Schopnosti : public menubeh::MenuBeh {
protected:
    // The music source slow motion pitches; "Init" brings it in the game.
    void Hudba() {
        // Pitch reads HudbaManager::instance->audioSource with no null check, so the source has to
        // be attached and assigned before a test asks for the pitch.
        eng::GameObject* go = eng::GameObject::Create("HudbaManager");
        auto* zdroj = go->AddComponent<eng::AudioSource>();
        go->AddComponent<hra::HudbaManager>()->audioSource = zdroj;
    }
    // A run that flies nowhere and touches nothing.
    void Let(Mode mode = Mode::Explorer) {
        Hudba();
        // ASSERT_TRUE returns without a value, which is why Let has to be void. It ends Let alone
        // and not the test that called it.
        ASSERT_TRUE(Hraj(mode));
        Ticho();
        Duch();
        tw.Step();
        // Taken before an ability is used, so this is the physics step at normal speed. The slow
        // motion tests expect the step to be this value times the time scale.
        puvodniKrok = eng::Time::fixedDeltaTime();
    }
    LitatkoSchopnosti& S() { return *Engine::soucasneLitatko->komponenty.schopnosti; }
    EngineSchopnosti& ES() { return *EngineSchopnosti::instance; }
    // The on-screen button held for one frame, as a click holds it.
    void Klik(void (EngineSchopnosti::*drz)(bool)) {
        (ES().*drz)(true);
        // The frame has to run while the flag is true. Setting and clearing it with no step
        // between would leave no frame in which the machine could see the press.
        tw.Step();
        (ES().*drz)(false);
    }
    float Pitch() { return hra::HudbaManager::instance->audioSource->pitch(); }
    bool Zobrazeno(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }
    bool LampyATlacitka() {
        const auto& v = hra::EngineKokpit::instance->vlastnosti;
        return Zobrazeno(ES().UI.tlacitkoTurbo) && Zobrazeno(ES().UI.tlacitkoZpomaleni) && Zobrazeno(v.kontrolkaTurbo) &&
               Zobrazeno(v.kontrolkaZpomaleni);
    }
    // The control scheme "Init" brings, with the gamepad in use.
    void PadVeHre() {
        if (!hra::KonfigurujJoystickyNastaveni::instance)
            eng::GameObject::Create("KonfigurujJoystickyNastaveni")->AddComponent<hra::KonfigurujJoystickyNastaveni>();
        hra::KonfigurujJoystickyNastaveni::instance->PouzivamGamepad(true);
    }
    int NejdePrehrano() { return hra::EngineZvuky::instance->turboNejde.prehrano; }
    float Cas() { return float(eng::Time::time()); }

    float puvodniKrok = 0;
};

TEST_F(Schopnosti, TheTurboRisesHoldsFallsAndIsReadyAgainSeventeenSecondsLater) {
    Let();
    ASSERT_TRUE(LampyATlacitka());
    Klik(&EngineSchopnosti::TurboTouch);
    // The press frame already added its step.
    const float start = Cas() - float(test::kFrame);
    // The value -1 means "not seen yet". Each moment is stored at its first occurrence, and one
    // that never comes stays -1 and fails its check below.
    float vrchol = -1, konec = -1, pripraveno = -1, maximum = 0;
    bool skrytoBehem = true;
    // The expected total is 0.9 s of turbo plus 17 s until ready, or 17.9 s, so the 20 s limit
    // leaves about two seconds to spare and still ends the loop if the ability never returns.
    while (Cas() - start < 20 && pripraveno < 0) {
        float t = Cas() - start;
        maximum = std::max(maximum, S().TurboNasobic());
        if (vrchol < 0 && S().TurboNasobic() >= 2) vrchol = t;
        // The multiplier is also 1 before the rise, so the end counts only once the peak has been
        // seen.
        if (vrchol >= 0 && konec < 0 && S().TurboNasobic() == 1) konec = t;
        if (S().Pripraveno()) pripraveno = t;
        else skrytoBehem = skrytoBehem && !Zobrazeno(ES().UI.tlacitkoTurbo) && !Zobrazeno(ES().UI.tlacitkoZpomaleni);
        tw.Step();
    }
    const float f = 1.5f * float(test::kFrame);
    EXPECT_NEAR(vrchol, 0.25f, f);
    // Climbing from 1 to 2 in 0.25 s adds kFrame / 0.25 a frame, so the bound allows less than two
    // frames' worth of overshoot.
    EXPECT_LT(maximum, 2 + 2 * float(test::kFrame) / 0.25f) << "just above 2 at most";
    // Rise, hold and fall add up to 0.9 s. Each of the three phases can end up to a frame late,
    // hence three times the tolerance of the peak.
    EXPECT_NEAR(konec, 0.25f + 0.15f + 0.5f, 3 * f);
    EXPECT_NEAR(pripraveno - konec, 17, 3 * f) << "15 s of recharge and 2 s of the done sign";
    EXPECT_TRUE(skrytoBehem) << "both buttons hide while the turbo runs and recharges";
    EXPECT_TRUE(LampyATlacitka());
    EXPECT_EQ(hra::EngineZvuky::instance->turbo.prehrano, 1);
}

TEST_F(Schopnosti, WhileOneAbilityRunsOrRechargesTheOtherOnlyPlaysTheNotAvailableSound) {
    Let();
    eng::Gamepad& pad = eng::InputSystem::Install().AddGamepad("Pad");
    PadVeHre();
    auto stiskni = [&](eng::GamepadButton b) {
        pad.Set(b, true);
        tw.Step();
        pad.Set(b, false);
        // A frame with the button up separates two presses, so the next one is again a change from
        // up to down.
        tw.Step();
    };
    stiskni(eng::GamepadButton::South);  // A: turbo
    ASSERT_GT(S().TurboNasobic(), 1);
    // Two seconds outlast the 0.9 s turbo but fall far short of the 17 s after it, so everything
    // below happens during the recharge.
    tw.StepSeconds(2);
    ASSERT_EQ(S().TurboNasobic(), 1);
    // The count is taken after the turbo has run, so the difference below covers just the three
    // refused requests.
    const int nejde = NejdePrehrano();
    Klik(&EngineSchopnosti::ZpomaleniTouch);
    stiskni(eng::GamepadButton::West);  // X: slow motion
    stiskni(eng::GamepadButton::South);
    tw.Step(10);
    EXPECT_EQ(eng::Time::timeScale(), 1) << "no slow motion during the turbo's recharge";
    EXPECT_EQ(S().TurboNasobic(), 1);
    EXPECT_EQ(NejdePrehrano() - nejde, 2) << "the pad's X and A; the on-screen button says nothing";
    EXPECT_FALSE(S().Pripraveno());
}

TEST_F(Schopnosti, SlowMotionEasesToPointThreeHoldsAScaledSecondAndReturnsWithPitchAndPhysicsStep) {
    Let();
    Klik(&EngineSchopnosti::ZpomaleniTouch);
    bool spolu = true;
    float drzeniOd = -1, drzeniDo = -1;
    // The hold is measured in real time because scaled time slows down with it: one scaled second
    // at 0.3 takes 1 / 0.3, about 3.33 real seconds.
    const double realStart = eng::Time::realtimeSinceStartup();
    for (int i = 0; i < 10 * 90 && drzeniDo < 0; ++i) {
        float s = eng::Time::timeScale();
        // Frames at exactly 1 or at the target are left out, so pitch and step are compared while
        // the scale is moving. The loop stops on the first frame after the hold, so most of the
        // way back is covered by the end checks alone.
        if (s != LitatkoSchopnosti::kCilZpomaleni && s != 1) {
            spolu = spolu && std::abs(Pitch() - s) < 1e-5f && std::abs(eng::Time::fixedDeltaTime() - s * puvodniKrok) < 1e-6f;
        }
        float real = float(eng::Time::realtimeSinceStartup() - realStart);
        if (s == LitatkoSchopnosti::kCilZpomaleni && drzeniOd < 0) drzeniOd = real;
        if (drzeniOd >= 0 && s != LitatkoSchopnosti::kCilZpomaleni && drzeniDo < 0) drzeniDo = real;
        tw.Step();
    }
    EXPECT_TRUE(spolu) << "the music's pitch and the physics step follow the time scale";
    ASSERT_GT(drzeniOd, 0);
    EXPECT_NEAR(drzeniDo - drzeniOd, 1 / 0.3f, 2 * float(test::kFrame)) << "one scaled second at 0.3";
    tw.StepSeconds(3);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    // The time scale must return to exactly 1, while the pitch and the physics step may stop up to
    // one percent short of their normal values.
    EXPECT_GE(Pitch(), 0.99f);
    EXPECT_GE(eng::Time::fixedDeltaTime(), 0.99f * puvodniKrok);
    EXPECT_LE(eng::Time::fixedDeltaTime(), puvodniKrok);
    EXPECT_EQ(hra::EngineZvuky::instance->zpomaleni.prehrano, 1);
}

TEST_F(Schopnosti, APauseDuringSlowMotionRestoresEverythingThenPausesAndTheRechargeRuns) {
    Let();
    Klik(&EngineSchopnosti::ZpomaleniTouch);
    tw.StepSeconds(0.5);
    // Guards the test's premise: the pause has to arrive while the slow motion is still in effect.
    ASSERT_LT(eng::Time::timeScale(), 1);
    scenes::MenuButton(std::string(scenes::panel::kIngame) + "/Pause")->Press();
    tw.Step();
    EXPECT_EQ(eng::Time::timeScale(), 0);
    // Exact values here, unlike after a slow motion that runs out: the pause must restore pitch
    // and step in full although the time scale itself goes to 0.
    EXPECT_EQ(Pitch(), 1);
    EXPECT_EQ(eng::Time::fixedDeltaTime(), puvodniKrok);
    // The panel's own unpause; the slow motion does not come back.
    eng::Time::SetTimeScale(1);
    tw.StepSeconds(1);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(S().Pripraveno()) << "recharging";
    // With the second before it this makes 18.2 s since the unpause, past the 17 s of recharge and
    // done sign.
    tw.StepSeconds(17.2);
    EXPECT_TRUE(S().Pripraveno());
}

TEST_F(Schopnosti, ASlowMotionAskedForAtTimeScaleZeroDoesNothingButCountsAsUsed) {
    Let();
    eng::Time::SetTimeScale(0);
    Klik(&EngineSchopnosti::ZpomaleniTouch);
    tw.Step(5);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_FALSE(S().Pripraveno());
    eng::Time::SetTimeScale(1);
    tw.StepSeconds(1);
    // The request made at scale zero is dropped, not postponed: the scale stays at 1 once time
    // runs again, yet the ability is still recharging.
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(S().Pripraveno());
    // 1 s and 16.2 s make 17.2 s, just over the 17 s needed.
    tw.StepSeconds(16.2);
    EXPECT_TRUE(S().Pripraveno());
}

TEST_F(Schopnosti, AMachineWithBothAbilitiesOffShowsNoButtonOrLampAndStartsNothing) {
    // The scene is loaded ahead of Let so that the flags are already cleared when the flight
    // starts. The test relies on Let flying this same machine, so the mode in the loop has to
    // match Let's default.
    Nacti();
    for (Mode m : {Mode::Explorer}) {
        LitatkoSchopnosti& s = *Stroj(m)->komponenty.schopnosti;
        s.turbo.aktivni = false;
        s.zpomaleni.aktivni = false;
    }
    Let();
    const auto& v = hra::EngineKokpit::instance->vlastnosti;
    EXPECT_FALSE(Zobrazeno(ES().UI.tlacitkoTurbo));
    EXPECT_FALSE(Zobrazeno(ES().UI.tlacitkoZpomaleni));
    EXPECT_FALSE(Zobrazeno(v.kontrolkaTurbo));
    EXPECT_FALSE(Zobrazeno(v.kontrolkaZpomaleni));
    // Called directly rather than through Klik, so both buttons stay held for all five frames and
    // still nothing may start.
    ES().TurboTouch(true);
    ES().ZpomaleniTouch(true);
    tw.Step(5);
    EXPECT_EQ(S().TurboNasobic(), 1);
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(Schopnosti, OnlyTheFlyingMachineTakesThePauseHook) {
    Nacti();
    // Fetched before the flight and used again after Let, so the test depends on the same panel
    // manager serving both the garage and the run.
    hra::PanelManager* panely = E().UI.panelManager.get();
    tw.Step(3);
    EXPECT_FALSE(panely->metodaPauzaAktivace) << "the garage's machines leave it alone";
    Let(Mode::Madness);
    ASSERT_TRUE(panely->metodaPauzaAktivace);
    Klik(&EngineSchopnosti::ZpomaleniTouch);
    tw.StepSeconds(0.3);
    ASSERT_LT(eng::Time::timeScale(), 1);
    // Calling the hook without the Pause button leaves out the pause itself, so the scale ends at
    // 1 here and not at 0.
    panely->metodaPauzaAktivace();
    tw.Step(10);
    EXPECT_EQ(eng::Time::timeScale(), 1) << "the hook ended the flying machine's slow motion";
}

}  // namespace
