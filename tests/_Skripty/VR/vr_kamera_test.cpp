// The rig's selection: the control under the reticle, gaze dwell in real time, the action by
// control type, leaving a control, the reticle's easing and visibility, the pointing hand and
// the hand models, and the phone viewer's screen press.
#include <gtest/gtest.h>

#include "engine/input/touch.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/xr/hand_tracking.h"
#include "tests/_Skripty/VR/rig_fixture.h"

namespace {

using rigtest::Rig;
using rigtest::Strana;
using rigtest::VR;

TEST_F(Rig, TheControlUnderTheReticleIsSelectedAndLeavingItEndsTheSelection) {
    eng::Button* arcade = Button("Arcade", {-100, 50});
    eng::Button* play = Button("Play", {100, -50});
    // The settings component reports entering and leaving through two events, which the counters
    // record.
    auto* v = arcade->gameObject().AddComponent<hra::VR_SelectableNastaveni>();
    int vstupy = 0, odchody = 0;
    v->metody.vyber.AddListener([&] { ++vstupy; });
    v->metody.vyberKonec.AddListener([&] { ++odchody; });
    MakeRig();
    AimAt(*arcade);
    // The menu canvas takes the rig's camera in the first of these frames; before that the ray has
    // no selected control to find.
    tw.Step(3);
    EXPECT_EQ(Selected(), &arcade->gameObject());
    EXPECT_EQ(vstupy, 1) << "entered once while it stays under the ray";
    EXPECT_EQ(menu->worldCamera(), kamera) << "the menu canvas took the rig's camera";

    AimAt(*play);
    tw.Step(2);
    EXPECT_EQ(Selected(), &play->gameObject());
    // The leaving event fires only when the ray ends up on nothing usable. A direct change to
    // another control moves the selection without it.
    EXPECT_EQ(odchody, 0) << "going straight to another control is no leaving";

    AimAt(*arcade);
    tw.Step(2);
    // The hand does not move: the ray still meets Arcade, but a control that cannot be used is
    // treated like empty space, and so the leaving event finally fires.
    play->SetInteractable(false);
    arcade->SetInteractable(false);
    tw.Step(2);
    EXPECT_EQ(rig->soucasneVybrane(), nullptr) << "a control that cannot be used counts as nothing hit";
    EXPECT_EQ(odchody, 1);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(Clicks("Arcade") + Clicks("Play"), 0) << "button mode: no press, no action";
}

// Gaze selection at time scale 0: the ring fills in real time and the control fires when full.
TEST(RigGaze, AGazeDwellFiresInRealTimeAgainOrOnceAsTheControlAllows) {
    struct Pripad {
        const char* jmeno;
        // `nastaveni` says whether the control carries a settings component at all; without one
        // the dwell repeats.
        bool nastaveni, opakuj;
        // A zero here means no extra delay and the usual dwell of two seconds.
        float odlozeni, autoAktivace;
        // The times are counted from the moment of selection, not from the entry before.
        std::vector<std::pair<double, int>> body;  // seconds on the control, clicks by then
    };
    const Pripad pripady[] = {
        {"no settings: again after each dwell", false, false, 0, 0, {{1.9, 0}, {2.1, 1}, {4.0, 1}, {4.2, 2}, {6.3, 3}}},
        {"settings without opakuj: once", true, false, 0, 0, {{2.1, 1}, {6.5, 1}}},
        {"opakuj: again", true, true, 0, 0, {{2.1, 1}, {4.2, 2}}},
        {"a delay first", true, false, 1, 0, {{2.9, 0}, {3.1, 1}}},
        {"its own dwell time", true, true, 0, 0.5f, {{0.4, 0}, {0.6, 1}, {1.2, 2}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        rigtest::RigScene s;
        // Gaze selection is chosen and the control's settings are filled in before the rig is
        // made, so that they hold from its first frame.
        s.ChooseGaze(true);
        eng::Button* arcade = s.Button("Arcade", {0, 0});
        if (p.nastaveni) {
            auto* v = arcade->gameObject().AddComponent<hra::VR_SelectableNastaveni>();
            v->opakuj = p.opakuj;
            v->cas = {p.odlozeni, p.autoAktivace};
        }
        s.MakeRig();
        s.AimAt(*arcade);
        // Nothing that depends on scaled time can advance from here on, so a click proves that the
        // dwell counts real time.
        eng::Time::SetTimeScale(0);
        s.tw.Step(2);  // the menu canvas takes the rig's camera in the first
        ASSERT_EQ(s.Selected(), &arcade->gameObject());
        double cas = 0;
        for (auto [kdy, kolik] : p.body) {
            // Only the difference to the previous entry is stepped: for 1.9 and 2.1 that is 1.9 s
            // and then 0.2 s more.
            s.tw.StepSeconds(kdy - cas);
            cas = kdy;
            EXPECT_EQ(s.Clicks("Arcade"), kolik) << "after " << kdy << " s";
        }
    }
}

TEST_F(Rig, TheRingFillsWithTheDwellAndEmptiesWhenItFires) {
    ChooseGaze(true);
    eng::Button* arcade = Button("Arcade", {0, 0});
    MakeRig();
    AimAt(*arcade);
    tw.Step(2);
    // Half of the two-second dwell, hence a ring that is half full.
    tw.StepSeconds(1);
    EXPECT_NEAR(rig->reticle.progress->fillAmount(), 0.5f, 0.02f);
    // The scale grows in whole frame steps and stops once it has reached 1, so it may overshoot by
    // less than one step, which the upper bound allows.
    const float meritko = rig->reticle.progress->transform().localScale().x;
    EXPECT_GE(meritko, 1) << "grown by 4 a second until full size";
    EXPECT_LT(meritko, 1 + 4 * test::kFrame);
    // 2.05 s in all: the control has fired and the next dwell has just begun, so the ring is
    // nearly but not necessarily quite empty.
    tw.StepSeconds(1.05);
    EXPECT_EQ(Clicks("Arcade"), 1);
    EXPECT_LT(rig->reticle.progress->fillAmount(), 0.05f);
    // At the menu's distance this point is 10 units up, while the menu reaches only 1.5, so the
    // ray meets nothing.
    Aim({0, 10, 2});
    tw.Step();
    EXPECT_EQ(rig->reticle.progress->fillAmount(), 0) << "leaving empties the ring";
}

TEST_F(Rig, ADwellActsByTheControlsType) {
    struct Krok {
        float min, max;
        bool cele;
        float start;
        std::vector<float> hodnoty;  // after each dwell
    };
    // A dwell adds 0.1 to the free slider and 1 to the whole-number ones. From the maximum the
    // next dwell returns to the minimum, which is 2 and not 0 in the last row: 2, 3, 4, 2.
    const Krok kroky[] = {
        {0, 1, false, 0.7f, {0.8f, 0.9f, 1, 0, 0.1f}},
        {0, 5, true, 3, {4, 5, 0, 1}},
        {2, 4, true, 2, {3, 4, 2}},
    };
    ChooseGaze(true);
    std::vector<eng::Slider*> slidery;
    for (int i = 0; i < 3; ++i) {
        // The centres are 150 units apart and the sliders 100 wide, so 50 units stay free between
        // them and the ray can meet only the one aimed at.
        eng::Slider* s = Place(eng::DefaultControls::CreateSlider(&menu->transform(), "Slider " + std::to_string(i)),
                               {-150.f + 150 * i, -100}, {100, 40});
        s->SetWholeNumbers(kroky[i].cele);
        s->SetMinValue(kroky[i].min);
        s->SetMaxValue(kroky[i].max);
        // The start value comes last, when the range it has to lie in is already set.
        s->SetValue(kroky[i].start);
        auto* v = s->gameObject().AddComponent<hra::VR_SelectableNastaveni>();
        v->opakuj = true;
        // A dwell of 0.1 s keeps the many rounds short; `opakuj` is needed so that the slider
        // moves again without the hand leaving it.
        v->cas.autoAktivace = 0.1f;
        slidery.push_back(s);
    }
    eng::Toggle* toggle = Place(eng::DefaultControls::CreateToggle(&menu->transform(), "Gaze", "Gaze"), {-100, 100});
    eng::Dropdown* dropdown =
        Place(eng::DefaultControls::CreateDropdown(&menu->transform(), {"Low", "High"}, "Quality"), {100, 100});
    MakeRig();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        AimAt(*slidery[i]);
        // Moves the selection to the next slider before its dwells are counted.
        tw.Step(2);
        ASSERT_EQ(Selected(), &slidery[i]->gameObject());
        for (float h : kroky[i].hodnoty) {
            // The two extra frames make sure that one dwell is complete, yet are too short for a
            // second one.
            tw.StepSeconds(0.1 + 2 * test::kFrame);
            EXPECT_NEAR(slidery[i]->value(), h, 1e-4);
        }
    }
    // The start state is not assumed, only that one dwell of about two seconds turns it over. The
    // toggle and the dropdown have no settings, so the usual time applies.
    bool bylo = toggle->isOn();
    AimAt(*toggle);
    tw.StepSeconds(2.1);
    EXPECT_NE(toggle->isOn(), bylo);
    AimAt(*dropdown);
    tw.StepSeconds(2.1);
    EXPECT_TRUE(dropdown->IsExpanded());
}

TEST_F(Rig, TheReticleEasesToTheHitAndKeepsItsApparentSize) {
    eng::Button* arcade = Button("Arcade", {0, 0});
    MakeRig();
    AimAt(*arcade);
    tw.Step(2);  // the menu takes the camera, the reticle goes onto the right hand at its own distance
    // Read only after the reticle has settled on the hand, because the next frame's movement is
    // measured from this distance.
    const float z0 = rig->vzdalenostReticleAnimace();
    tw.Step();
    // One frame covers ten times the frame time of the gap. With a frame of 0.01 s a reticle at 1
    // would go to 1.1 on its way to 2.
    const float podil = float(test::kFrame) * 10;
    const float cil = kVzdalenostMenu;
    EXPECT_NEAR(rig->reticle.canvas->localPosition().z, z0 + (cil - z0) * podil, 1e-3);
    tw.StepSeconds(2);
    const float z = rig->reticle.canvas->localPosition().z;
    EXPECT_NEAR(z, cil, 1e-3);
    // At distance 2 the scale is 0.002, so the canvas is twice as wide as at distance 1 and covers
    // the same angle.
    EXPECT_NEAR(rig->reticle.canvas->localScale().x, 0.001f * z, 1e-6) << "scaled with its distance";
}

TEST_F(Rig, TheReticleStartsOnTheScenesCanvasWhenTheSceneHasOne) {
    // This object must exist before the rig is made. The reticle then stands at the menu's
    // distance after a single frame, with no easing from its own default.
    auto* nastaveni = eng::GameObject::Create("VR_Nastaveni")->AddComponent<hra::VR_Nastaveni>();
    nastaveni->canvas = menu;
    MakeRig();
    tw.Step();
    EXPECT_NEAR(rig->reticle.canvas->localPosition().z, kVzdalenostMenu, 1e-5);
    EXPECT_NEAR(rig->reticle.canvas->localScale().x, 0.001f * kVzdalenostMenu, 1e-7);
    EXPECT_FLOAT_EQ(rig->vzdalenostReticleAnimace(), kVzdalenostMenu);
}

TEST_F(Rig, TheClassicGamepadKeepsTheReticleHiddenWhateverIsAsked) {
    struct Pripad {
        bool gamepad;
        hra::VR_System::TypVRGamepad typ;
        bool zadost, zobrazen;
    };
    // Only a gamepad in use together with the classic type overrules the request. The first row
    // shows that the type alone does nothing, the last that a pointing gamepad leaves the reticle
    // visible.
    const Pripad pripady[] = {
        {false, hra::VR_System::TypVRGamepad::Klasicky, true, true},
        {false, hra::VR_System::TypVRGamepad::Klasicky, false, false},
        {true, hra::VR_System::TypVRGamepad::Klasicky, true, false},
        {true, hra::VR_System::TypVRGamepad::Ukazani, true, true},
    };
    MakeRig();
    tw.Step();
    // Kurzor() depends on a panel manager, so one is created before the rows are checked.
    auto* pm = eng::GameObject::Create("PanelManager")->AddComponent<hra::PanelManager>();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.gamepad << int(p.typ) << p.zadost);
        // The gamepad and its type are set first, since the request that follows is judged against
        // them.
        schema->PouzivamGamepad(p.gamepad);
        system->VRGamepad = p.typ;
        rig->ZobrazKurzor(p.zadost);
        EXPECT_EQ(rig->Kurzor(), p.zobrazen);
        EXPECT_EQ(rig->reticle.canvas->gameObject().activeSelf(), p.zobrazen);
        EXPECT_EQ(laser->activeSelf(), p.zobrazen);
    }
    // Removed at once and not at the end of the frame, so that the next line already finds no
    // manager.
    eng::DestroyImmediate(&pm->gameObject());
    EXPECT_TRUE(rig->Kurzor()) << "without a panel manager the reticle counts as shown";
}

TEST_F(Rig, WithoutAReticleCanvasItCountsAsHiddenAndSaysSo) {
    // The canvas is taken away before the rig wakes, so the rig never sees one.
    MakeRig([](hra::VR_Kamera& r) { r.reticle.canvas = nullptr; });
    // Without a manager Kurzor() would answer true whatever the canvas, and the check below would
    // say nothing about the missing reticle.
    eng::GameObject::Create("PanelManager")->AddComponent<hra::PanelManager>();
    tw.Step();
    rig->ZobrazKurzor(true);
    EXPECT_FALSE(rig->Kurzor());
    EXPECT_TRUE(tw.log().Contains("VR Kurzor nebyl nalezen"));
}

// Which hand models are drawn, by the visibility settings, the pointing side and the reticle.
TEST(RigHands, HandModelsFollowTheReticleAndThePointingSide) {
    struct Pripad {
        // The first flag ties the models to the reticle's visibility, the second limits them to
        // the pointing hand.
        bool podleKurzoru, pouzeJeden;
        Strana strana;
        bool kurzor;
        bool levy, pravy;
    };
    // In the last row the reticle is hidden and the models do not follow it, so both are drawn
    // even though only one hand was asked for.
    const Pripad pripady[] = {
        {true, true, Strana::Prava, true, false, true},   {true, true, Strana::Leva, true, true, false},
        {true, false, Strana::Prava, true, true, true},   {true, true, Strana::Prava, false, false, false},
        {false, true, Strana::Leva, false, true, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.podleKurzoru << p.pouzeJeden << int(p.strana) << p.kurzor);
        rigtest::RigScene s;
        hra::VR_Kamera* rig = s.MakeRig([&](hra::VR_Kamera& r) { r.oculusRift.kontrolerViditelnost = {p.podleKurzoru, p.pouzeJeden}; });
        // Added after the anchor's model, which therefore remains child 0 for the lookup below.
        eng::GameObject* ruka = eng::GameObject::Create("Tracked hand", rig->oculusRift.leftHandAnchor.get());
        ruka->AddComponent<eng::xr::TrackedHand>();
        // This renderer hangs under the left anchor too, so it would be switched off with the
        // model if the rig did not make an exception for tracked hands.
        auto* rukaRenderer = ruka->AddComponent<eng::MeshRenderer>();
        eng::GameObject::Create("PanelManager")->AddComponent<hra::PanelManager>();
        s.tw.Step(2);
        rig->SetKontrolerStrana(p.strana);
        rig->ZobrazKurzor(p.kurzor);
        auto drawn = [](eng::Transform* kotva) { return kotva->GetChild(0)->GetComponent<eng::MeshRenderer>()->enabled(); };
        EXPECT_EQ(drawn(rig->oculusRift.leftHandAnchor.get()), p.levy);
        EXPECT_EQ(drawn(rig->oculusRift.rightHandAnchor.get()), p.pravy);
        EXPECT_TRUE(rukaRenderer->enabled()) << "a tracked hand is left alone";
        // The followers go by the side alone: the active one stays active even in the rows where
        // the reticle, or the model, is hidden.
        EXPECT_EQ(rig->kopirujTransform.levyOvladac->aktivni, p.strana == Strana::Leva);
        EXPECT_EQ(rig->kopirujTransform.pravyOvladac->aktivni, p.strana == Strana::Prava);
    }
}

TEST_F(Rig, TheHandRoutineStartsOnTheListedHandAndCarriesTheReticle) {
    eng::xr::XR::Connect("Left Touch", eng::xr::HeldInHand | eng::xr::Controller | eng::xr::Left);
    MakeRig([](hra::VR_Kamera& r) { r.reticle.posun.uhel = 30; });
    // No frame has run yet, so the side is unknown: the call returns null and logs a message
    // instead of guessing a hand.
    EXPECT_EQ(rig->KontrolerTransform(), nullptr);
    EXPECT_TRUE(tw.log().Contains("VR_Kamera neprosla Initem, nebudu znat stranu (levy/pravy ovladac)!"));
    // These frames let the hand routine finish, after which Init() reports true and the side may
    // be read.
    tw.Step(3);
    ASSERT_TRUE(rig->Init());
    EXPECT_EQ(rig->KontrolerStrana(), Strana::Leva) << "only a left controller is listed";
    EXPECT_EQ(rig->KontrolerTransform(), pointerLeft);
    // The reticle hangs under an angle object, which hangs under the pointer. An `uhel` of 30
    // becomes a local pitch of -30, which tilts the ray up from the hand.
    eng::Transform* uhel = rig->reticle.canvas->parent();
    ASSERT_NE(uhel, nullptr);
    EXPECT_EQ(uhel->name(), "UhelOffsetLevy");
    EXPECT_EQ(uhel->parent(), pointerLeft);
    EXPECT_LT(eng::Angle(uhel->localRotation(), eng::Euler(-30, 0, 0)), 0.01f);
    // MakeRig built the laser under the right pointer, so finding it here shows that it was
    // carried over to the left hand with the reticle.
    EXPECT_EQ(laser->transform().parent(), uhel);
    EXPECT_TRUE(tw.log().Contains("VR Kamera [Oculus Rift]: Mam levy kontroler"));
    EXPECT_TRUE(rig->kopirujTransform.levyOvladac->aktivni);
    EXPECT_FALSE(rig->kopirujTransform.pravyOvladac->aktivni);
}

TEST_F(Rig, TheClassicGamepadHandsTheHandsToTheGamepadFollowerUntilItIsPutAway) {
    MakeRig();
    tw.Step(3);
    // The gamepad is taken up after the hand routine has started, so this checks a change on a
    // running rig.
    schema->PouzivamGamepad(true);
    tw.Step(2);
    EXPECT_TRUE(tw.log().Contains("VR Kamera [Oculus Rift]: Mam Gamepad VR"));
    // This follower moves the right anchor with the camera, so the right hand's own follower has
    // to be off at the same time.
    EXPECT_TRUE(rig->kopirujTransform.gamepad->aktivni);
    EXPECT_FALSE(rig->kopirujTransform.pravyOvladac->aktivni);
    schema->PouzivamGamepad(false);
    tw.Step(2);
    // Only the gamepad follower is checked after the gamepad is put away; no controller is
    // connected in this test.
    EXPECT_FALSE(rig->kopirujTransform.gamepad->aktivni);
}

}  // namespace
