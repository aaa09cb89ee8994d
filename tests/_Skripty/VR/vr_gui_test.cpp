// The VR interface components: the loading cover's fades in real time, the floating menu
// before the head, the canvas's event camera and the per-control selection settings.
#include <gtest/gtest.h>

#include "_Skripty/VR/GUI/VR_Loading.h"
#include "_Skripty/VR/Menu/VR_MenuPlovouci.h"
#include "tests/_Skripty/VR/rig_fixture.h"

namespace {

using rigtest::Rig;
using rigtest::VR;

// A cover with both parts: a black quad and a canvas with two images, one of them hidden.
struct Kryt {
    hra::VR_Loading* loading;
    eng::MeshRenderer* mesh;
    eng::Image* obraz;
    eng::Image* skryty;
};

Kryt NovyKryt(bool autoSchovej) {
    eng::GameObject* go = eng::GameObject::Create("Loading");
    // Kept inactive until its parts and settings are in place, so the cover does not start with an
    // empty `komponenty`.
    go->SetActive(false);
    Kryt k{};
    k.loading = go->AddComponent<hra::VR_Loading>();
    eng::GameObject* quad = eng::GameObject::Create("Cerna", &go->transform());
    k.mesh = quad->AddComponent<eng::MeshRenderer>();
    eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Cerny canvas", eng::RenderMode::WorldSpace);
    canvas->transform().SetParent(&go->transform(), false);
    k.obraz = eng::DefaultControls::CreateImage(&canvas->transform(), "Cerna");
    k.skryty = eng::DefaultControls::CreateImage(&canvas->transform(), "Logo");
    // This image stays inactive, which lets the fade test show that the alpha is also written to
    // parts that are not drawn.
    k.skryty->gameObject().SetActive(false);
    k.loading->komponenty = {canvas, k.mesh};
    // The first value switches on the automatic fade-out, the second is its wait of half a second.
    k.loading->autoSchovej = {autoSchovej, 0.5f};
    go->SetActive(true);
    return k;
}

float MeshAlfa(const Kryt& k) { return k.mesh->material()->color().a; }

TEST(VR_Loading, FadesTakeOneSecondOfRealTimeAtSpeedOneEvenWhilePaused) {
    struct Pripad {
        bool zobraz;
        // The alpha expected halfway and at the end. Halfway it is 0.5 in both directions, so the
        // start and end checks tell the two fades apart.
        float alfaPoPulSekunde, konec;
        bool aktivniNaKonci;
    };
    for (Pripad p : {Pripad{true, 0.5f, 1, true}, Pripad{false, 0.5f, 0, false}}) {
        SCOPED_TRACE(p.zobraz ? "in" : "out");
        test::TestWorld tw;
        Kryt k = NovyKryt(false);
        tw.Step();
        // With scaled time standing still, only a fade that counts real time can move.
        eng::Time::SetTimeScale(0);
        if (p.zobraz) k.loading->ProvedLoadingZobraz();
        else k.loading->ProvedLoadingSchovej();
        // No frame has passed since the call, so the start value must be set by the call itself
        // and not by the first step of the fade.
        EXPECT_EQ(MeshAlfa(k), p.zobraz ? 0 : 1) << "the start alpha at once";
        EXPECT_EQ(k.mesh->material()->color().r, 0) << "black";
        tw.StepSeconds(0.5);
        EXPECT_NEAR(MeshAlfa(k), p.alfaPoPulSekunde, 0.02f);
        EXPECT_NEAR(k.obraz->GetAlpha(), p.alfaPoPulSekunde, 0.02f);
        EXPECT_NEAR(k.skryty->GetAlpha(), p.alfaPoPulSekunde, 0.02f) << "hidden parts fade too";
        // That makes 0.95 s, just short of the full second. The next 0.1 s carries the fade to
        // 1.05 s, past its end, where the fade-out switches its objects off and the fade-in leaves
        // them on.
        tw.StepSeconds(0.45);
        EXPECT_TRUE(k.mesh->gameObject().activeSelf()) << "not yet at its end";
        tw.StepSeconds(0.1);
        EXPECT_EQ(MeshAlfa(k), p.konec);
        EXPECT_EQ(k.obraz->GetAlpha(), p.konec);
        EXPECT_EQ(k.mesh->gameObject().activeSelf(), p.aktivniNaKonci);
        EXPECT_EQ(k.loading->komponenty.canvas->gameObject().activeSelf(), p.aktivniNaKonci);
        // The time scale is global and would otherwise stay at zero for the next row and for later
        // tests.
        eng::Time::SetTimeScale(1);
    }
}

TEST(VR_Loading, TheAutomaticFadeOutWaitsItsTimeAndAnOverrideSpeedsAFade) {
    test::TestWorld tw;
    Kryt k = NovyKryt(true);
    // Hidden on purpose, so that finding it active after one frame proves that the cover switched
    // it on.
    k.mesh->gameObject().SetActive(false);
    tw.Step();
    EXPECT_TRUE(k.mesh->gameObject().activeSelf()) << "shown black at the first frame";
    EXPECT_EQ(MeshAlfa(k), 1);
    tw.StepSeconds(0.45);
    EXPECT_EQ(MeshAlfa(k), 1) << "still waiting";
    // The wait of 0.5 s and the fade of 1 s end at 1.5 s; 0.45 + 1.1 is 1.55 s, just beyond.
    tw.StepSeconds(1.1);
    EXPECT_FALSE(k.mesh->gameObject().activeSelf());

    // Fades in with no wait, the mesh only, at speed 4. A full fade then takes 0.25 s, so 0.26 s
    // is enough. The canvas was switched off by the fade-out before and must stay so.
    k.loading->ProvedLoading(true, 0, true, false, 4);
    tw.StepSeconds(0.26);
    EXPECT_EQ(MeshAlfa(k), 1) << "four times as fast";
    EXPECT_FALSE(k.loading->komponenty.canvas->gameObject().activeSelf()) << "the canvas was not asked for";
}

class Menu : public Rig {
protected:
    hra::VR_MenuPlovouci* Plovouci(eng::Transform*& okno) {
        // The caller's pointer is filled in here and must not be read before this call. The
        // component gets its window and its offset before the first frame runs.
        okno = &eng::GameObject::Create("Pauza menu")->transform();
        auto* m = eng::GameObject::Create("Plovouci")->AddComponent<hra::VR_MenuPlovouci>();
        m->menu = okno;
        m->offset = {0, 0, 0.5f};
        return m;
    }
};

TEST_F(Menu, AShownMenuStandsUprightBeforeTheHeadAndStaysWhenTheHeadTurns) {
    eng::Transform* okno;
    hra::VR_MenuPlovouci* m = Plovouci(okno);
    MakeRig();
    tw.Step();
    EXPECT_FALSE(okno->gameObject().activeSelf()) << "hidden at the first frame";
    // The same first frame that hides the menu also hangs a placing object called "UI Pozice"
    // under the camera.
    ASSERT_NE(kamera->transform().Find("UI Pozice"), nullptr);

    // Pitch and yaw together separate the two rules: the position follows the whole head
    // direction, pitch included, while the rotation takes over the yaw of 90 and drops the pitch
    // of 20.
    kamera->transform().SetLocalRotation(eng::Euler(20, 90, 0));
    m->ProvedMenuPrehod();
    EXPECT_TRUE(okno->gameObject().activeSelf());
    EXPECT_LT(eng::Distance(okno->position(), kamera->transform().TransformPoint({0, 0, 0.5f})), 1e-4f);
    EXPECT_LT(eng::Angle(okno->rotation(), eng::Euler(0, 90, 0)), 0.05f) << "upright: only the yaw";

    const eng::Vector3 kde = okno->position();
    // The head turns back while the menu is open. The exact comparison below allows it no drift at
    // all.
    kamera->transform().SetLocalRotation(eng::Euler(0, 0, 0));
    tw.Step(3);
    EXPECT_EQ(okno->position(), kde) << "it does not follow the head";
    m->ProvedMenuPrehod();
    EXPECT_FALSE(okno->gameObject().activeSelf()) << "twice: hidden again";
}

TEST_F(Menu, BeforeTheRigExistsTheMenuShowsWhereItStands) {
    eng::Transform* okno;
    hra::VR_MenuPlovouci* m = Plovouci(okno);
    okno->SetPosition({3, 0, 0});
    tw.Step(2);
    // With no head to stand before, showing the menu must leave its position as it was.
    m->ProvedMenu(true);
    EXPECT_TRUE(okno->gameObject().activeSelf());
    EXPECT_EQ(okno->position(), eng::Vector3(3, 0, 0));
    MakeRig();
    tw.Step();
    EXPECT_NE(kamera->transform().Find("UI Pozice"), nullptr) << "made once the head exists";
    // The menu is already shown, yet a second request to show it places it again, now half a unit
    // before the camera at the origin.
    m->ProvedMenu(true);
    EXPECT_LT(eng::Distance(okno->position(), {0, 0, 0.5f}), 1e-4f);
}

TEST_F(Rig, AVRCanvasOutsideVRChangesNothingAndInVRWaitsForTheRig) {
    // The mode is switched off before the component is added, so it starts outside VR, although a
    // rig then appears.
    hra::VR_System::_vr = VR::Vypnuto;
    eng::Canvas* jiny = eng::DefaultControls::CreateCanvas("Jiny", eng::RenderMode::WorldSpace);
    jiny->gameObject().AddComponent<hra::VR_Canvas>();
    MakeRig();
    tw.Step(3);
    EXPECT_EQ(jiny->worldCamera(), nullptr);
    hra::VR_System::_vr = VR::OculusQuest;
    // Switching the object off and on lets the canvas start again under the new mode. The rig
    // already stands, so one frame is enough for it to take the camera.
    jiny->gameObject().SetActive(false);
    jiny->gameObject().SetActive(true);
    tw.Step();
    EXPECT_EQ(jiny->worldCamera(), kamera);
}

// A control left out of dwell selection stops taking the ray where dwell selection applies.
TEST(VR_SelectableNastaveni, LeftOutOfDwellItsGraphicLetsTheRayThrough) {
    struct Pripad {
        VR mode;
        bool vynut, deaktivuj, cil;
    };
    // A graphic lets the ray through only when `deaktivuj` is set and dwell applies, either
    // because the mode has no buttons or because `vynut` forces it. The third row lacks the second
    // condition, the fourth the first.
    const Pripad pripady[] = {
        {VR::GoogleVRBezTlacitek, false, true, false}, {VR::OculusQuest, true, true, false},
        {VR::OculusQuest, false, true, true},          {VR::KvortaVRBezTlacitek, false, false, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.mode) << p.vynut << p.deaktivuj);
        test::TestWorld tw;
        hra::VR_System::_vr = p.mode;
        eng::Canvas* c = eng::DefaultControls::CreateCanvas("C");
        eng::Button* b = eng::DefaultControls::CreateButton(&c->transform(), "Back", "Back");
        auto* v = b->gameObject().AddComponent<hra::VR_SelectableNastaveni>();
        // Set before the first frame, after which the result is read.
        v->bezTlacitek = {p.vynut, p.deaktivuj};
        tw.Step();
        EXPECT_EQ(b->GetComponent<eng::Graphic>()->raycastTarget(), p.cil);
    }
    // No RigScene is used here to restore the mode, so the test does it itself after the last row.
    hra::VR_System::_vr = VR::Vypnuto;
}

}  // namespace
