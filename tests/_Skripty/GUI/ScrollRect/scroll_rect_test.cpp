// The scroll view components: button positions by rows, the end hint, the follow of the
// selection only with the button scheme outside VR, the animated page scroll and its clamp.
#include <cmath>

#include "_Skripty/GUI/ScrollRect/GUIScrollRectIndikator.h"
#include "_Skripty/GUI/ScrollRect/GUIScrollRectOvladani.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using hra::GUIScrollRectOvladani;
using hra::KonfigurujJoystickyNastaveni;
using hra::VR_System;

// Shared ground for the tests below. Each case builds a new view with Seznam, sets the component's
// fields while its object is inactive, switches the object on and lets a frame pass before it
// looks at anything. The finished case switches its view off, so only one view is live at a time.
class Posouvani : public uitest::UiTest {
protected:
    Posouvani() {
        eng::GameObject* go = eng::GameObject::Create("Joysticky");
        // Inactive before the component is added, so the holder does not wake and register itself;
        // a test that needs it assigns the static instance by hand.
        go->SetActive(false);
        kjn = go->AddComponent<KonfigurujJoystickyNastaveni>();
    }
    ~Posouvani() override {
        // Both statics outlive the fixture. Left alone, the next test would start in a headset or
        // with an instance pointing into a destroyed world.
        VR_System::_vr = VR_System::VR::Vypnuto;
        KonfigurujJoystickyNastaveni::instance = nullptr;
    }
    // A view 200 high over content 600 high holding `n` buttons; the component not yet awake.
    GUIScrollRectOvladani* Seznam(int n, int sloupcu = 1) {
        scroll = eng::DefaultControls::CreateScrollView(root(), "Seznam", {200, 200});
        uitest::Place(uitest::RectOf(*scroll), {400, 300}, {200, 200});
        scroll->content()->SetSizeDelta({0, 600});
        scroll->SetInertia(false);
        // The y falls by 50 for each button, 580, 530, 480 and so on, so the index order is also
        // the order from top to bottom.
        for (int i = 0; i < n; ++i) {
            tlacitka.push_back(MakeButton("Mise " + std::to_string(i), {100, 580.f - 50 * i}, {80, 40}, scroll->content()));
        }
        // The object goes inactive before the component is added, so the caller can still set
        // fields that are read on waking.
        scroll->gameObject().SetActive(false);
        auto* o = scroll->gameObject().AddComponent<GUIScrollRectOvladani>();
        o->scrollRect = scroll;
        o->pocetSloupcuTlacitek = sloupcu;
        return o;
    }
    std::vector<float> Pozice(const GUIScrollRectOvladani& o) const {
        std::vector<float> y;
        // Rounded to two decimals, so that the positions can be compared exactly with short
        // literals such as 0.6f.
        for (const auto& p : o.posuny) y.push_back(std::round(p.pozice.y * 100) / 100);
        return y;
    }

    KonfigurujJoystickyNastaveni* kjn = nullptr;
    eng::ScrollRect* scroll = nullptr;
    std::vector<eng::Button*> tlacitka;
};

TEST_F(Posouvani, ButtonPositionsByRows) {
    struct Pripad {
        const char* popis;
        int n, sloupcu, stejnych;
        std::vector<float> pozice;
        bool zaznam;
    };
    // Position 1 is the top of the content and 0 the bottom. Five buttons in one column are 0.25
    // apart. In two columns both buttons of a row share a value, and the middle of three rows lies
    // at 0.6, not halfway. With two equal last rows the fifth button takes the fourth one's 0.25,
    // so no entry reaches 0.
    const Pripad pripady[] = {
        {"five in one column", 5, 1, 0, {1, 0.75f, 0.5f, 0.25f, 0}, false},
        {"six in two columns", 6, 2, 0, {1, 1, 0.6f, 0.6f, 0, 0}, false},
        {"no column counts as one, logged", 5, 0, 0, {1, 0.75f, 0.5f, 0.25f, 0}, true},
        {"the last two rows share one place", 5, 1, 2, {1, 0.75f, 0.5f, 0.25f, 0.25f}, false},
        {"one button", 1, 1, 0, {1}, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        // Seznam appends to this vector, so buttons left from the previous case would shift the
        // indices compared below.
        tlacitka.clear();
        tw.log().Clear();
        GUIScrollRectOvladani* o = Seznam(c.n, c.sloupcu);
        o->pocetStejnychPoslednichRadku = c.stejnych;
        scroll->gameObject().SetActive(true);
        tw.Step();
        EXPECT_EQ(Pozice(*o), c.pozice);
        ASSERT_EQ(o->posuny.size(), tlacitka.size());
        // The entries must keep the order of the buttons, one entry for each.
        for (std::size_t i = 0; i < tlacitka.size(); ++i) EXPECT_EQ(o->posuny[i].GUI.get(), &tlacitka[i]->gameObject());
        EXPECT_EQ(tw.log().Contains("pocet sloupcu 0 neplati"), c.zaznam);
        scroll->gameObject().SetActive(false);
    }
}

TEST_F(Posouvani, TheViewFollowsTheSelectionOnlyWithTheButtonSchemeOutsideVr) {
    using T = KonfigurujJoystickyNastaveni::TypOvladani;
    struct Pripad {
        const char* popis;
        bool drzak;
        T schema;
        VR_System::VR vr;
        bool sleduje;
    };
    const Pripad pripady[] = {
        {"buttons on a phone", true, T::Tlacitkove, VR_System::VR::Vypnuto, true},
        {"touch", true, T::Dotykove, VR_System::VR::Vypnuto, false},
        {"buttons in VR", true, T::Tlacitkove, VR_System::VR::OculusQuest, false},
        {"no scheme holder", false, T::Tlacitkove, VR_System::VR::Vypnuto, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        tlacitka.clear();
        // The scheme is written to kjn in every case, but without the instance the component
        // cannot reach it. The last case thus has the button scheme set and still must not follow.
        KonfigurujJoystickyNastaveni::instance = c.drzak ? kjn : nullptr;
        kjn->typOvladani = c.schema;
        VR_System::_vr = c.vr;
        GUIScrollRectOvladani* o = Seznam(5);
        scroll->gameObject().SetActive(true);
        tw.Step();
        EXPECT_EQ(scroll->enabled(), c.vr == VR_System::VR::Vypnuto) << "a headset does not drag the view";
        // The last of five buttons has position 0, so the view has to travel the whole way from 1.
        events->SetSelectedGameObject(&tlacitka[4]->gameObject());
        tw.Step();
        // One frame after the selection the view may have moved only by speed times frame length,
        // not jumped to the target. A second later it must have arrived.
        const float poKroku = scroll->verticalNormalizedPosition();
        EXPECT_NEAR(poKroku, c.sleduje ? 1 - o->rychlostPosunu * test::kFrame : 1, 1e-3f) << "at most speed x frame";
        tw.StepSeconds(1);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.sleduje ? 0 : 1, 1e-3f);
        scroll->gameObject().SetActive(false);
    }
}

TEST_F(Posouvani, ScrollButtonsAnimateStopAtTheEndsAndClampWhenAsked) {
    struct Pripad {
        const char* popis;
        float od, smer;
        bool omezeni;
        float konec, tolerance;
    };
    // The target is the start plus the shift: 1 - 0.5 gives 0.5, 0.9 + 0.5 gives 1.4 and stops at
    // 1, 0.5 + 0.5 gives 1 and is cut to 0.7, and 0.5 - 0.2 gives 0.3, which lies inside 0.1 to
    // 0.7 and stays.
    const Pripad pripady[] = {
        {"half a page down", 1, -0.5f, false, 0.5f, 0.015f},
        {"from 0.9 up stops at the top", 0.9f, 0.5f, false, 1, 0.001f},
        {"clamped to its range", 0.5f, 0.5f, true, 0.7f, 0.001f},
        {"within the range nothing clamps", 0.5f, -0.2f, true, 0.3f, 0.01f},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        GUIScrollRectOvladani* o = Seznam(3);
        // The last pair is the range that limits the vertical position.
        o->omezeni = {c.omezeni, {0, 0}, {0.1f, 0.7f}};
        scroll->gameObject().SetActive(true);
        tw.Step();
        scroll->SetVerticalNormalizedPosition(c.od);
        o->ProvedPosunTlacitkem(c.smer);
        tw.StepSeconds(0.1);
        const float brzy = scroll->verticalNormalizedPosition();
        EXPECT_NE(brzy, c.od) << "it moves from the first frame";
        // The scale drops to 0 while the animation is still running, so the rest of the way can
        // only be covered in unscaled time. It is global and has to be put back for the next case.
        eng::Time::SetTimeScale(0);
        tw.StepSeconds(1.5);
        eng::Time::SetTimeScale(1);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.konec, c.tolerance) << "in real time, also paused";
        scroll->gameObject().SetActive(false);
    }
}

class Indikator : public Posouvani {
protected:
    hra::GUIScrollRectIndikator* Sipka(hra::GUIScrollRectIndikator::NastavBlikani kdy) {
        // Three buttons are enough, since these tests move the view by its normalized position and
        // never select anything.
        Seznam(3);
        scroll->gameObject().SetActive(true);
        eng::Image* sipka = eng::DefaultControls::CreateImage(root(), "Sipka", {40, 40});
        auto* i = sipka->gameObject().AddComponent<hra::GUIScrollRectIndikator>();
        i->nastavBlikani = kdy;
        i->scrollRect = scroll;
        i->rychlostZobrazeni = 0.2f;
        obrazek = sipka;
        return i;
    }
    eng::Image* obrazek = nullptr;
};

TEST_F(Indikator, ShowsAtItsEndWithHalvesGoingToTheEvenEnd) {
    using B = hra::GUIScrollRectIndikator::NastavBlikani;
    struct Pripad {
        B kdy;
        float pozice;
        bool zobrazeno;
    };
    // The position is rounded to a whole end with halves going to the even number: 0.5 becomes 0
    // and counts as the bottom, 0.51 becomes 1 and counts as the top. The middle therefore belongs
    // to one arrow only.
    const Pripad pripady[] = {
        {B::KdyzJsemDole, 0.5f, true}, {B::KdyzJsemDole, 0.51f, false}, {B::KdyzJsemDole, 0, true},
        {B::KdyzJsemNahore, 0.5f, false}, {B::KdyzJsemNahore, 0.51f, true}, {B::KdyzJsemNahore, 1, true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(::testing::Message() << int(c.kdy) << " at " << c.pozice);
        hra::GUIScrollRectIndikator* i = Sipka(c.kdy);
        tw.Step();
        scroll->SetVerticalNormalizedPosition(c.pozice);
        eng::Time::SetTimeScale(0);
        tw.StepSeconds(0.5);
        eng::Time::SetTimeScale(1);
        EXPECT_EQ(i->zobrazeno, c.zobrazeno);
        EXPECT_NEAR(obrazek->GetAlpha(), c.zobrazeno ? 1 : 0, 1e-3f) << "faded in real time";
        scroll->gameObject().SetActive(false);
        // The arrow hangs on the root, not on the view, so it has to be switched off separately.
        obrazek->gameObject().SetActive(false);
    }
}

TEST_F(Indikator, TheShiftAtEachShowingIsTakenFromTheFirstPlaceSoItNeverWalksAway) {
    hra::GUIScrollRectIndikator* i = Sipka(hra::GUIScrollRectIndikator::NastavBlikani::KdyzJsemDole);
    uitest::RectOf(*obrazek).SetAnchoredPosition({0, -120});
    tw.Step();
    for (int k = 0; k < 40; ++k) {
        // Even k goes to the top and hides the arrow, odd k goes to the bottom and shows it, which
        // makes twenty showings.
        scroll->SetVerticalNormalizedPosition(k % 2 ? 0 : 1);
        tw.StepSeconds(0.37);
        EXPECT_EQ(i->zobrazeno, k % 2 == 1);
        // The tolerance covers a single shift of one unit. If each showing started from where the
        // last one ended, the shifts could add up and leave this band.
        EXPECT_NEAR(i->transform().localPosition().y, -120, 1.001f) << k;
    }
}

}  // namespace
