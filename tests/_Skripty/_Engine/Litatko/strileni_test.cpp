// The guns of the machines in the game's own menu scene: bursts from two muzzles, the heat that
// overheats and blocks the gun, the cockpit's display of it, the turret aim and the fire inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "_Skripty/_Engine/Litatko/LitatkoStrileni.h"
#include "_Skripty/_Engine/Strela/Strela.h"
#include "engine/input/input_system.h"
#include "tests/_Skripty/_Engine/Enemy/menu_beh_fixture.h"

namespace {

using hra::Engine;
using hra::EngineStrileni;
using hra::LitatkoStrileni;
using menubeh::Mode;

// The members are public because the input table in the last test reaches Ctrl and ES through a
// Strileni reference, which protected access would refuse even inside a derived test class.
class Strileni : public menubeh::MenuBeh {
public:
    // gtest builds a new fixture for each test, so the input system is installed before a test
    // body can load a scene or press a key.
    Strileni() { input = &eng::InputSystem::Install(); }
    void Let(Mode mode = Mode::Attacker, int grafika = 2) {
        kvalita = eng::GameObject::Create("Kvalita")->AddComponent<hra::KvalitaSystem>();
        // The graphics step is set before Hraj, so the machine and its first shots already start
        // under it.
        kvalita->SetStupenGrafiky(grafika);
        ASSERT_TRUE(Hraj(mode));
        Ticho();
        Duch();
        tw.Step();
        // The pool can be read only once the run has its EngineStrileni. The first Nove is called
        // for its effect: it takes in what is already borrowed, so later calls report new shots.
        strely.pool = ES().strela.strelaPM.get();
        strely.Nove();
    }
    void Ctrl(bool stav) {
        input->keyboard().SetPresent(true);
        input->keyboard().Set(eng::Key::LCtrl, stav);
    }
    LitatkoStrileni& Z() { return *Engine::soucasneLitatko->komponenty.strileni; }
    EngineStrileni& ES() { return *EngineStrileni::instance; }
    hra::EngineKokpit::StrileniNastaveni& K() { return hra::EngineKokpit::instance->strileni; }
    float Cas() { return float(eng::Time::time()); }
    static bool Zobrazeno(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }

    eng::InputSystem* input = nullptr;
    hra::KvalitaSystem* kvalita = nullptr;
    Pujcovani strely{nullptr, {}};
};

TEST_F(Strileni, ContinuousFireOverheatsAfter285SecondsAndBlocksTheGunForThree) {
    Let();
    ASSERT_TRUE(Zobrazeno(ES().UI.tlacitko));
    Ctrl(true);
    const float start = Cas();
    float prehrato = -1, odblokovano = -1;
    int strelBehemBloku = 0, prepnutiPanelu = 0;
    bool panel = Zobrazeno(K().panel), znakBehem = true, skrytoBehem = true, kourBehem = true;
    // Overheating at 2.85 s and a 3 s block end at about 5.85 s, so 8 s is enough and also bounds
    // a gun that never recovers.
    while (Cas() - start < 8 && odblokovano < 0) {
        tw.Step();
        int nove = strely.Nove();
        if (prehrato < 0 && Z().prehrato) prehrato = Cas() - start;
        if (prehrato >= 0 && !Z().prehrato) odblokovano = Cas() - start;
        // Both moments are recorded above this line, so the frame that ends the block still sets
        // odblokovano, while the display checks below see blocked frames only.
        if (!Z().prehrato) continue;
        strelBehemBloku += nove;
        prepnutiPanelu += Zobrazeno(K().panel) != panel;
        panel = Zobrazeno(K().panel);
        znakBehem = znakBehem && Zobrazeno(K().prehrato);
        skrytoBehem = skrytoBehem && !Zobrazeno(ES().UI.tlacitko) && !Zobrazeno(K().strely);
        // The empty test has to come first, since front on an empty container is undefined.
        kourBehem = kourBehem && !Z().dym.empty() && Z().dym.front()->isPlaying();
    }
    const float f = 2 * float(test::kFrame);
    // The next test reads a heat of 2.15 after 2 s of fire, 0.15 ahead of the time. The same lead
    // puts the heat at 3.0 after 2.85 s.
    EXPECT_NEAR(prehrato, 2.85f, f);
    EXPECT_NEAR(odblokovano - prehrato, 3, f);
    // The fire test comes before each burst: the burst under way finishes.
    EXPECT_LE(strelBehemBloku, int(Z().strely.start.size()));
    // A switch takes 0.2 s and a frame, so 3 s hold somewhat fewer than 15 of them, and 10 leaves
    // room for rounding.
    EXPECT_GT(prepnutiPanelu, 10) << "the gun panel blinks";
    EXPECT_TRUE(znakBehem);
    EXPECT_TRUE(skrytoBehem) << "the fire button and the shots sign hide";
    EXPECT_TRUE(kourBehem) << "the muzzles smoke";
    EXPECT_TRUE(Zobrazeno(ES().UI.tlacitko));
    // The blink counts 0.2 s and a frame at a time, so it ends a little after the penalty.
    tw.StepSeconds(0.3);
    EXPECT_TRUE(Zobrazeno(K().strely));
    EXPECT_TRUE(Zobrazeno(K().panel));
    EXPECT_FALSE(Zobrazeno(K().prehrato));
    EXPECT_FALSE(Z().dym.front()->isPlaying());
}

TEST_F(Strileni, ReleasingForASecondAfterTwoOfFireCoolsFrom215To015) {
    Let();
    // The held "Fire" is read every frame; a key only before each burst.
    ES().StrileniTouch(true);
    tw.StepSeconds(2);
    EXPECT_NEAR(Z().strileniCas, 2.15f, 2 * float(test::kFrame));
    ES().StrileniTouch(false);
    tw.StepSeconds(1);
    // The heat drops from 2.15 to 0.15 in one second, twice as fast as it rose. The tolerance is
    // wider because the error of the first reading carries over.
    EXPECT_NEAR(Z().strileniCas, 0.15f, 4 * float(test::kFrame));
}

TEST_F(Strileni, TwoMuzzlesFireInTurnEveryFiftiethOfASecondAndAFrameBetweenBursts) {
    Let();
    // Read once before firing, so a shot's side is its offset from this x. That holds as long as
    // the machine does not move sideways, and the test gives it no steering.
    const float stred = Engine::soucasneLitatko->transform().position().x;
    std::vector<float> casy, strany;
    Ctrl(true);
    for (int i = 0; i < 90; ++i) {
        tw.Step();
        for (const auto& o : hra::PollSystem::instance->SeznamPollObjektu()) {
            // Picks out the shots of this frame: objects of the shot pool that are out of it and
            // not yet in strely.pujcene. Nove has to run after this loop, because it records them
            // and they would no longer look new.
            if (!o || o->pollManager() != strely.pool || o->VPollu() || strely.pujcene.count(o.get())) continue;
            casy.push_back(Cas());
            strany.push_back(o->transform().position().x - stred);
        }
        strely.Nove();
    }
    // Without enough shots the loop below would have little or nothing to compare and could pass
    // unnoticed.
    ASSERT_GE(casy.size(), 10u);
    const float snimek = float(test::kFrame);
    // Shots 0 and 1 form the first burst, so an odd i is the gap inside a burst and an even i the
    // gap between two bursts.
    for (std::size_t i = 1; i < casy.size(); ++i) {
        // Offsets on opposite sides of the centre have opposite signs, so their product is
        // negative.
        EXPECT_LT(strany[i] * strany[i - 1], 0) << "the muzzles take turns";
        // Within a burst the wait is 0.05 s; between bursts one frame more.
        float cekani = 0.05f + (i % 2 == 0 ? snimek : 0);
        EXPECT_NEAR(casy[i] - casy[i - 1], cekani, snimek * 1.01f) << i;
    }
}

TEST_F(Strileni, ShotsFlyAlongTheGunAt264UnitsASecondWithATrailAboveTheLowestGraphics) {
    for (int grafika : {0, 2}) {
        // The scene is loaded again for each graphics step, so shots, impacts and flashes of the
        // first pass do not reach the second.
        tw.Load("Menu");
        tw.StepSeconds(0.5);
        Let(Mode::Defender, grafika);
        // Taken straight from the pool and 30 units above the machine, so the flight is checked
        // without firing the gun. The two steps after it give the shot time to get its velocity.
        eng::Transform* t = ES().strela.strelaPM->InstantiatePoll(PoziceStroje() + eng::Vector3(0, 30, 0), eng::Quaternion(1, 0, 0, 0));
        tw.Step(2);
        auto* s = t->GetComponent<hra::Strela>();
        const eng::Vector3 smer = Z().strely.smer->forward();
        EXPECT_NEAR(glm::length(s->rigidBody->velocity()), 264, 0.01f);
        EXPECT_NEAR(glm::dot(glm::normalize(s->rigidBody->velocity()), smer), 1, 1e-4f);
        EXPECT_EQ(s->ohon->activeSelf(), grafika > 0) << grafika;
        // A shot that meets a block shows its impact only above the lowest step.
        int dopady = ES().strela.strelaDopadPM->pocetPujcenych();
        eng::Collision c;
        c.contacts.push_back({t->position(), {0, 0, -1}, 0});
        // The same hit is delivered twice, but one impact at most may appear: a shot that is
        // already spent must ignore further contacts.
        s->OnCollisionEnter(c);
        s->OnCollisionEnter(c);
        EXPECT_EQ(ES().strela.strelaDopadPM->pocetPujcenych() - dopady, grafika > 0 ? 1 : 0) << grafika;
        // Defender's muzzles flash above the lowest step.
        int zablesky = ES().strela.playerStrelaHlavenPM->pocetPujcenych();
        Ctrl(true);
        tw.StepSeconds(0.3);
        Ctrl(false);
        EXPECT_EQ(ES().strela.playerStrelaHlavenPM->pocetPujcenych() > zablesky, grafika > 0) << grafika;
    }
}

TEST_F(Strileni, OutsideVRDefendersAimFollowsTheSteeringAtItsRateAndStopsAtFortyDegrees) {
    struct Case {
        float citlivost;
        float sekund;
        float strana;  // expected aim
    };
    // The aim moves 1.8 a second at full sensitivity: 1.8 * 0.25 = 0.45, and 1.8 * 0.5 * 0.5 =
    // 0.45 again. A whole second would give 1.8, but the aim stops at 1, which is the 40 degrees
    // checked below.
    for (const Case c : {Case{1, 0.25f, 0.45f}, Case{0.5f, 0.5f, 0.45f}, Case{1, 1, 1}}) {
        tw.Load("Menu");
        tw.StepSeconds(0.5);
        Let(Mode::Defender);
        E().citlivost = c.citlivost;
        // With the component disabled its own update cannot replace the steering value written by
        // hand on the next line.
        hra::OvladaniJoystick::instance->SetEnabled(false);
        hra::OvladaniJoystick::instance->vysledekJoysticku = {1, 0};
        const float pred = Z().animaceStrana;
        tw.StepSeconds(c.sekund);
        EXPECT_NEAR(Z().animaceStrana - pred, c.strana, 0.03f) << c.citlivost << " " << c.sekund;
        if (c.strana == 1) {
            EXPECT_NEAR(Z().delo.zakladna.front()->localEulerAngles().z, 40, 0.01f);
        }
    }
}

TEST_F(Strileni, TheHeatColoursTheShotsAndTheGlowAndFillsBothGauges) {
    Let();
    Ctrl(true);
    tw.StepSeconds(1.5);
    Ctrl(false);
    tw.Step();
    // Read after the extra step, so it is the heat that the colours and gauges were last drawn
    // from. For a = 0.55 the shot's red is 0.385, the glow's red 0.55 and green 0.45, and both
    // gauges show 55.
    const float a = Z().strileniCas / Z().prehrati.cas;
    EXPECT_NEAR(ES().strela.strelaMaterial->color().r, 0.7f * a, 1e-4f);
    const eng::Color tint = ES().strela.strelaCancourMaterial->GetColor("_TintColor");
    EXPECT_NEAR(tint.r, a, 1e-4f);
    EXPECT_NEAR(tint.g, 1 - a, 1e-4f);
    EXPECT_NEAR(tint.a, 0.5f, 1e-4f);
    EXPECT_EQ(K().strileniLevy->cislo, std::floor(a * 100));
    EXPECT_EQ(K().strileniPravy->cislo, std::floor(a * 100));
}

TEST_F(Strileni, TheFireInputsByDevice) {
    Let();
    eng::Gamepad& pad = input->AddGamepad("Pad");
    if (!hra::KonfigurujJoystickyNastaveni::instance)
        eng::GameObject::Create("KonfigurujJoystickyNastaveni")->AddComponent<hra::KonfigurujJoystickyNastaveni>();
    struct Case {
        const char* popis;
        bool gamepad;
        // A plain function pointer accepts only lambdas without captures, so the fixture and the
        // pad are passed in. The flag is true to press and false to release.
        void (*nastav)(Strileni&, eng::Gamepad&, bool);
        bool strili;
    };
    const Case cases[] = {
        {"nothing", true, [](Strileni&, eng::Gamepad&, bool) {}, false},
        {"Ctrl", false, [](Strileni& t, eng::Gamepad&, bool s) { t.Ctrl(s); }, true},
        {"shoulder without the gamepad flag", false,
         [](Strileni&, eng::Gamepad& p, bool s) { p.Set(eng::GamepadButton::RightShoulder, s); }, false},
        {"shoulder", true, [](Strileni&, eng::Gamepad& p, bool s) { p.Set(eng::GamepadButton::LeftShoulder, s); }, true},
        {"trigger", true, [](Strileni&, eng::Gamepad& p, bool s) { p.SetAxis(eng::GamepadAxis::RightTrigger, s ? 1.f : 0.f); }, true},
        {"trigger half way", true,
         [](Strileni&, eng::Gamepad& p, bool s) { p.SetAxis(eng::GamepadAxis::LeftTrigger, s ? 0.5f : 0.f); }, false},
        {"Fire held", false, [](Strileni& t, eng::Gamepad&, bool s) { t.ES().StrileniTouch(s); }, true},
    };
    for (const Case& c : cases) {
        hra::KonfigurujJoystickyNastaveni::instance->PouzivamGamepad(c.gamepad);
        // Takes in shots still left from the case before, so the count after the press belongs to
        // this input.
        strely.Nove();
        c.nastav(*this, pad, true);
        tw.StepSeconds(0.3);
        EXPECT_EQ(strely.Nove() > 0, c.strili) << c.popis;
        c.nastav(*this, pad, false);
        // Lets the last burst finish and the gun cool. The 0.3 s of fire leave a heat of about
        // 0.45, which is gone in under a quarter of a second, so heat does not build up over the
        // cases.
        tw.StepSeconds(1.5);
    }
}

}  // namespace
