// Text copy by its moments and the countdown's digits, events and companion in real time.
#include <gtest/gtest.h>

#include "_Skripty/GUI/Text/GUIKopirujText.h"
#include "_Skripty/GUI/Text/GUIOdpocet.h"
#include "engine/ui/default_controls.h"
#include "tests/support/test_world.h"

namespace {

using hra::GUIKopirujText;
using hra::GUIOdpocet;

TEST(KopieTextu, CopiesByItsMomentWithOrWithoutTheSize) {
    test::TestWorld tw;
    using A = GUIKopirujText::AktualizaceTextu;
    // The three expectations are read in order: right after activation, after one frame, and after
    // the source text has changed and another frame has passed.
    struct Pripad {
        A kdy;
        bool velikost;
        bool poVytvoreni, poSnimku, kazdySnimek;
    };
    // Awake and OnEnable copy during activation itself, Start only by the end of the first frame,
    // and only KazdySnimek picks up the later change to Madness.
    const Pripad pripady[] = {
        {A::Vypnuto, false, false, false, false}, {A::Awake, false, true, true, false},
        {A::Start, true, false, true, false},     {A::OnEnable, false, true, true, false},
        {A::KazdySnimek, true, true, true, true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(int(c.kdy));
        eng::Text* zdroj = eng::DefaultControls::CreateText(nullptr, "Explorer", "Jmeno");
        zdroj->SetFontSize(33);
        zdroj->SetAlignment(eng::TextAnchor::LowerRight);
        zdroj->SetLineSpacing(1.5f);
        eng::Text* cil = eng::DefaultControls::CreateText(nullptr, "", "Podtitulek");
        // Kept inactive until the fields are set, because a copy made on waking would otherwise
        // run without its source and target.
        cil->gameObject().SetActive(false);
        auto* k = cil->gameObject().AddComponent<GUIKopirujText>();
        k->aktualizaceTextu = c.kdy;
        k->zkopirujVelikost = c.velikost;
        k->zdrojovyText = zdroj;
        k->cilovyText = cil;
        cil->gameObject().SetActive(true);
        EXPECT_EQ(cil->text() == "Explorer", c.poVytvoreni);
        tw.Step();
        EXPECT_EQ(cil->text() == "Explorer", c.poSnimku);
        // The size flag also carries the alignment and the line spacing. The three are checked
        // together, and only once a copy has been made.
        EXPECT_EQ(cil->fontSize() == 33 && cil->alignment() == eng::TextAnchor::LowerRight && cil->lineSpacing() == 1.5f,
                  c.velikost && c.poSnimku);
        zdroj->SetText("Madness");
        tw.Step();
        EXPECT_EQ(cil->text() == "Madness", c.kazdySnimek);
        k->Proved();
        EXPECT_EQ(cil->text(), "Madness") << "a call copies whatever the moment";
    }
}

TEST(KopieTextu, AMissingSourceChangesNothing) {
    test::TestWorld tw;
    eng::Text* cil = eng::DefaultControls::CreateText(nullptr, "Stoji", "Cil");
    auto* k = cil->gameObject().AddComponent<GUIKopirujText>();
    // The source stays unset. Proved must then leave the old text alone rather than clear it.
    k->cilovyText = cil;
    k->Proved();
    EXPECT_EQ(cil->text(), "Stoji");
}

// The countdown sits on an active parent, while its digits and companion start as inactive
// children, so a test can see that Proved switches them on and the end switches them off. The
// konce field counts how often the end events fired.
class Odpocet : public ::testing::Test {
protected:
    Odpocet() {
        eng::GameObject* go = eng::GameObject::Create("Odpocet");
        text = eng::DefaultControls::CreateText(&go->transform(), "", "Cislo");
        text->gameObject().SetActive(false);
        pomocny = eng::GameObject::Create("Pozadi", &go->transform());
        pomocny->SetActive(false);
        o = go->AddComponent<GUIOdpocet>();
        o->text = text;
        o->pomocny = pomocny;
        o->metody.AddListener([this] { ++konce; });
    }
    test::TestWorld tw;
    eng::Text* text = nullptr;
    eng::GameObject* pomocny = nullptr;
    GUIOdpocet* o = nullptr;
    int konce = 0;
};

TEST_F(Odpocet, ThreeSecondsCountInWholeDigitsHalvesToEvenAlsoWhilePaused) {
    eng::Time::SetTimeScale(0);
    // Zero does not mean a countdown of no length: it keeps the time already set, three seconds
    // here.
    o->Proved(0);
    EXPECT_TRUE(text->gameObject().activeSelf());
    EXPECT_TRUE(pomocny->activeSelf());
    // Quarter-second frames land exactly on the halves.
    const char* ocekavane[] = {"3", "2", "2", "2", "2", "2", "1", "1", "1", "0", "0", "0"};
    // The text is the remaining time rounded with halves to even. After 0.5 s 2.5 remains and
    // gives 2, after 1.25 s 1.75 gives 2, after 1.5 s 1.5 gives 2 again, and after 2.5 s 0.5 gives
    // 0.
    for (const char* cislo : ocekavane) {
        tw.Step(1, 0.25);
        // The twelfth quarter reaches 3 s and fires the events, so there is no digit left to
        // compare.
        if (konce) break;
        EXPECT_EQ(text->text(), cislo) << "after " << eng::Time::unscaledTime();
    }
    EXPECT_EQ(konce, 1) << "the events at 3 s";
    EXPECT_FALSE(text->gameObject().activeSelf());
    EXPECT_FALSE(pomocny->activeSelf());
    eng::Time::SetTimeScale(1);
}

TEST_F(Odpocet, DigitsAtTheHalvesAndWithDecimals) {
    struct Pripad {
        int mist;
        double po;
        const char* text;
    };
    // Remaining time is 3 minus the elapsed time: 1.5 s leaves 1.5, shown as 2 without decimals
    // and as 1.50 with two, and 0.25 s leaves 2.75, shown as 2.8 with one.
    const Pripad pripady[] = {
        {0, 0.5, "2"}, {0, 1.5, "2"}, {0, 2.5, "0"}, {0, 0.25, "3"}, {0, 1.75, "1"}, {1, 0.25, "2.8"}, {2, 1.5, "1.50"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(::testing::Message() << c.mist << " decimals after " << c.po);
        o->pocetDesetinnychMist = c.mist;
        // Started between frames, its first step takes the last frame's time: none here.
        tw.Step(1, 0);
        o->Proved(3);
        tw.StepSeconds(c.po, 0.25);
        EXPECT_EQ(text->text(), c.text);
        // Three more seconds carry the countdown past its end, so each case adds exactly one to
        // konce and the next starts from a finished state.
        tw.StepSeconds(3, 0.25);
    }
    EXPECT_EQ(konce, int(std::size(pripady)));
}

TEST_F(Odpocet, AnOverrideReplacesTheTimeForLaterStartsToo) {
    o->Proved(5);
    // After 4.5 s a three-second countdown would have ended long ago, so a count of 0 proves that
    // the 5 was taken. The further 0.75 s passes the five seconds.
    tw.StepSeconds(4.5, 0.25);
    EXPECT_EQ(konce, 0);
    tw.StepSeconds(0.75, 0.25);
    EXPECT_EQ(konce, 1);
    // Zero keeps the earlier 5 instead of going back to the initial time, and the same two waits
    // show it.
    o->Proved(0);
    tw.StepSeconds(4.5, 0.25);
    EXPECT_EQ(konce, 1) << "5 s kept";
    tw.StepSeconds(0.75, 0.25);
    EXPECT_EQ(konce, 2);
}

}  // namespace
