// The touch sticks and the steering marker, driven by pointer records and screen touches.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickKlavesy.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouchTlacitka.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch_V2.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickVizualizace.h"
#include "engine/core/event.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/test_world.h"

namespace {

using Stick = hra::OvladaniJoystickTouch_V2;
using Typ = Stick::TypJoysticku;

// The cast is unchecked, so the component must sit on a UI object, whose transform is a
// RectTransform.
eng::RectTransform& Rect(eng::Component* c) { return static_cast<eng::RectTransform&>(c->transform()); }

// An activation area over (0..600, 0..400) of the screen with a 200 x 200 base centred at
// (300, 200) and its knob: a finger at (300 + x, 200 + y) is (x, y) in the base.
struct StickWorld {
    static constexpr eng::Vector2 kStred{300, 200};

    explicit StickWorld(Typ typ, bool domov = false) {
        eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
        eng::Image* area = eng::DefaultControls::CreateImage(&canvas->transform(), "Joystick", {600, 400});
        Rect(area).SetAnchorMin({0, 0});
        Rect(area).SetAnchorMax({0, 0});
        Rect(area).SetAnchoredPosition(kStred);
        eng::Image* base = eng::DefaultControls::CreateImage(&area->transform(), "Rozsah", {200, 200});
        eng::Image* knob = eng::DefaultControls::CreateImage(&base->transform(), "Packa", {80, 80});
        eng::GameObject* stick = &area->gameObject();
        // The object stays inactive while the component is added and wired, so the stick is first
        // activated, at the end of this constructor, with its parts already in place.
        stick->SetActive(false);
        s = stick->AddComponent<Stick>();
        s->typ = typ;
        s->komponenty.aktivace = &Rect(area);
        s->komponenty.rozsah = &Rect(base);
        s->komponenty.packa = &Rect(knob);
        // The element type is deduced from the first entry, which is why that one spells out
        // std::pair and the others can be plain braces.
        for (auto [ref, jmeno] : {std::pair{&s->komponenty.kruhovy, "Kruhovy"}, {&s->komponenty.horizontalni, "Horizontalni"},
                                  {&s->komponenty.vertikalni, "Vertikalni"}})
            *ref = &eng::DefaultControls::CreateImage(&base->transform(), jmeno)->gameObject();
        if (domov) {
            eng::Image* d = eng::DefaultControls::CreateImage(&area->transform(), "Domov", {10, 10});
            // Measured from the centre of the area, so on the screen the home point is (300 - 200,
            // 200 - 100) = (100, 100).
            Rect(d).SetAnchoredPosition({-200, -100});
            s->dynamicky.pozice = {true, true, &Rect(d)};
        }
        stick->SetActive(true);
        // One record with one id carries the press, the drags and the release, so the stick sees a
        // single finger throughout.
        ped.pointerId = 3;
    }
    // Calls the handler directly, without the event system and without running a frame. What a
    // test reads right after it was therefore set by the handler itself; what needs the stick's
    // update has to wait for a Step.
    void Down(eng::Vector2 offset) {
        ped.position = kStred + offset;
        s->PointerDown(&ped);
    }
    void Drag(eng::Vector2 offset) {
        ped.position = kStred + offset;
        s->Drag(&ped);
    }
    void Up() { s->PointerUp(&ped); }
    // The knob is a child of the base and the base a child of the area, so Knob is measured inside
    // the base and Base inside the area. A moving base does not show up in Knob.
    eng::Vector2 Knob() const { return s->komponenty.packa->anchoredPosition(); }
    eng::Vector2 Base() const { return s->komponenty.rozsah->anchoredPosition(); }

    // Members are built before the constructor's body runs, so the world exists before the first
    // object is created in it. The stick is held by a bare pointer and is not deleted here.
    test::TestWorld tw;
    Stick* s = nullptr;
    eng::PointerEventData ped;
};

// Compares each component on its own. Positions need the looser 1e-3 that callers pass:
// neighbouring floats near 200 are already about 1.5e-5 apart, more than the default tolerance.
void ExpectVec(eng::Vector2 v, eng::Vector2 expected, float tol = 1e-5f) {
    EXPECT_NEAR(v.x, expected.x, tol);
    EXPECT_NEAR(v.y, expected.y, tol);
}

// The finger's offset is divided by the base's radius of 100, or by its own length when that is
// larger. So (-50, 25) gives (-0.5, 0.25), while (300, 300), about 424 long, gives 0.7071 on both
// axes.
TEST(TouchStick, AFingerBeyondTheEdgeGivesLengthOneInItsDirection) {
    const struct {
        eng::Vector2 finger, raw;
    } cases[] = {
        {{250, 0}, {1, 0}},
        {{0, -100}, {0, -1}},
        {{300, 300}, {0.70710677f, 0.70710677f}},
        {{-50, 25}, {-0.5f, 0.25f}},
    };
    for (const auto& c : cases) {
        StickWorld w(Typ::Staticky);
        w.Down({0, 0});
        w.Drag(c.finger);
        ExpectVec(w.s->vysledek.raw, c.raw);
        // The finger at (0, -100) lies exactly on the edge and is left out here. For those beyond
        // it, the length must match 1 to within a few float steps, tighter than ExpectVec asks.
        if (glm::length(c.finger) > 100) {
            EXPECT_FLOAT_EQ(glm::length(w.s->vysledek.raw), 1);
        }
        // The raw value is set by Drag, but the knob is read after a frame. One frame is enough,
        // so a held knob is placed at once and not eased.
        w.tw.Step();
        ExpectVec(w.Knob(), c.raw * 100.f, 1e-3f);
    }
}

TEST(TouchStick, ReleaseZeroesRawAtOnceAndTheSmoothedValueAndKnobDecayAtRateFive) {
    StickWorld w(Typ::Staticky);
    w.Down({150, 0});
    // Two seconds at rate 16 leave about e^-32 of the distance, so the smoothed value has in
    // effect arrived before the release.
    w.tw.StepSeconds(2);
    EXPECT_NEAR(w.s->vysledek.lerp.x, 1, 1e-4) << "rate 16 while held";
    float lerp = w.s->vysledek.lerp.x, knob = w.Knob().x;
    EXPECT_FLOAT_EQ(knob, 100);
    w.Up();
    EXPECT_EQ(w.s->vysledek.raw, eng::Vector2(0, 0));
    for (int i = 0; i < 20; ++i) {
        w.tw.Step();
        // Repeats the stick's own step with the length of the frame just run. A frame of 0.02 s
        // gives k = 0.9, so the knob would go 100, 90, 81; the clamp keeps k from going negative
        // on frames longer than 0.2 s.
        float k = 1 - eng::Clamp01(eng::Time::deltaTime() * 5);
        lerp *= k;
        knob *= k;
        ASSERT_NEAR(w.s->vysledek.lerp.x, lerp, 1e-5) << "frame " << i;
        ASSERT_NEAR(w.Knob().x, knob, 1e-3) << "frame " << i;
    }
}

TEST(TouchStick, DynamicBaseJumpsToTheFingerAndGoesHomeOnReleaseWhenAsked) {
    for (bool pusteni : {true, false}) {
        SCOPED_TRACE(pusteni ? "pusteni" : "no pusteni");
        StickWorld w(Typ::Dynamicky, true);
        w.s->dynamicky.pozice.pusteni = pusteni;
        // The base is created at the centre of the area and takes its place at the home marker
        // during this frame, before any press.
        w.tw.Step();
        ExpectVec(w.Base(), {-200, -100}, 1e-3f);
        w.Down({-150, -100});
        ExpectVec(w.Base(), {-150, -100}, 1e-3f);
        EXPECT_EQ(w.s->vysledek.raw, eng::Vector2(0, 0)) << "the finger is on the base's centre";
        // The base now sits at (-150, -100), so this finger is 50 to the right of its centre: 50 /
        // 100 = 0.5. Measured from home it would have been 1.
        w.Drag({-100, -100});
        ExpectVec(w.s->vysledek.raw, {0.5f, 0});
        w.Up();
        w.tw.Step();
        // Either way one frame settles it: the base is back home, or it stays where the finger had
        // put it.
        ExpectVec(w.Base(), pusteni ? eng::Vector2(-200, -100) : eng::Vector2(-150, -100), 1e-3f);
    }
}

TEST(TouchStick, AxisLimitsZeroTheLockedAxisAndSwitchTheArtwork) {
    using O = Stick::TypOmezeni;
    const struct {
        O omezeni;
        eng::Vector2 raw;
        bool kruhovy, horizontalni, vertikalni;
    } cases[] = {
        {O::Horizontalni, {0.6f, 0}, false, true, false},
        {O::Vertikalni, {0, 0.8f}, false, false, true},
        {O::Kruhovy, {0.6f, 0.8f}, true, false, false},
    };
    for (const auto& c : cases) {
        StickWorld w(Typ::Staticky);
        w.s->NastavOmezeniJoysticku(c.omezeni);
        // The offset (60, 80) is exactly 100 long, so the free stick reads (0.6, 0.8). A limit
        // only drops the locked axis and does not stretch the other: the horizontal form keeps
        // 0.6.
        w.Down({60, 80});
        // Half a second at rate 16 leaves at most e^-8, about 0.0003 of the distance, which is
        // inside the 1e-3 allowed below.
        w.tw.StepSeconds(0.5);
        ExpectVec(w.s->vysledek.raw, c.raw);
        ExpectVec(w.s->vysledek.lerp, c.raw, 1e-3f);
        ExpectVec(w.Knob(), c.raw * 100.f, 1e-3f);
        EXPECT_EQ(w.s->komponenty.kruhovy->activeSelf(), c.kruhovy);
        EXPECT_EQ(w.s->komponenty.horizontalni->activeSelf(), c.horizontalni);
        EXPECT_EQ(w.s->komponenty.vertikalni->activeSelf(), c.vertikalni);
    }
    StickWorld bez(Typ::Staticky);
    // The reference now points to a destroyed object. Switching to Kruhovy has nothing to turn on
    // but must still turn the horizontal artwork off.
    eng::DestroyImmediate(bez.s->komponenty.kruhovy.get());
    bez.s->NastavOmezeniJoysticku(O::Kruhovy);
    EXPECT_FALSE(bez.s->komponenty.horizontalni->activeSelf()) << "a missing artwork is skipped";
}

TEST(TouchStick, TimeScaleZeroHidesAndFreezesAndOneShowsAndGoesOn) {
    StickWorld w(Typ::Staticky);
    w.Down({50, 0});
    w.tw.Step(3);
    eng::Vector2 lerp = w.s->vysledek.lerp;
    // After three frames the smoothed value must still be short of its target of 0.5. Otherwise
    // the frozen value below would prove nothing, since it would have stopped moving anyway.
    ASSERT_LT(lerp.x, 0.49f);
    eng::Time::SetTimeScale(0);
    w.tw.Step(5);
    for (auto* rt : {&w.s->komponenty.aktivace, &w.s->komponenty.rozsah, &w.s->komponenty.packa})
        EXPECT_EQ((*rt)->localScale(), eng::Vector3(0));
    EXPECT_EQ(w.s->vysledek.lerp, lerp);
    EXPECT_EQ(w.s->vysledek.raw, eng::Vector2(0.5f, 0));
    eng::Time::SetTimeScale(1);
    w.tw.Step();
    for (auto* rt : {&w.s->komponenty.aktivace, &w.s->komponenty.rozsah, &w.s->komponenty.packa})
        EXPECT_EQ((*rt)->localScale(), eng::Vector3(1));
    EXPECT_GT(w.s->vysledek.lerp.x, lerp.x) << "goes on toward the finger";
}

TEST(TouchStick, TapStickHeldStillDecaysToZeroAndIsNotSmoothed) {
    StickWorld w(Typ::Tapaci);
    w.Down({0, 0});
    w.Drag({60, 0});
    // In this form the base follows the finger. The tolerance of 0.02 leaves room for the up to 2
    // units it may already have moved in the first frame.
    w.tw.Step();
    float prvni = w.s->vysledek.raw.x;
    EXPECT_NEAR(prvni, 0.6f, 0.02f);
    // The value is the gap between finger and base divided by 100, so a raw value under 0.01 means
    // that less than one unit of the 60 is left.
    w.tw.StepSeconds(6);
    EXPECT_LT(w.s->vysledek.raw.x, 0.01f) << "the base reached the finger";
    EXPECT_EQ(w.s->vysledek.lerp, w.s->vysledek.raw);
    ExpectVec(w.Base(), {60, 0}, 1);
}

TEST(TouchStick, ReleaseFadeOnlyWhenSwitchedOnAndAPressRestoresAtOnce) {
    for (bool fade : {true, false}) {
        SCOPED_TRACE(fade ? "fade on" : "fade off");
        StickWorld w(Typ::Staticky);
        w.s->staticky.zmizeni = {fade, 0.5f};
        w.Down({20, 0});
        w.tw.Step();
        w.Up();
        // StepSeconds counts real time too, so the 0.6 s below are only 0.15 s of scaled time. A
        // fade of 0.5 s driven by scaled time would not be over by then.
        eng::Time::SetTimeScale(0.25f);  // the fade counts real time
        w.tw.StepSeconds(0.6);
        eng::Time::SetTimeScale(1);
        EXPECT_FLOAT_EQ(w.s->grafikaRozsah->GetAlpha(), fade ? 0 : 1);
        EXPECT_FLOAT_EQ(w.s->grafikaPacka->GetAlpha(), fade ? 0 : 1);
        // No frame runs between this press and the checks, so the press itself must restore the
        // alpha rather than start a fade in.
        w.Down({20, 0});
        EXPECT_FLOAT_EQ(w.s->grafikaRozsah->GetAlpha(), 1);
        EXPECT_FLOAT_EQ(w.s->grafikaPacka->GetAlpha(), 1);
    }
}

// All three images come from the same CreateImage call, so the difference in their flags is the
// stick's doing. The base and the knob lie over the area and would otherwise catch the finger in
// its place.
TEST(TouchStick, OnlyTheAreaTakesPointers) {
    StickWorld w(Typ::Staticky);
    EXPECT_TRUE(w.s->grafikaAktivace->raycastTarget());
    EXPECT_FALSE(w.s->grafikaRozsah->raycastTarget());
    EXPECT_FALSE(w.s->grafikaPacka->raycastTarget());
}

TEST(TouchStick, AMissingEventRecordRaisesAnArgumentErrorNamingPed) {
    StickWorld w(Typ::Staticky);
    // All three handlers share one signature, so a table of member pointers puts them through the
    // same check.
    void (Stick::*calls[])(eng::PointerEventData*) = {&Stick::PointerDown, &Stick::Drag, &Stick::PointerUp};
    for (auto call : calls) {
        try {
            (w.s->*call)(nullptr);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("ped"), std::string::npos) << e.what();
        }
    }
    // Bound in a scene, the call is logged and the game goes on.
    eng::Event<> udalost;
    // Called directly the handler throws, as above. Here the event has to catch the error, log it
    // and go on to the listener added after this one.
    udalost.AddSceneListener(w.s, [](Stick& s) { s.PointerUp(nullptr); });
    bool dalsi = false;
    udalost.AddListener([&] { dalsi = true; });
    EXPECT_NO_THROW(udalost.Invoke());
    EXPECT_TRUE(dalsi) << "the other listeners still run";
    EXPECT_TRUE(w.tw.log().Contains("ped"));
}

TEST(TouchStickMarker, ShowsTheAggregatorsValueWithYInvertedOnRequest) {
    for (bool invert : {false, true}) {
        test::TestWorld tw;
        auto* agg = eng::GameObject::Create("Ovladani")->AddComponent<hra::OvladaniJoystick>();
        // Switched off, the aggregator does not run its own update in the Step below, which would
        // replace the value set by hand.
        agg->SetEnabled(false);
        agg->vysledekJoysticku = {0.5f, 0.25f};
        eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
        auto* m = eng::GameObject::Create("Vizualizace")->AddComponent<hra::OvladaniJoystickVizualizace>();
        m->invertniY = invert;
        m->ukazatel = &Rect(eng::DefaultControls::CreateImage(&canvas->transform(), "Ukazatel"));
        tw.Step();
        // A full deflection is 280 units: 0.5 * 280 = 140 and 0.25 * 280 = 70. The marker was
        // given no reference to the aggregator and has to find it itself.
        EXPECT_EQ(m->ukazatel->anchoredPosition(), eng::Vector2(140, invert ? -70 : 70));
    }
}

// The older stick reads the screen's touches itself.
class OlderTouchStick : public ::testing::Test {
protected:
    // The world is declared before the input reference and so is built first. The destructor's
    // body shuts the input down while the world still stands.
    OlderTouchStick() : input(eng::InputSystem::Install()) { input.touchscreen().SetPresent(true); }
    ~OlderTouchStick() override { eng::ShutdownInput(); }

    // Builds a new canvas and stick and overwrites the canvas member, so a test that calls it
    // repeatedly has to destroy the earlier pair itself. The fields are set after the component is
    // added, so tests run a Step before the first touch.
    hra::OvladaniJoystickTouch* Make(hra::OvladaniJoystickTouch::TypJoysticku typ, bool podklad = true) {
        canvas = eng::DefaultControls::CreateCanvas("Canvas");
        auto* j = eng::GameObject::Create("Joystick")->AddComponent<hra::OvladaniJoystickTouch>();
        j->typJoysticku = typ;
        j->rawAxis = true;
        auto rect = [&](const char* jmeno) {
            eng::Image* i = eng::DefaultControls::CreateImage(&canvas->transform(), jmeno, {60, 60});
            // The stick's own pictures must not count as interface under the finger, or the tap
            // form would ignore touches that begin on them.
            i->SetRaycastTarget(false);
            return &Rect(i);
        };
        if (podklad) {
            j->joystickStatickyPodklad = rect("Podklad");
            Rect(j->joystickStatickyPodklad.get()).SetAnchorMin({0, 0});
            Rect(j->joystickStatickyPodklad.get()).SetAnchorMax({0, 0});
            Rect(j->joystickStatickyPodklad.get()).SetAnchoredPosition({200, 200});
        }
        j->joystickDynamickyZacatek = rect("Zacatek");
        j->joystickPacka = rect("Packa");
        return j;
    }
    // Feeds one touch change and runs one frame, because this stick reads the touchscreen in its
    // update. A phase other than Began or Moved ends the touch.
    void Touch(eng::TouchPhase phase, int id, eng::Vector2 p) {
        if (phase == eng::TouchPhase::Began) input.touchscreen().Begin(id, p);
        else if (phase == eng::TouchPhase::Moved) input.touchscreen().Move(id, p);
        else input.touchscreen().End(id, p);
        tw.Step();
    }

    test::TestWorld tw;
    eng::InputSystem& input;
    eng::Canvas* canvas = nullptr;
};

TEST_F(OlderTouchStick, TouchAreaAndRadiusInPixelsAndPercent) {
    using R = hra::OvladaniJoystickTouch::RozsahTyp;
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    const struct {
        R typ;
        float rozsah, expected;
    } cases[] = {{R::Pixely, 100, 100}, {R::Procenta, 50, w * 0.25f}};
    // A touch gets a new id after each End, so no later one can be taken for its continuation.
    int id = 0;
    for (const auto& c : cases) {
        auto* j = Make(hra::OvladaniJoystickTouch::TypJoysticku::Dynamicky);
        j->rozsahTyp = c.typ;
        j->rozsahJoysticku = c.rozsah;
        tw.Step();
        // A percentage counts against half the screen's width: 50 percent of a screen 800 wide is
        // a radius of 200.
        EXPECT_FLOAT_EQ(j->Rozsah(), c.expected);

        eng::Vector2 mimo{w * 0.71f, h * 0.5f};
        Touch(eng::TouchPhase::Began, id, mimo);
        Touch(eng::TouchPhase::Moved, id, mimo + eng::Vector2(30, 0));
        EXPECT_EQ(j->vysledekJoysticku, eng::Vector2(0, 0)) << "begun right of 70% of the width";
        Touch(eng::TouchPhase::Ended, id++, mimo);
        tw.Step();

        eng::Vector2 uvnitr{w * 0.69f, h * 0.69f};
        Touch(eng::TouchPhase::Began, id, uvnitr);
        EXPECT_EQ(j->joystickPacka->localScale(), eng::Vector3(1)) << "the knob shows at the touch";
        Touch(eng::TouchPhase::Moved, id, uvnitr + eng::Vector2(-30, 0));
        ExpectVec(j->vysledekJoysticku, {-30 / c.expected, 0});
        // Twice the radius upward is cut to length 1, while the 30 pixels before it gave -30 /
        // radius, or -0.3 in the pixel case.
        Touch(eng::TouchPhase::Moved, id, uvnitr + eng::Vector2(0, 2 * c.expected));
        ExpectVec(j->vysledekJoysticku, {0, 1});
        Touch(eng::TouchPhase::Ended, id++, uvnitr);
        tw.Step(2);
        EXPECT_EQ(j->vysledekJoysticku, eng::Vector2(0, 0));
        EXPECT_EQ(j->joystickPacka->localScale(), eng::Vector3(0)) << "hidden once back";
        // Without this the first stick would stay alive and read the same touches as the one made
        // for the next case.
        eng::DestroyImmediate(&j->gameObject());
        eng::DestroyImmediate(&canvas->gameObject());
    }
}

TEST_F(OlderTouchStick, StaticFormWithoutABaseLogsAndStaysUnusable) {
    auto* j = Make(hra::OvladaniJoystickTouch::TypJoysticku::Staticky, false);
    tw.Step();
    EXPECT_TRUE(tw.log().Contains("<color=red>Pro staticky joystick je potreba podklad</color>"));
    // With a radius of 0, dividing the 50 pixel move below by it would give infinity, so the stick
    // has to leave its value at zero instead.
    EXPECT_EQ(j->Rozsah(), 0);
    Touch(eng::TouchPhase::Began, 0, {100, 100});
    Touch(eng::TouchPhase::Moved, 0, {150, 100});
    EXPECT_EQ(j->vysledekJoysticku, eng::Vector2(0, 0));
}

TEST_F(OlderTouchStick, StaticFormSteersFromItsBase) {
    auto* j = Make(hra::OvladaniJoystickTouch::TypJoysticku::Staticky);
    tw.Step();
    // The base is centred at (200, 200), so 50 pixels to its right give 0.5 already on the first
    // contact. The radius in force is thus 100, not the 30 that is half the picture's width.
    Touch(eng::TouchPhase::Began, 0, {250, 200});
    ExpectVec(j->vysledekJoysticku, {0.5f, 0});
    ExpectVec(eng::Vector2(j->joystickPacka->position()), {250, 200}, 1e-3f);
}

TEST_F(OlderTouchStick, TapFormIgnoresTouchesThatBeginOverTheInterface) {
    auto* j = Make(hra::OvladaniJoystickTouch::TypJoysticku::Tapaci);
    eng::Image* tlacitko = eng::DefaultControls::CreateImage(&canvas->transform(), "Tlacitko", {100, 100});
    Rect(tlacitko).SetAnchorMin({0, 0});
    Rect(tlacitko).SetAnchorMax({0, 0});
    Rect(tlacitko).SetAnchoredPosition({100, 100});
    // Hidden by hand, so that a scale of 1 later on can only mean that the stick has shown the
    // knob.
    j->joystickPacka->SetLocalScale(eng::Vector3(0));
    tw.Step();
    Touch(eng::TouchPhase::Began, 0, {100, 100});
    // The button covers 50 to 150 on both axes, so the finger has left it here. The touch stays
    // ignored because only the place where it began counts.
    Touch(eng::TouchPhase::Moved, 0, {160, 100});
    EXPECT_EQ(j->joystickPacka->localScale(), eng::Vector3(0)) << "not shown over the interface";
    EXPECT_EQ(j->vysledekJoysticku, eng::Vector2(0, 0));
    Touch(eng::TouchPhase::Ended, 0, {160, 100});
    tw.Step();

    Touch(eng::TouchPhase::Began, 1, {400, 300});
    EXPECT_EQ(j->joystickPacka->localScale(), eng::Vector3(1));
    // Only the sign is checked: the follow point has already begun to move toward the finger in
    // this frame, so the exact value depends on the frame's length.
    Touch(eng::TouchPhase::Moved, 1, {500, 300});
    EXPECT_GT(j->vysledekJoysticku.x, 0) << "follows the finger";
    tw.StepSeconds(2);
    EXPECT_LT(j->vysledekJoysticku.x, 0.001f) << "the follow point reached the finger";
    Touch(eng::TouchPhase::Ended, 1, {500, 300});
    EXPECT_EQ(j->vysledekJoysticku, eng::Vector2(0, 0));
}

}  // namespace
