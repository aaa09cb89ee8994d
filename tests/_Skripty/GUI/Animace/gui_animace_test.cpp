// The interface animations in real time: curve groups with stage delays, the staged release of
// animators with its skip, the timed show/hide/alpha items and the bobbing rectangle.
#include <gtest/gtest.h>

#include "_Skripty/GUI/Animace/GUIAnimace.h"
#include "_Skripty/GUI/Animace/GUIAnimaceTransform.h"
#include "_Skripty/GUI/Animace/GUIAnimaceZobrazeni.h"
#include "_Skripty/GUI/Animace/GUIAnimator.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "engine/input/input_system.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/test_world.h"

namespace {

using hra::GUIAnimace;

// The cast is unchecked and relies on the component sitting on an interface element, whose
// transform is a RectTransform; with an ordinary object it would be undefined behaviour.
eng::RectTransform& Rect(eng::Component& c) { return static_cast<eng::RectTransform&>(c.transform()); }

class GUIAnimaceTest : public ::testing::Test {
protected:
    // The component is added to an active object before it has any groups. The tests configure it
    // afterwards and start it themselves with Proved(), or by switching it off and on.
    GUIAnimaceTest() {
        canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
        nositel = eng::GameObject::Create("Animace", canvas);
        a = nositel->AddComponent<GUIAnimace>();
    }
    // The time scale is global, and a test here sets it to 0; the tests that follow would
    // otherwise run paused.
    ~GUIAnimaceTest() override { eng::Time::SetTimeScale(1); }
    eng::Image* Polozka(const char* jmeno, eng::Vector2 pozice = {0, 0}) {
        eng::Image* i = eng::DefaultControls::CreateImage(canvas, jmeno);
        Rect(*i).SetAnchoredPosition(pozice);
        return i;
    }
    // Adds one group with its own stage delay. The order of the items is kept, and the group is
    // moved into the component, so later changes go through a->GUI.
    void Skupina(float cas, std::initializer_list<eng::Image*> polozky) {
        GUIAnimace::GUINastaveni g;
        g.cas = cas;
        for (eng::Image* i : polozky) g.Pridej(&i->transform());
        a->GUI.push_back(std::move(g));
    }

    test::TestWorld tw;
    eng::Transform* canvas;
    eng::GameObject* nositel;
    GUIAnimace* a;
};

// Component delay 0.5, stage delay 0.2: show at 0.7, alpha at 0.9, position at 1.1 s of real
// time, with the game paused; the group's event right after the position starts.
TEST_F(GUIAnimaceTest, ChannelsStartOneStageAfterAnotherInRealTime) {
    eng::Image* tlacitko = Polozka("Tlacitko", {10, 20});
    tlacitko->gameObject().SetActive(false);
    a->cas = 0.5f;
    Skupina(0.2f, {tlacitko});
    a->zobraz = {true, 0};
    a->pruhlednost.aktivni = true;
    a->pruhlednost.krivka = eng::AnimationCurve::Linear(0, 0, 1, 1);
    a->pozice.aktivni = true;
    // The curve gives an offset from the resting place and not a position: the item rests at x =
    // 10, so the start value -300 puts it at -290.
    a->pozice.krivky.x = eng::AnimationCurve::Linear(0, -300, 0.5f, 0);
    // Speed 2 runs the 0.5 s curve in 0.25 s, so the movement lasts from 1.1 to 1.35 s.
    a->pozice.rychlost = 2;
    int udalosti = 0;
    a->GUI[0].metody.AddListener([&] { ++udalosti; });
    eng::Time::SetTimeScale(0);
    a->Proved();
    EXPECT_FLOAT_EQ(tlacitko->GetAlpha(), 0) << "alpha at the curve's start at once";
    EXPECT_FLOAT_EQ(Rect(*tlacitko).anchoredPosition().x, -290) << "300 units off its resting place";
    struct Okamzik {
        double t;
        bool aktivni;
        bool alfaBezi;
        bool poziceBezi;
        int udalosti;
    };
    // The moments lie on either side of the stage starts at 0.7, 0.9 and 1.1 s: 0.65 is before the
    // first, 0.75 after it, 1.0 after the second and 1.2 after the third. Each row therefore
    // differs from the one before by a single stage.
    const Okamzik okamziky[] = {{0.65, false, false, false, 0}, {0.75, true, false, false, 0},
                                {1.0, true, true, false, 0},    {1.2, true, true, true, 1}};
    double ted = 0;
    for (const Okamzik& o : okamziky) {
        SCOPED_TRACE(o.t);
        // Steps only the difference to the previous moment, here 0.65, 0.1, 0.25 and 0.2 s,
        // because StepSeconds() counts from the present.
        tw.StepSeconds(o.t - ted);
        ted = o.t;
        EXPECT_EQ(tlacitko->gameObject().activeSelf(), o.aktivni);
        EXPECT_EQ(tlacitko->GetAlpha() > 0, o.alfaBezi);
        EXPECT_EQ(Rect(*tlacitko).anchoredPosition().x > -290, o.poziceBezi);
        EXPECT_EQ(udalosti, o.udalosti);
    }
    // Brings the clock to 1.4 s, just past the end of the movement at 1.35.
    tw.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Rect(*tlacitko).anchoredPosition().x, 10) << "at rest 0.25 s after it started";
}

TEST_F(GUIAnimaceTest, TheJumpLandsAtTheEndOfTheFrame) {
    eng::Image* titul = Polozka("Titul", {0, 100});
    Skupina(0, {titul});
    a->pozice.aktivni = true;
    a->pozice.krivky.y = eng::AnimationCurve::Linear(0, -300, 1, 0);
    a->velikost.aktivni = true;
    // This type scales each axis by its own curve. The curves end at different values, 2 and 3, so
    // mixed-up axes would show.
    a->velikost.typ = GUIAnimace::TypVelikost::DveKrivky;
    a->velikost.krivky.horizontalni = eng::AnimationCurve::Linear(0, 0, 1, 2);
    a->velikost.krivky.vertikalni = eng::AnimationCurve::Linear(0, 0, 1, 3);
    // Show and hide are both due at 1 s, and the jump comes at 0.3 s, so neither has happened by
    // itself. The hidden item and the single event can then come only from ProvedKonec().
    a->zobraz = {true, 1};
    a->schovej.aktivni = true;
    a->schovej.cas = 1;
    int schovano = 0;
    a->schovej.metody.AddListener([&] { ++schovano; });
    a->Proved();
    tw.StepSeconds(0.3);
    // Show, hide and the hide event take effect within the call, while the position waits for the
    // end of the frame. Code that reads the position right after the call still sees the old one.
    a->ProvedKonec();
    EXPECT_LT(Rect(*titul).anchoredPosition().y, 100) << "not before the frame ends";
    EXPECT_FALSE(titul->gameObject().activeSelf()) << "show and hide with equal delays end hidden";
    EXPECT_EQ(schovano, 1);
    tw.Step();
    EXPECT_FLOAT_EQ(Rect(*titul).anchoredPosition().y, 100);
    EXPECT_EQ(titul->transform().localScale(), eng::Vector3(2, 3, 0)) << "two scale curves end at (h, v, 0)";
    // Two more seconds outlast the 1 s curves, so a routine that had survived the jump would have
    // moved the item again by now.
    tw.StepSeconds(2);
    EXPECT_FLOAT_EQ(Rect(*titul).anchoredPosition().y, 100) << "every routine stopped";
}

TEST_F(GUIAnimaceTest, ASecondStartRunsBesideTheFirstFromWhereTheItemStands) {
    eng::Image* p = Polozka("P", {0, 0});
    Skupina(0, {p});
    a->pozice.aktivni = true;
    // The curve starts at 0, so a new run does not move the item at first. After 0.5 s, with the
    // 0.1 s delay, the item stands near 40.
    a->pozice.krivky.x = eng::AnimationCurve::Linear(0, 0, 1, 100);
    a->cas = 0.1f;
    a->Proved();
    tw.StepSeconds(0.5);
    float prvni = Rect(*p).anchoredPosition().x;
    // Both runs now write the same position. The first would end near 100 at 1.1 s, the second
    // near 140 at about 1.6 s; the later one writes last and decides where the item stays.
    a->Proved();
    EXPECT_FLOAT_EQ(Rect(*p).anchoredPosition().x, prvni) << "the new resting place is where it stood";
    tw.StepSeconds(2);
    EXPECT_NEAR(Rect(*p).anchoredPosition().x, prvni + 100, 1e-3) << "the second run ended last, from its own rest";
}

TEST_F(GUIAnimaceTest, InModeThreeDisablingStopsAndPutsItemsBackAndEnablingStartsAfresh) {
    eng::Image* p = Polozka("P", {40, 0});
    Skupina(0, {p});
    a->pruhlednost.aktivni = true;
    a->pruhlednost.krivka = eng::AnimationCurve::Linear(0, 0, 1, 1);
    a->pozice.aktivni = true;
    a->pozice.krivky.x = eng::AnimationCurve::Linear(0, -300, 1, 0);
    a->autoProvadeni = GUIAnimace::AutoProvadeni::OnEnable;
    a->cas = 0.1f;
    // The component was already enabled when the mode was set, so the object is switched off and
    // on to trigger the first automatic start.
    nositel->SetActive(false);
    nositel->SetActive(true);
    tw.StepSeconds(0.5);
    // Disabling treats the channels differently: the position goes back to rest, while the alpha
    // stays where it had got to.
    a->SetEnabled(false);
    float stoji = p->GetAlpha();
    EXPECT_FLOAT_EQ(Rect(*p).anchoredPosition().x, 40) << "left early, the item is put back at rest";
    tw.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(p->GetAlpha(), stoji) << "stopped";
    a->SetEnabled(true);
    EXPECT_FLOAT_EQ(p->GetAlpha(), 0) << "from the start again";
    // 40 - 300 = -260. Had the second start taken its resting place from the middle of the
    // movement, the item would begin somewhere else and drift a little with each cycle.
    EXPECT_FLOAT_EQ(Rect(*p).anchoredPosition().x, -260) << "off the same resting place as before";
    tw.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(Rect(*p).anchoredPosition().x, 40);
}

// Groups at 0.5 and 1.5 s with an offset of 0.2: released at 0.7 and 1.7 s; a press before the
// first release jumps both to their ends, a press after it does nothing.
class GUIAnimatorTest : public ::testing::Test {
protected:
    GUIAnimatorTest() {
        eng::InputSystem::Install().keyboard().SetPresent(true);
        auto c = std::make_shared<eng::AnimatorController>();
        // A clip of one second that moves x from -100 to 0 on the animator's own object, hence the
        // empty path. The pose alone then tells whether the end was reached.
        c->AddState("Vjezd", eng::LinearClip("vjezd", 1, {{"", eng::AnimatedProperty::PositionX, -100, 0}}));
        eng::GameObject* nositel = eng::GameObject::Create("Menu");
        // Kept inactive until a test enables it, because the delays count from that moment.
        nositel->SetActive(false);
        for (int i = 0; i < 2; ++i) {
            eng::GameObject* go = eng::GameObject::Create("Prvek", &nositel->transform());
            animatory[i] = go->AddComponent<eng::Animator>();
            animatory[i]->SetController(c);
        }
        staged = nositel->AddComponent<hra::GUIAnimator>();
        staged->casOffset = 0.2f;
        staged->interakciNaKonec.aktivni = true;
        using Skupina = hra::GUIAnimator::GUICasyNastaveni;
        // The third argument is the speed an animator gets on release: the first group keeps the
        // default of 1, the second runs at 2.
        staged->GUICasy = {Skupina::Skupina({&animatory[0]->gameObject()}, 0.5f), Skupina::Skupina({&animatory[1]->gameObject()}, 1.5f, 2)};
        menu = nositel;
    }
    ~GUIAnimatorTest() override { eng::ShutdownInput(); }
    // Holds Space for exactly one frame. The release is set after that frame and takes effect in
    // the next, so a second call makes a new press.
    void Stisk() {
        eng::InputSystem::Find()->keyboard().Set(eng::Key::Space, true);
        tw.Step();
        eng::InputSystem::Find()->keyboard().Set(eng::Key::Space, false);
    }
    // Progress through the clip, where 1 is its end; values from 1 up count as finished.
    float Cas(int i) { return animatory[i]->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    test::TestWorld tw;
    eng::Animator* animatory[2];
    hra::GUIAnimator* staged;
    eng::GameObject* menu;
};

TEST_F(GUIAnimatorTest, GroupsAreReleasedAtTheirDelaysInRealTime) {
    // Without this holder a press would skip nothing anyway, and the check after Stisk() would
    // prove nothing.
    eng::GameObject::Create("Ovladani")->AddComponent<hra::KonfigurujJoystickyNastaveni>();
    eng::Time::SetTimeScale(0);
    // With the game paused, animators on scaled time would stand still even after their release,
    // so they are switched to unscaled time.
    for (eng::Animator* an : animatory) an->SetUpdateMode(eng::AnimatorUpdateMode::UnscaledTime);
    menu->SetActive(true);
    tw.StepSeconds(0.65);
    EXPECT_EQ(animatory[0]->speed(), 0);
    tw.StepSeconds(0.1);
    EXPECT_EQ(animatory[0]->speed(), 1);
    EXPECT_EQ(animatory[1]->speed(), 0);
    Stisk();
    EXPECT_LT(Cas(1), 1) << "after the first release a press skips nothing";
    // The clock stood at 0.75 s before the press, so one more second carries it past the second
    // release at 1.7.
    tw.StepSeconds(1.0);
    EXPECT_EQ(animatory[1]->speed(), 2);
    eng::Time::SetTimeScale(1);
    menu->SetActive(false);
    EXPECT_EQ(animatory[0]->speed(), 0) << "frozen on disabling";
}

TEST_F(GUIAnimatorTest, APressBeforeTheFirstReleaseJumpsEveryGroupToItsEnd) {
    struct Case {
        const char* what;
        bool drzitel;
        bool skok;
    };
    // The same menu serves both cases: disabling it at the end of a round and enabling it again
    // starts the staging afresh. The log is cleared, so a message from the first case cannot be
    // taken for one from the second.
    for (const Case& c : {Case{"with the control-scheme holder", true, true}, Case{"without it no skipping", false, false}}) {
        SCOPED_TRACE(c.what);
        eng::GameObject* drzitel = c.drzitel ? eng::GameObject::Create("Ovladani") : nullptr;
        if (drzitel) drzitel->AddComponent<hra::KonfigurujJoystickyNastaveni>();
        tw.log().Clear();
        menu->SetActive(true);
        // Well before the first release at 0.7 s, the only time when a press may jump.
        tw.StepSeconds(0.3);
        Stisk();
        EXPECT_EQ(Cas(0) >= 1 && Cas(1) >= 1, c.skok);
        EXPECT_EQ(animatory[0]->transform().localPosition().x == 0, c.skok) << "the pose at the end";
        EXPECT_EQ(tw.log().Contains("GUIAnimator: Skacu na konec"), c.skok);
        // The jump poses the animators at their ends without releasing them, so the speed is still
        // the 0 they were held at.
        EXPECT_EQ(animatory[0]->speed(), 0) << "speeds are left as they are";
        menu->SetActive(false);
        if (drzitel) eng::DestroyImmediate(drzitel);
    }
}

TEST(GUIAnimaceZobrazeniTest, ItemsShowHideAndFadeOnTheirDelaysAndJumpToTheirEnds) {
    test::TestWorld tw;
    eng::Transform* canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
    auto* z = eng::GameObject::Create("Popisky")->AddComponent<hra::GUIAnimaceZobrazeni>();
    std::vector<eng::Image*> polozky;
    // Three items start hidden and are due at 0.5, 1.0 and 1.5 s, so one look at 0.6 s finds the
    // first shown and the second still waiting.
    for (float cas : {0.5f, 1.0f, 1.5f}) {
        eng::Image* i = eng::DefaultControls::CreateImage(canvas, "P");
        i->gameObject().SetActive(false);
        polozky.push_back(i);
        z->GUIPrvky.emplace_back();
        z->GUIPrvky.back().GUI = {&i->gameObject()};
        z->GUIPrvky.back().zobraz = true;
        z->GUIPrvky.back().zobrazCas = cas;
    }
    eng::Image* blik = eng::DefaultControls::CreateImage(canvas, "Blik");
    // One item with three timings: shown at 1 s, faded in from 1 to 1.5 s and hidden at 2 s. The
    // looks at 1.2, 1.7 and 2.2 s each fall into a different phase.
    hra::GUIAnimaceZobrazeni::GUIPrvkyNastaveni b;
    b.GUI = {&blik->gameObject()};
    b.zobraz = true;
    b.zobrazCas = 1;
    b.schovej = true;
    b.schovejCas = 2;
    b.alfa = true;
    b.krivkaOffset = 1;
    b.krivka = eng::AnimationCurve::Linear(0, 0, 0.5f, 1);
    z->GUIPrvky.push_back(b);
    z->Proved();
    EXPECT_FLOAT_EQ(blik->GetAlpha(), 0) << "transparent at once";
    tw.StepSeconds(0.6);
    EXPECT_TRUE(polozky[0]->gameObject().activeSelf());
    EXPECT_FALSE(polozky[1]->gameObject().activeSelf());
    tw.StepSeconds(0.6);
    EXPECT_TRUE(blik->gameObject().activeSelf()) << "shown after 1 s";
    EXPECT_GT(blik->GetAlpha(), 0) << "fading in after its offset";
    EXPECT_LT(blik->GetAlpha(), 1);
    tw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(blik->GetAlpha(), 1) << "opaque 0.5 s later";
    tw.StepSeconds(0.5);
    EXPECT_FALSE(blik->gameObject().activeSelf()) << "hidden after 2 s";

    // Hides the three items again for a second run. The jump then comes at 0.6 s, when only the
    // first is due, so the other two can be visible only because of it.
    for (eng::Image* i : polozky) i->gameObject().SetActive(false);
    z->Proved();
    tw.StepSeconds(0.6);
    z->ProvadeniNaKonec();
    for (eng::Image* i : polozky) EXPECT_TRUE(i->gameObject().activeSelf()) << "all three shown by the jump";
    EXPECT_FALSE(blik->gameObject().activeSelf()) << "show 1 s and hide 2 s end hidden";
    // The alpha is checked one frame after the jump, while the visibility is expected immediately.
    tw.Step();
    EXPECT_FLOAT_EQ(blik->GetAlpha(), 1) << "the alpha's final value";
}

TEST(GUIAnimaceTransformTest, BobsAboutItsPlaceAndReturnsWhenSwitchedOff) {
    test::TestWorld tw;
    eng::Transform* canvas = &eng::DefaultControls::CreateCanvas("Canvas")->transform();
    eng::Image* sipka = eng::DefaultControls::CreateImage(canvas, "Sipka");
    Rect(*sipka).SetAnchoredPosition({50, 80});
    auto* t = sipka->gameObject().AddComponent<hra::GUIAnimaceTransform>();
    // This type moves y by sin(6t) around the resting place, one unit each way, with a period of
    // 2π / 6, about 1.05 s. The x coordinate has to stay untouched.
    t->typAnimace = hra::GUIAnimaceTransform::TypAnimace::Vertikalni;
    t->vratTranslate = true;
    // Starts from impossible extremes, so the first frame sets both. The frames must span a full
    // period for the limits 81 and 79 to be reached.
    float nejniz = 1e9f, nejvys = -1e9f;
    for (int f = 0; f < 200; ++f) {
        tw.Step();
        float y = Rect(*sipka).anchoredPosition().y;
        nejniz = std::min(nejniz, y);
        nejvys = std::max(nejvys, y);
        EXPECT_FLOAT_EQ(Rect(*sipka).anchoredPosition().x, 50);
        EXPECT_NEAR(y, 80 + std::sin(eng::Time::time() * 6), 1e-3);
    }
    EXPECT_NEAR(nejvys, 81, 0.01);
    EXPECT_NEAR(nejniz, 79, 0.01);
    // Switching off takes a frame to show. With vratTranslate set, the rectangle then returns
    // exactly to where it stood before the bobbing, whatever the phase.
    t->Aktivni(false);
    tw.Step();
    EXPECT_EQ(Rect(*sipka).anchoredPosition(), eng::Vector2(50, 80));

    t->Aktivni(true);
    t->typAnimace = hra::GUIAnimaceTransform::TypAnimace::Krivky;
    // The curve climbs from 0 to 10 over 2 s; at speed 6 that takes 2 / 6 = 1/3 s, after which it
    // begins again.
    t->krivkaX = eng::AnimationCurve::Linear(0, 0, 2, 10);
    // Called by hand because the component has already started with the other type, and the curve
    // has to be taken up now.
    t->Start();
    float predchozi = 0;
    int smycek = 0;
    for (int f = 0; f < 90; ++f) {
        tw.Step();
        float x = Rect(*sipka).anchoredPosition().x - 50;
        // The value rises throughout a loop and drops only when the curve begins again, so each
        // drop against the previous frame counts one loop.
        smycek += x < predchozi;
        predchozi = x;
    }
    EXPECT_EQ(smycek, 3) << "a 2 s curve at speed 6 loops every 1/3 s";
}

}  // namespace
