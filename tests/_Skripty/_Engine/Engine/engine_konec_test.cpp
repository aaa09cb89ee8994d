// Game over and restart: the result by kind of run, a run that ends only once, the glide to a
// stop, and the reloads behind the fade with play again keeping the machine.
#include <gtest/gtest.h>

#include <string>

#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_backend.h"
#include "engine/ui/text.h"
#include "tests/_Skripty/_Engine/Engine/engine_fixture.h"

namespace {

using namespace enginetest;

// Ends runs in a reduced game scene and compares the panel, the texts, the sounds and the log
// lines that come of it. StavScenuSKoncem adds result panels, fade bars and sounds to the common
// scene and is registered under a name, so each test loads it through NactiSKoncem, takes off with
// Vzlet and then ends the run. What happens next is checked by stepping the world in small amounts
// of time, some of it with the time scale at 0, to tell real time from game time. Run flags, the
// VR kind and the time scale are static, so they are set and put back around the loads.
constexpr const char* kVysledky[] = {"Konec hry", "Konec hry Mise", "Konec hry EVENT"};

// The name "Skore" is fixed because TextPanelu looks the text up by the path panel/Skore. It
// starts as "0", which no expected result equals.
eng::Text* Text(eng::Transform* canvas, const char* panel) {
    eng::Transform* p = &eng::DefaultControls::CreatePanel(canvas, panel)->transform();
    return eng::DefaultControls::CreateText(p, "0", "Skore", {600, 80});
}

// The miniature game scene with its result panels, fade bars, sound table and analytics.
void StavScenuSKoncem() {
    Engine* engine = StavScenu();
    hra::PanelManager* pm = engine->UI.panelManager.get();
    // The canvas is reached through the first registered panel, so StavScenu must have registered
    // at least one before this.
    eng::Transform* canvas = &pm->panely.front().panel->transform().parent()->root();
    engine->UI.textStatistika = Text(canvas, kVysledky[0]);
    // This text is linked to no component, which is why the mission row below has no expected
    // text.
    Text(canvas, kVysledky[1]);
    eng::FindObjectOfType<hra::EngineEvent>(true)->textNaKonci = Text(canvas, kVysledky[2]);
    for (const char* jmeno : kVysledky) {
        hra::PanelManager::Panely z;
        // Find goes by name and its result is used at once, so the three panels have to be created
        // before this loop.
        z.panel = &canvas->Find(jmeno)->gameObject();
        pm->panely.push_back(z);
    }
    auto* pruhy = eng::GameObject::Create("Zatmivacka")->AddComponent<eng::Animator>();
    pruhy->SetController(scenes::FadeBars());
    // The bars start switched off, so finding them active later proves that the restart switched
    // them on.
    pruhy->gameObject().SetActive(false);
    engine->UI.zatmivackaPruhy = pruhy;
    eng::GameObject* zvuky = eng::GameObject::Create("EngineZvuky");
    auto* z = zvuky->AddComponent<hra::EngineZvuky>();
    z->audioSource = zvuky->AddComponent<eng::AudioSource>();
    z->konecHry.klip = eng::Clips::Load("konec_hry");
    z->miseSplnena.klip = eng::Clips::Load("mise_splnena");
    eng::GameObject::Create("Analytika")->AddComponent<hra::OzmoAnalyticsManager>();
}

class EngineKonec : public EngineScena {
protected:
    EngineKonec() { tw.Register("HraKonec", StavScenuSKoncem); }

    void NactiSKoncem() {
        tw.Load("HraKonec");
        tw.Step();
    }
    // How many times the effect was played as a one-shot.
    int Zahrano(const char* klip) {
        int n = 0;
        // Each comparison adds 0 or 1. A play without a clip is skipped before its name is read,
        // and sounds not played as one-shots do not count.
        for (const auto& p : eng::AudioSystem::Get().recording()->plays()) n += p.oneShot && p.clip && p.clip->name() == klip;
        return n;
    }
    int Radku(const std::string& text) {
        int n = 0;
        // The whole line must match: "OAM: Konec hry EVENT ..." is not taken for the line "Konec
        // hry" that marks the end of a run.
        for (const auto& line : tw.log().lines()) n += line.text == text;
        return n;
    }
    std::string TextPanelu(const char* panel) {
        eng::Transform* t = eng::GameObject::Find("Canvas")->transform().Find(std::string(panel) + "/Skore");
        return t->GetComponent<eng::Text>()->text();
    }
};

TEST_F(EngineKonec, ResultDependsOnTheKindOfRunAndOnlyFullArcadeAndEventRunsCount) {
    // The last row keeps a pointer into this string, so it has to live as long as the table.
    const std::string skore = "<size=60>SCORE</size> ";
    // The rows 0.98 and 0.99 enclose the difficulty from which an arcade run counts. The event at
    // 0.5 is still reported, so that limit does not hold for events, and the custom run at 1 shows
    // that a custom environment alone is enough to keep a run from counting.
    const struct {
        const char* nazev;
        bool event;
        bool mise;
        bool vlastni;
        float obtiznost;
        const char* panel;
        const char* text;       // the result text, up to the score; none where missions would write it
        const char* analytika;  // the game-over event sent, "" for none
        const char* zvuk;
    } cases[] = {
        {"event", true, false, false, 0.5f, "Konec hry EVENT", "\n<size=30>SCORE</size> ", "Konec hry EVENT", "konec_hry"},
        {"mission", false, true, false, 1, "Konec hry Mise", nullptr, "", "mise_splnena"},
        {"arcade, custom", false, false, true, 1, "Konec hry", "DEACTIVATE\nCUSTOMIZE\nTO COMPARE\nRESULTS", "",
         "konec_hry"},
        {"arcade, 0.98", false, false, false, 0.98f, "Konec hry", "INCREASE\nTHE DIFFICULTY\nTO COMPARE\nRESULTS", "",
         "konec_hry"},
        {"arcade, 0.99", false, false, false, 0.99f, "Konec hry", skore.c_str(), "Konec hry Explorer", "konec_hry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nazev);
        eng::Prefs::SetFloat("Obtiznost", c.obtiznost);
        NactiSKoncem();
        Vzlet();
        tw.StepSeconds(1);
        // The kind of run is set only after a second of flight, so every row takes off in the same
        // way and only the ending differs.
        hra::EngineEvent::KOTHAktivni = c.event;
        hra::EngineMise::hrajuMise = c.mise;
        // The value is copied into the function, which stays in a static after this row is done.
        Engine::prostredi.vlastniProstrediAktivni = [v = c.vlastni] { return v; };
        // Plays and log are emptied just before the end, so the counts of 1 below cover the ending
        // alone and not the takeoff.
        eng::AudioSystem::Get().recording()->ClearPlays();
        tw.log().Clear();
        // The run is ended twice in a row by two different calls. The second has to change
        // nothing, or the line and the sound would be counted twice.
        E().KonecHryNasilne();
        E().KonecHryMetoda();
        tw.Step();
        EXPECT_TRUE(E().konecHry);
        EXPECT_FALSE(E().startHry);
        EXPECT_EQ(Panel(), c.panel);
        ASSERT_GT(E().skore, 10);
        std::string cislo = std::to_string(E().skore);
        if (c.text) {
            // A text ending in "</size> " is only the part before the score: with a score of 42
            // the panel must read "<size=60>SCORE</size> 42". The other texts are complete and
            // carry no number.
            bool jenSkore = std::string(c.text).ends_with("</size> ");
            EXPECT_EQ(TextPanelu(c.panel), jenSkore ? c.text + cislo : std::string(c.text));
        }
        EXPECT_EQ(Radku("Konec hry"), 1) << "the run ends once";
        EXPECT_EQ(Zahrano(c.zvuk), 1);
        if (*c.analytika) {
            EXPECT_EQ(Radku(std::string("OAM: ") + c.analytika + " [Litatko] [Explorer]"), 1);
            EXPECT_EQ(Radku(std::string("OAM: ") + c.analytika + " [Skore] [" + cislo + "]"), 1);
        } else {
            EXPECT_EQ(tw.log().Count("OAM: Konec hry"), 0) << "no game-over event at all";
        }
        // Both flags are static and would otherwise still be set when the next row loads and takes
        // off.
        hra::EngineEvent::KOTHAktivni = false;
        hra::EngineMise::hrajuMise = false;
    }
    // The engine found here is that of the last row, the arcade run at 0.99, whose panel shows the
    // score.
    auto* text = eng::FindObjectOfType<Engine>()->UI.textStatistika.get();
    EXPECT_EQ(text->fontSize(), 60) << "the score alone stands large";
    EXPECT_EQ(text->alignment(), eng::TextAnchor::MiddleCenter);
}

TEST_F(EngineKonec, BodyGlidesToAStopInRealTimeOutsideVrAndStopsAtOnceInVr) {
    NactiSKoncem();
    Vzlet();
    float v = Rb().velocity().z;
    ASSERT_NEAR(v, kLet * Engine::nasobicVelikost * 0.2f, 0.1f);
    E().KonecHryNasilne();
    // Game time stands still from here on, so any further slowing can only come from real time.
    eng::Time::SetTimeScale(0);
    tw.StepSeconds(0.5);
    EXPECT_NEAR(Rb().velocity().z, v - 5, 0.15f) << "10 a second, also while the game is paused";
    // Half a second has already taken off 5, so this leaves half a second to spare: a speed of 20
    // needs 2 s and gets 2.5. The speed must therefore stop at exactly zero and not run on below
    // it.
    tw.StepSeconds(v / 10);
    EXPECT_EQ(Rb().velocity(), eng::Vector3(0, 0, 0));
    // The time scale outlives the load, and the next takeoff needs running game time.
    eng::Time::SetTimeScale(1);

    hra::VR_System::_vr = VR::OculusQuest;
    NactiSKoncem();
    Vzlet();
    E().KonecHryNasilne();
    // No step lies between the end and this check, so the stop has to happen inside the call
    // itself.
    EXPECT_EQ(Rb().velocity(), eng::Vector3(0, 0, 0));
}

TEST_F(EngineKonec, PlayAgainFadesReloadsAndFliesTheSameMachineAtOnce) {
    NactiSKoncem();
    Vzlet();
    E().KonecHryNasilne();
    eng::Time::SetTimeScale(0);
    // The reference turns false once the engine is destroyed, which is how the test sees that the
    // scene was reloaded.
    eng::Ref<Engine> prvni = &E();
    E().PlayAgain();
    EXPECT_TRUE(E().UI.zatmivackaPruhy->gameObject().activeSelf()) << "the fade bars come at once";
    EXPECT_TRUE(Engine::playAgainArcade);
    // The steps of 0.45 s and 0.1 s enclose the 0.5 s fade: still the old engine at 0.45, gone at
    // 0.55.
    tw.StepSeconds(0.45);
    EXPECT_TRUE(prvni) << "no reload before the fade has run 0.5 s of real time";
    EXPECT_EQ(prvni->UI.zatmivackaPruhy->CurrentStateName(), "Zatmivacka") << "the bars close in real time";
    tw.StepSeconds(0.1);
    ASSERT_FALSE(prvni) << "reloaded";
    EXPECT_EQ(Panel(), "Ingame") << "the next run shows its panel from the start";
    eng::Time::SetTimeScale(1);
    tw.StepSeconds(1.2);
    EXPECT_TRUE(E().startHry) << "the next run started without a press";
    EXPECT_FALSE(Engine::playAgainArcade);
    ASSERT_TRUE(Engine::soucasneLitatko);
    EXPECT_EQ(Engine::soucasneLitatko->gameObject().name(), "Explorer");
    EXPECT_TRUE(Engine::soucasneLitatko->Aktivni());
}

TEST_F(EngineKonec, RestartReturnsToTheMenuStateAndInVrWaitsOnlyAFrame) {
    for (VR vr : {VR::Vypnuto, VR::OculusQuest}) {
        SCOPED_TRACE(hra::VRNazev(vr));
        hra::VR_System::_vr = vr;
        NactiSKoncem();
        Vzlet();
        E().KonecHryNasilne();
        eng::Ref<Engine> prvni = &E();
        E().RestartSceny();
        // The second call stands for a double press; the timing and the final state below must be
        // the same as for one.
        E().RestartSceny();
        EXPECT_EQ(E().UI.zatmivackaPruhy->gameObject().activeSelf(), vr == VR::Vypnuto);
        tw.Step(2);
        EXPECT_EQ(bool(prvni), vr == VR::Vypnuto) << "in VR only one frame passes before the reload";
        // Together with the two frames above this is more than the 0.5 s fade, so the old engine
        // must be gone outside VR too.
        tw.StepSeconds(0.5);
        EXPECT_FALSE(prvni);
        // Play again is flying after 1.2 s; a plain restart must still be waiting after 2 s.
        tw.StepSeconds(2);
        EXPECT_TRUE(E().muzuStart) << "the menu state waits for Play";
        EXPECT_FALSE(E().startHry);
        EXPECT_FALSE(E().konecHry);
    }
}

}  // namespace
