// The music player, its triggers and its volume controls, heard through the recording backend.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "_Skripty/Frameworks/Hudba/HudbaOvladani.h"
#include "_Skripty/Frameworks/Hudba/HudbaSpoustec.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/store/prefs.h"
#include "engine/ui/default_controls.h"
#include "tests/support/test_world.h"

namespace {

using hra::HudbaManager;
using hra::HudbaSpoustec;

// A short silent track, so a test waits few frames for its end.
eng::AudioClipPtr Skladba(const char* jmeno, float sekund = 0.5f) {
    // At 1000 samples per second and one channel, the default 0.5 s gives 500 zero samples, so a
    // track ends after half a second of stepped time.
    std::vector<float> ticho(std::size_t(sekund * 1000), 0.f);
    return eng::AudioClip::Create(jmeno, ticho, 1, 1000);
}

// Builds one manager with the three shapes of collection the tests need: one track, which loops;
// three tracks, which alternate; and none, which can only be logged. Tests either call the manager
// directly or go through a HudbaSpoustec, then compare the recorded starts with the state of the
// single audio source.
class Hudba : public ::testing::Test {
protected:
    Hudba() {
        // The override is static and outlives a fixture. It is set to -1 here and again in the
        // destructor, or a factor such as the 0.8 from one test would still be there for the next
        // trigger that asks for the previous one.
        HudbaSpoustec::predchoziHlasitostOverride = -1;
        eng::GameObject* go = eng::GameObject::Create("HudbaManager");
        zdroj = go->AddComponent<eng::AudioSource>();
        zdroj->SetPlayOnAwake(false);
        hudba = go->AddComponent<HudbaManager>();
        hudba->audioSource = zdroj;
        hudba->kolekceSkladeb = {{"Menu", {Skladba("menu")}},
                                 {"Explorer", {Skladba("a"), Skladba("b"), Skladba("c")}},
                                 {"Prazdna", {}}};
        // The manager gets a frame with its fields already filled. The record is cleared
        // afterwards, so each test counts starts from zero.
        tw.Step();
        Rec().ClearPlays();
    }
    ~Hudba() override { HudbaSpoustec::predchoziHlasitostOverride = -1; }

    static eng::RecordingBackend& Rec() { return *eng::AudioSystem::Get().recording(); }
    // Names of the started clips, oldest first. A looping track appears once however long it
    // plays, because only starts are recorded.
    std::vector<std::string> Hrane() const {
        std::vector<std::string> v;
        for (const auto& p : Rec().plays()) v.push_back(p.clip->name());
        return v;
    }
    // A trigger with autoStart acts on the next tw.Step(), so a test can still set further fields
    // on the returned object before that. Without autoStart it waits for a call to Proved.
    HudbaSpoustec* Spoustec(const char* kolekce, bool autoStart = false) {
        auto* s = eng::GameObject::Create("Spoustec")->AddComponent<HudbaSpoustec>();
        s->kolekce = kolekce;
        s->autoStart = autoStart;
        return s;
    }

    // Member initializers run before the constructor body, so the world already exists when the
    // body creates the first GameObject.
    test::TestWorld tw{7};
    eng::AudioSource* zdroj = nullptr;
    HudbaManager* hudba = nullptr;
};

TEST_F(Hudba, FirstRunWritesTheDefaultVolumeOnce) {
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("hudbaHlasitost"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("hudbaNastavena"), 1);
    eng::Prefs::SetFloat("hudbaHlasitost", 0.3f);
    // A repeated call has to leave the player's 0.3 alone. The fixture's setup has already written
    // hudbaNastavena as 1 by now.
    hudba->PrvniSpusteni();
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("hudbaHlasitost"), 0.3f);
}

TEST_F(Hudba, ThreeTracksNeverRepeatInARowAndOneTrackLoops) {
    std::string predchozi;
    std::set<std::string> vsechny;
    // Stopping before each pick shows that the last track is remembered across a stop. The first
    // round compares with an empty name and so passes; the set then proves that the rule does not
    // shut out one of the three tracks.
    for (int i = 0; i < 60; ++i) {
        hudba->ZastavHudbu();
        hudba->SpustHudbuNovou("Explorer");
        std::string ted = zdroj->clip()->name();
        EXPECT_NE(ted, predchozi) << "pick " << i;
        EXPECT_FALSE(zdroj->loop());
        predchozi = ted;
        vsechny.insert(ted);
    }
    EXPECT_EQ(vsechny.size(), 3u);

    hudba->ZastavHudbu();
    Rec().ClearPlays();
    hudba->SpustHudbuNovou("Menu");
    EXPECT_TRUE(zdroj->loop());
    // Two seconds is four lengths of the track, enough for a wrongly scheduled successor to show
    // up as a second start.
    tw.StepSeconds(2);
    EXPECT_EQ(Hrane(), std::vector<std::string>{"menu"}) << "a loop starts no next track";
    EXPECT_TRUE(zdroj->isPlaying());
}

TEST_F(Hudba, TrackEndStartsTheNextTrackInRealTimeEvenWhenPaused) {
    eng::Time::SetTimeScale(0);
    hudba->SpustHudbuNovou("Explorer");
    // The track lasts 0.5 s: at 0.4 s there is still one start, at 0.6 s there are two. Time scale
    // is 0 throughout, so waiting in scaled time would never reach the second.
    tw.StepSeconds(0.4);
    EXPECT_EQ(Hrane().size(), 1u);
    tw.StepSeconds(0.2);
    auto hrane = Hrane();
    ASSERT_EQ(hrane.size(), 2u) << "the next track follows the end";
    EXPECT_NE(hrane[0], hrane[1]);
    EXPECT_EQ(hudba->PosledniKolekce(), "Explorer");
    eng::Time::SetTimeScale(1);
}

// Stored 0.5 times factor 0.8 gives 0.4 at the source. The explicit factor is also kept in the
// static override, where later triggers can pick it up.
TEST_F(Hudba, VolumeIsTheStoredOneTimesTheFactor) {
    eng::Prefs::SetFloat("hudbaHlasitost", 0.5f);
    Spoustec("Explorer")->Proved("", 0.8f);
    ASSERT_EQ(Rec().plays().size(), 1u);
    EXPECT_FLOAT_EQ(Rec().plays()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(HudbaSpoustec::predchoziHlasitostOverride, 0.8f);
}

TEST_F(Hudba, TheSameCollectionAgainOnlyChangesTheVolume) {
    const struct {
        bool opetovneSpusteni;
        std::size_t starts;
    } cases[] = {{false, 1}, {true, 2}};
    // The second Proved names the same collection with factor 0.5. With opetovneSpusteni false the
    // running track goes on and the count stays 1; with true it starts again and the count is 2.
    // The volume drops to 0.5 either way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opetovneSpusteni);
        hudba->ZastavHudbu();
        Rec().ClearPlays();
        HudbaSpoustec* s = Spoustec("Explorer");
        s->opetovneSpusteni = c.opetovneSpusteni;
        s->Proved("", 1);
        s->Proved("", 0.5f);
        EXPECT_EQ(Rec().plays().size(), c.starts);
        EXPECT_FLOAT_EQ(zdroj->volume(), 0.5f);
    }
}

TEST_F(Hudba, TriggerFactorTakesTheLastExplicitOneWhenAsked) {
    Spoustec("Explorer")->Proved("", 0.6f);  // as a game mode does
    const struct {
        bool predchozi;
        float ocekavany;
    } cases[] = {{true, 0.6f}, {false, 0.9f}};
    // Both triggers carry their own 0.9. The one with predchoziHlasitostNasobicOverride set uses
    // the 0.6 passed explicitly above instead, the other keeps 0.9.
    for (const auto& c : cases) {
        HudbaSpoustec* s = Spoustec("Menu");
        s->hlasitostNasobic = 0.9f;
        s->predchoziHlasitostNasobicOverride = c.predchozi;
        s->Proved();
        EXPECT_FLOAT_EQ(hudba->HlasitostNasobic(), c.ocekavany) << c.predchozi;
    }
}

TEST_F(Hudba, TriggerOnItsFirstFrame) {
    // Takes over the last collection, but not after a stop.
    Spoustec("Explorer")->Proved();
    // The flag is set before the step because the trigger reads it on its first frame. Its own
    // "Menu" is then overwritten with "Explorer", which is already playing, so no second start is
    // recorded.
    HudbaSpoustec* prevezme = Spoustec("Menu", true);
    prevezme->nactiPosledniKolekci = true;
    tw.Step();
    EXPECT_EQ(prevezme->kolekce, "Explorer");
    EXPECT_EQ(Rec().plays().size(), 1u) << "the same collection goes on";

    // A stop resets the last collection to "null", which leaves nothing to take over, so the next
    // trigger plays its own "Menu".
    hudba->ZastavHudbu();
    HudbaSpoustec* vlastni = Spoustec("Menu", true);
    vlastni->nactiPosledniKolekci = true;
    tw.Step();
    EXPECT_EQ(vlastni->kolekce, "Menu");
    EXPECT_EQ(hudba->PosledniKolekce(), "Menu");
    EXPECT_EQ(zdroj->clip()->name(), "menu");
}

// The speed is volume lost per scaled second: from 1 at 0.5 per second, one second leaves 0.5 and
// two reach silence. The tolerance and the extra 0.1 s allow for whole frames. "Menu" loops, so
// the end of its 0.5 s track cannot be mistaken for the end of the fade.
TEST_F(Hudba, FadeOutRunsInScaledTime) {
    Spoustec("Menu")->Proved();
    HudbaSpoustec* stop = Spoustec("", true);
    stop->zastavHudbu = true;
    stop->zastavovaniRychlost = 0.5f;
    eng::Time::SetTimeScale(0);
    tw.StepSeconds(1);
    EXPECT_FLOAT_EQ(zdroj->volume(), 1) << "a paused game does not fade";
    eng::Time::SetTimeScale(1);
    tw.StepSeconds(1);
    EXPECT_NEAR(zdroj->volume(), 0.5f, 0.02f);
    EXPECT_TRUE(zdroj->isPlaying());
    tw.StepSeconds(1.1);
    EXPECT_FALSE(zdroj->isPlaying());
    EXPECT_EQ(hudba->PosledniKolekce(), "null");
}

TEST_F(Hudba, AStoppingTriggerWithoutSpeedStopsAtOnce) {
    Spoustec("Menu")->Proved();
    // zastavovaniRychlost keeps its default here, and the music is gone within one frame, with the
    // clip released from the source as well.
    Spoustec("", true)->zastavHudbu = true;
    tw.Step();
    EXPECT_FALSE(zdroj->isPlaying());
    EXPECT_FALSE(zdroj->clip());
    EXPECT_EQ(hudba->PosledniKolekce(), "null");
}

TEST_F(Hudba, BadCollectionsLogAndPlayNothing) {
    const struct {
        const char* kolekce;
        const char* log;
        const char* posledni;
    } cases[] = {
        {"Neni", "HM: Kolekce Neni nebyla nalezena !!!", "Neni"},
        {"Prazdna", "HM: Kolekce Prazdna nema zadnou skladbu", "Prazdna"},
    };
    // The requested name is remembered even though nothing plays. The stop before each case sets
    // it back to "null", so the check cannot pass on a leftover value.
    for (const auto& c : cases) {
        hudba->ZastavHudbu();
        hudba->SpustHudbuNovou(c.kolekce);
        EXPECT_TRUE(tw.log().Contains(c.log)) << c.kolekce;
        EXPECT_EQ(hudba->PosledniKolekce(), c.posledni);
    }
    hudba->kolekceSkladeb.clear();
    // Without a name the manager picks a collection at random, so an empty list needs its own
    // message. The final check covers all three failed requests, since the record is not cleared
    // in between.
    hudba->SpustHudbuNovou();
    EXPECT_TRUE(tw.log().Contains("HM: Zadna kolekce k nahodnemu vyberu"));
    EXPECT_TRUE(Rec().plays().empty());
}

TEST_F(Hudba, MutedVolumeStartsNothingUntilAControlRaisesIt) {
    // Not zero, yet still low enough to count as muted. One button step adds 0.1, which gives the
    // 0.105 expected at the end and starts the music that the trigger could not.
    eng::Prefs::SetFloat("hudbaHlasitost", 0.005f);
    HudbaSpoustec* menu = Spoustec("Menu");
    menu->Proved();
    EXPECT_TRUE(Rec().plays().empty());
    EXPECT_EQ(hudba->PosledniKolekce(), "null") << "stopped, nothing asked for yet";

    auto* o = eng::GameObject::Create("Ovladani")->AddComponent<hra::HudbaOvladani_V2>();
    o->hudbaSpoustec = menu;
    o->ProvedTlacitkoNahoru();
    ASSERT_EQ(Hrane(), std::vector<std::string>{"menu"});
    EXPECT_FLOAT_EQ(zdroj->volume(), 0.105f);
}

// The two generations of controls, by field.
struct Ovladani {
    // Held by the base class, so the same test body can drive either generation.
    hra::HudbaOvladaniZaklad* komponenta;
    eng::Slider* slider;
    eng::Toggle* toggle;
    eng::Text* text;
};

// Returns the control on an inactive object with all its fields wired. A test that wants the
// activation behaviour calls SetActive(true) itself; the others call the methods directly on the
// inactive object.
Ovladani Vyrob(bool starsi, HudbaSpoustec* spoustec) {
    eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
    eng::Slider* slider = eng::DefaultControls::CreateSlider(&canvas->transform(), "Music");
    eng::Toggle* toggle = eng::DefaultControls::CreateToggle(&canvas->transform(), "On", "Toggle");
    eng::Text* text = eng::DefaultControls::CreateText(&canvas->transform(), "", "Value");
    eng::GameObject* go = eng::GameObject::Create("Ovladani");
    // Deactivated before the component is added, so that activation later finds the slider, toggle
    // and text already assigned.
    go->SetActive(false);
    hra::HudbaOvladaniZaklad* k = nullptr;
    if (starsi) {
        auto* o = go->AddComponent<hra::HudbaOvladani>();
        o->hudbaSpoustec = spoustec;
        o->sliderNastaveni = o->toggleNastaveni = o->tlacitkoveNastaveni = true;
        o->hudbaSlider = slider;
        o->hudbaToggle = toggle;
        o->textHlasitost = text;
        k = o;
    } else {
        auto* o = go->AddComponent<hra::HudbaOvladani_V2>();
        o->hudbaSpoustec = spoustec;
        o->slider = {true, slider};
        o->toggle.aktivni = true;
        o->toggle.toggle = toggle;
        o->tlacitkove.aktivni = true;
        o->hlasitost.text = text;
        k = o;
    }
    // Connected as a scene would do it. The lambdas drop the event's value, so ProvedSlider and
    // ProvedToggle are called without it.
    slider->onValueChanged.AddSceneListener(k, [](hra::HudbaOvladaniZaklad& c, float) { c.ProvedSlider(); });
    toggle->onValueChanged.AddSceneListener(k, [](hra::HudbaOvladaniZaklad& c, bool) { c.ProvedToggle(); });
    return {k, slider, toggle, text};
}

// Percentages are cut, not rounded: 0.699 shows 69% and 0.995 shows 99%. Still, 0.7f, which lies
// slightly below 0.7 in binary, must show 70%. The generations differ in the toggle: at 0.5 the
// newer one is on and the older one off.
TEST_F(Hudba, ControlsShowTheStoredVolume) {
    const struct {
        bool starsi;
        float hlasitost;
        const char* text;
        bool toggle;
    } cases[] = {
        {false, 0.7f, "70%", true}, {false, 0.699f, "69%", true}, {false, 0.5f, "50%", true},
        {true, 0.5f, "50%", false}, {true, 0.995f, "99%", true},  {false, 0.f, "0%", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.starsi << " " << c.hlasitost);
        eng::Prefs::SetFloat("hudbaHlasitost", c.hlasitost);
        Ovladani o = Vyrob(c.starsi, Spoustec("Menu"));
        Rec().ClearPlays();
        // Activation alone fills in the display. The listeners are already connected, so this also
        // checks that setting the slider and toggle does not write back to the stored volume or
        // start music.
        o.komponenta->gameObject().SetActive(true);
        EXPECT_EQ(o.text->text(), c.text);
        EXPECT_FLOAT_EQ(o.slider->value(), c.hlasitost);
        EXPECT_EQ(o.toggle->isOn(), c.toggle);
        EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("hudbaHlasitost"), c.hlasitost) << "showing changes nothing";
        EXPECT_TRUE(Rec().plays().empty());
    }
}

TEST_F(Hudba, ButtonsStepAndClampTheVolume) {
    const struct {
        float od;
        int smer;
        float ocekavana;
        bool hraje;
    } cases[] = {{0.95f, 1, 1, true}, {0.05f, -1, 0, false}, {0.5f, -1, 0.4f, true}};
    // A step is 0.1: 0.95 up would be 1.05 and is held at 1, 0.05 down would be -0.05 and is held
    // at 0, which stops the music. Proved with factor 1 starts it again for the next case and
    // makes the source volume equal the stored one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.od);
        eng::Prefs::SetFloat("hudbaHlasitost", c.od);
        Spoustec("Menu")->Proved("", 1);
        Ovladani o = Vyrob(false, Spoustec("Menu"));
        o.komponenta->ProvedTlacitko(c.smer);
        EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("hudbaHlasitost"), c.ocekavana);
        EXPECT_EQ(zdroj->isPlaying(), c.hraje);
        if (c.hraje) {
            EXPECT_FLOAT_EQ(zdroj->volume(), c.ocekavana);
        }
    }
}

TEST_F(Hudba, SliderAndToggleDriveTheMusic) {
    Ovladani o = Vyrob(false, Spoustec("Menu"));
    o.komponenta->gameObject().SetActive(true);
    hudba->SpustHudbuNovou("Menu");
    o.slider->SetValue(0);
    EXPECT_FALSE(zdroj->isPlaying()) << "0 stops the music";
    EXPECT_EQ(o.text->text(), "0%");
    o.slider->SetValue(0.6f);
    EXPECT_TRUE(zdroj->isPlaying());
    EXPECT_FLOAT_EQ(zdroj->volume(), 0.6f);
    o.toggle->SetIsOn(false);
    EXPECT_FALSE(zdroj->isPlaying());
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("hudbaHlasitost"), 0);
    // Switching off has stored 0, so the earlier 0.6 is not brought back; switching on writes the
    // manager's defaultniHlasitost instead.
    o.toggle->SetIsOn(true);
    EXPECT_TRUE(zdroj->isPlaying());
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("hudbaHlasitost"), hudba->defaultniHlasitost);
}

TEST_F(Hudba, OnlyTheOlderControlsStartMusicFromAStoppingTrigger) {
    // The trigger has a collection but is marked as stopping. SpustHudbu on the newer controls
    // respects that and stays silent, while the older ones play anyway. The stop at the top gives
    // both rounds the same silent start.
    for (bool starsi : {false, true}) {
        hudba->ZastavHudbu();
        HudbaSpoustec* stop = Spoustec("Menu");
        stop->zastavHudbu = true;
        Ovladani o = Vyrob(starsi, stop);
        o.komponenta->SpustHudbu();
        EXPECT_EQ(zdroj->isPlaying(), starsi);
    }
}

}  // namespace
