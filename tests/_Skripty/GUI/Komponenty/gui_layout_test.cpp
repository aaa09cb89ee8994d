// Layout by platform: the older transform's conditions and anchor kinds, the newer one's pairs
// and text overrides, TV margins, the grid's records per VR and orientation.
#include <gtest/gtest.h>

#include "_Skripty/GUI/Komponenty/GUILayoutNastaveni.h"
#include "_Skripty/GUI/Komponenty/GUIOkraje.h"
#include "_Skripty/GUI/Komponenty/GUITransform_V2.h"
#include "_Skripty/GUI/Komponenty/_OLD/GUITransform.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/orientation.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using hra::GUITransform;
using hra::VR_System;
using VR = VR_System::VR;

class Rozlozeni : public uitest::UiTest {
protected:
    // These values are static, so one left by a test would reach the next. The destructor restores
    // them even when an assertion has ended the test body early.
    ~Rozlozeni() override {
        VR_System::_vr = VR::Vypnuto;
        hra::PlatformyManager::_tv = false;
        eng::Orientation::Set(eng::ScreenOrientation::LandscapeLeft);
    }
    eng::RectTransform* Obdelnik(const char* jmeno, eng::Transform* rodic = nullptr) {
        return eng::DefaultControls::CreateRect(jmeno, rodic ? rodic : root());
    }
};

TEST_F(Rozlozeni, OlderTransformConditions) {
    struct Pripad {
        const char* popis;
        bool vr, tv, windowsStore;
        std::vector<VR> typVR;
        VR mod;
        bool naTv, pouzito;
    };
    // With no switch on, the transform applies everywhere. Once one is on, at least one must hold:
    // in the last row VR fails but TV holds. windowsStore counts as a switch that doesn't hold
    // here, so alone it blocks the transform. An empty typVR accepts any headset mode, a filled
    // one only the modes it lists.
    const Pripad pripady[] = {
        {"none on: on a phone", false, false, false, {}, VR::Vypnuto, false, true},
        {"none on: in a headset", false, false, false, {}, VR::OculusQuest, false, true},
        {"none on: on a TV", false, false, false, {}, VR::Vypnuto, true, true},
        {"only windowsStore: never", false, false, true, {}, VR::Vypnuto, false, false},
        {"VR in any mode", true, false, false, {}, VR::OculusGo, false, true},
        {"VR listed 35, in 35", true, false, false, {VR::OculusQuest}, VR::OculusQuest, false, true},
        {"VR listed 35, in 30", true, false, false, {VR::OculusQuest}, VR::OculusGo, false, false},
        {"VR, on a phone", true, false, false, {}, VR::Vypnuto, false, false},
        {"VR or TV, on a TV", true, true, false, {VR::OculusQuest}, VR::Vypnuto, true, true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        VR_System::_vr = c.mod;
        hra::PlatformyManager::_tv = c.naTv;
        eng::RectTransform* rt = Obdelnik("Cil");
        eng::GameObject* go = eng::GameObject::Create("T");
        // Waking is put off until the fields are filled in, so the component starts with its full
        // settings.
        go->SetActive(false);
        auto* t = go->AddComponent<GUITransform>();
        t->autoProvadeni = GUITransform::AutoProvadeni::Start;
        t->VR = c.vr;
        t->TV = c.tv;
        t->windowsStore = c.windowsStore;
        t->typVR = c.typVR;
        t->nastavPozici = true;
        t->pozice = {30, 40};
        t->rectTransform = rt;
        go->SetActive(true);
        // Activation alone must not move the target; with AutoProvadeni::Start the work waits for
        // the step below.
        EXPECT_EQ(rt->anchoredPosition(), eng::Vector2(0, 0)) << "not before the first frame";
        tw.Step();
        EXPECT_EQ(rt->anchoredPosition(), c.pouzito ? eng::Vector2(30, 40) : eng::Vector2(0, 0));
        EXPECT_EQ(t->TestPodminek(), c.pouzito);
    }
}

TEST_F(Rozlozeni, OlderTransformAnchorKindsAndRotation) {
    using A = GUITransform::TypAnchoru;
    struct Pripad {
        A typ;
        float z, sirka;
        eng::Vector3 pozice;
        eng::Vector2 velikost;
    };
    // The rect starts at (10, 20) with size 100 x 50, and pozice is (30, 40). The offset kind adds
    // the two, giving (40, 60). Stretched uses pozice as a margin on both sides, so the size delta
    // becomes -2 * 30 and -2 * 40. A sirka of 0 keeps the width, while 80 replaces it and leaves
    // the height at 50.
    const Pripad pripady[] = {
        {A::Absolute, 0, 0, {30, 40, 0}, {100, 50}},
        {A::Absolute, 7, 80, {30, 40, 7}, {80, 50}},
        {A::AbsoluteWithOffset, 0, 0, {40, 60, 0}, {100, 50}},
        {A::Stretched, 0, 0, {10, 20, 0}, {-60, -80}},
        {A::Relative, 5, 0, {30, 40, 5}, {100, 50}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(int(c.typ));
        // No rectTransform is assigned here, so the component must move the rect it sits on.
        auto* t = Obdelnik("T")->gameObject().AddComponent<GUITransform>();
        auto& rt = static_cast<eng::RectTransform&>(t->transform());
        rt.SetSizeDelta({100, 50});
        rt.SetAnchoredPosition({10, 20});
        t->nastavPozici = true;
        t->typAnchoru = c.typ;
        t->pozice = {30, 40};
        t->poziceZ = c.z;
        t->sirka = c.sirka;
        t->nastavRotaci = true;
        t->typRotace = GUITransform::TypRotace::Lokalni;
        t->rotace = {0, 0, 90};
        t->Proved(false);
        // Relative sets the local position, the other kinds the anchored one, so the result is
        // read back from the matching property. For Stretched only size and rotation are compared.
        const eng::Vector3 p = c.typ == A::Relative ? rt.localPosition() : rt.anchoredPosition3D();
        if (c.typ != A::Stretched) {
            EXPECT_NEAR(glm::distance(p, c.pozice), 0, 1e-4f);
        }
        EXPECT_EQ(rt.sizeDelta(), c.velikost);
        EXPECT_NEAR(rt.localEulerAngles().z, 90, 1e-3f);
    }
}

TEST_F(Rozlozeni, PairsTakeTheTargetsPlaceSkipMissingTargetsAndOverrideTheText) {
    eng::RectTransform* vrRodic = Obdelnik("VR layout");
    // The target sits under another parent than the score, so equal anchored values mean the same
    // place only if the parent is taken over too.
    eng::RectTransform* cil = Obdelnik("Misto skore", vrRodic);
    cil->SetAnchorMin({0, 1});
    cil->SetAnchorMax({0, 1});
    cil->SetAnchoredPosition3D({50, -60, 3});
    cil->SetSizeDelta({300, 80});
    cil->SetLocalScale({2, 2, 2});
    cil->SetLocalEulerAngles({0, 0, 15});
    eng::Text* skore = eng::DefaultControls::CreateText(root(), "12", "Skore", {100, 40});
    eng::RectTransform* osamely = Obdelnik("Bez cile");
    osamely->SetAnchoredPosition({5, 5});
    auto* t = eng::GameObject::Create("Rozmisteni")->AddComponent<hra::GUITransform_V2>();
    // The pair without a target comes first, so stopping at it instead of skipping it would leave
    // the score unmoved.
    t->dvojice = {{"", osamely, nullptr, false}, {"", &uitest::RectOf(*skore), cil, true}};
    // The target is a bare rect with no text, so the size and alignment can't come from it and
    // must come from here.
    t->text.velikost = {true, 52};
    t->text.zarovnani = {true, eng::TextAnchor::MiddleRight};
    int metody = 0;
    t->metody.AddListener([&] { ++metody; });
    t->Proved();
    auto& rt = uitest::RectOf(*skore);
    EXPECT_EQ(rt.parent(), vrRodic);
    EXPECT_EQ(rt.anchoredPosition3D(), eng::Vector3(50, -60, 3));
    EXPECT_EQ(rt.anchorMin(), eng::Vector2(0, 1));
    EXPECT_EQ(rt.sizeDelta(), eng::Vector2(300, 80));
    EXPECT_EQ(rt.localScale(), eng::Vector3(2, 2, 2));
    EXPECT_NEAR(rt.localEulerAngles().z, 15, 1e-3f);
    EXPECT_FALSE(cil->gameObject().activeSelf()) << "the target hides";
    EXPECT_EQ(skore->fontSize(), 52);
    EXPECT_EQ(skore->alignment(), eng::TextAnchor::MiddleRight);
    EXPECT_EQ(osamely->anchoredPosition(), eng::Vector2(5, 5)) << "a pair without a target is skipped";
    // Two pairs but one call: the event belongs to the whole Proved, not to each pair.
    EXPECT_EQ(metody, 1);
}

TEST_F(Rozlozeni, NewerTransformConditions) {
    hra::KonfigurujJoystickyNastaveni* kjn = nullptr;
    {
        eng::GameObject* go = eng::GameObject::Create("Joysticky");
        // On an inactive object the holder doesn't wake when it is added, so the test alone
        // decides what instance points to.
        go->SetActive(false);
        kjn = go->AddComponent<hra::KonfigurujJoystickyNastaveni>();
    }
    struct Pripad {
        const char* popis;
        bool aktivni, vr, ovladac;
        VR mod;
        bool drzak, pouzito;
    };
    // Here aktivni is the main switch: off, the transform always applies; on, some condition must
    // hold. So the last row, active with nothing chosen, is not applied, where the older transform
    // with nothing on would be. The button scheme is read through instance and fails when that is
    // null.
    const Pripad pripady[] = {
        {"no conditions: always", false, false, false, VR::Vypnuto, false, true},
        {"VR, in VR", true, true, false, VR::OculusQuest, false, true},
        {"VR, on a phone", true, true, false, VR::Vypnuto, false, false},
        {"button scheme", true, false, true, VR::Vypnuto, true, true},
        {"button scheme without its holder", true, false, true, VR::Vypnuto, false, false},
        {"active with nothing switched on", true, false, false, VR::OculusQuest, true, false},
    };
    kjn->typOvladani = hra::KonfigurujJoystickyNastaveni::TypOvladani::Tlacitkove;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        VR_System::_vr = c.mod;
        hra::KonfigurujJoystickyNastaveni::instance = c.drzak ? kjn : nullptr;
        eng::RectTransform* cil = Obdelnik("Cil");
        cil->SetAnchoredPosition({70, 80});
        eng::RectTransform* zdroj = Obdelnik("Zdroj");
        auto* t = eng::GameObject::Create("T")->AddComponent<hra::GUITransform_V2>();
        t->podminky = {c.aktivni, c.vr, false, c.ovladac, false};
        t->dvojice = {{"", zdroj, cil, false}};
        int metody = 0;
        t->metody.AddListener([&] { ++metody; });
        t->Proved();
        EXPECT_EQ(zdroj->anchoredPosition() == eng::Vector2(70, 80), c.pouzito);
        EXPECT_EQ(metody, c.pouzito ? 1 : 0) << "the events run only when applied";
    }
    // The fixture's destructor doesn't clear this static pointer, and the holder belongs to this
    // test's scene; left set, the pointer could outlive its object.
    hra::KonfigurujJoystickyNastaveni::instance = nullptr;
}

TEST_F(Rozlozeni, MarginsOnlyOnATv) {
    for (bool tv : {false, true}) {
        hra::PlatformyManager::_tv = tv;
        eng::RectTransform* rt = Obdelnik("Ram");
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        // With anchors at opposite corners and a zero size delta both offsets are 0, so a TV
        // margin shows directly: 20 from the lower left corner, and -20 from the upper right one
        // because inwards is negative there.
        rt->gameObject().AddComponent<hra::GUIOkraje>()->rectTransform = rt;
        tw.Step();
        EXPECT_EQ(rt->offsetMin(), tv ? eng::Vector2(20, 20) : eng::Vector2(0, 0));
        EXPECT_EQ(rt->offsetMax(), tv ? eng::Vector2(-20, -20) : eng::Vector2(0, 0));
    }
}

TEST_F(Rozlozeni, TheGridTakesTheRecordOfVrOrTheOrientation) {
    using O = eng::ScreenOrientation;
    using G = eng::GridConstraint;
    struct Pripad {
        const char* popis;
        VR mod;
        O orientace;
        eng::Vector2 bunka;
        G omezeni;
        int pocet;
    };
    // VR wins over the orientation: the first row is in portrait but gets the VR record's
    // FixedRowCount. That record's cell size of {0.05, 0} counts as none, so 100 x 100 stays while
    // the constraint is still taken. LandscapeRight and PortraitUpsideDown use the landscape and
    // portrait records. For AutoRotation, Flexible and 2 are what the grid has without any record.
    const Pripad pripady[] = {
        {"VR record with no cell size keeps the original", VR::OculusQuest, O::Portrait, {100, 100}, G::FixedRowCount, 2},
        {"landscape", VR::Vypnuto, O::LandscapeRight, {200, 110}, G::FixedColumnCount, 4},
        {"portrait", VR::Vypnuto, O::PortraitUpsideDown, {300, 110}, G::FixedColumnCount, 2},
        {"auto-rotation changes nothing", VR::Vypnuto, O::AutoRotation, {100, 100}, G::Flexible, 2},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        VR_System::_vr = c.mod;
        eng::Orientation::Set(c.orientace);
        eng::GameObject* go = &Obdelnik("Seznam")->gameObject();
        go->SetActive(false);
        auto* grid = go->AddComponent<eng::GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        auto* l = go->AddComponent<hra::GUILayoutNastaveni>();
        l->gridLayout.layout = grid;
        l->gridLayout.VR = {{0.05f, 0}, G::FixedRowCount, 2};
        l->gridLayout.landscape = {{200, 110}, G::FixedColumnCount, 4};
        l->gridLayout.portrait = {{300, 110}, G::FixedColumnCount, 2};
        // No step follows, so the record must be applied during activation; the mode, orientation
        // and records therefore have to be set before this line.
        go->SetActive(true);
        EXPECT_EQ(grid->cellSize(), c.bunka);
        EXPECT_EQ(grid->constraint(), c.omezeni);
        EXPECT_EQ(grid->constraintCount(), c.pocet);
    }
}

}  // namespace
